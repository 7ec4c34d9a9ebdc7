/*
 * Turns the touches a widget receives into a highlight and callbacks, and picks the image that
 * fits the current state. Each touch handler updates the highlight first and reports last, so a
 * listener sees the new state. A moved or lifted touch counts only if it hits the button and no
 * scroll view around it is being dragged. The title is a child text, made by the first title
 * setter to run and centred again when the size changes.
 */
#include "engine/ui/button.h"

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"

namespace engine {

namespace {
RefPtr<Texture> optionalImage(const std::string& imageFile) {
    // An empty name means no image is wanted, so it is not logged as missing.
    if (imageFile.empty()) return nullptr;
    Texture* texture = TextureCache::getInstance()->addImage(imageFile);
    if (!texture) log("button image \"%s\" missing", imageFile.c_str());
    return texture;
}

// Walks the whole parent chain, so a button nested in panels within a dragged view is found too.
bool insideDraggedView(const Node* node) {
    for (const Node* p = node->getParent(); p; p = p->getParent()) {
        auto* view = dynamic_cast<const ScrollView*>(p);
        if (view && view->isDragging()) return true;
    }
    return false;
}
}  // namespace

RefPtr<Button> Button::create(const std::string& normalImage, const std::string& pressedImage,
                              const std::string& disabledImage) {
    return makeRef<Button>(normalImage, pressedImage, disabledImage);
}

bool Button::init(const std::string& normalImage, const std::string& pressedImage,
                  const std::string& disabledImage) {
    Widget::init();
    loadTextures(normalImage, pressedImage, disabledImage);
    return true;
}

void Button::loadTextures(const std::string& normalImage, const std::string& pressedImage,
                          const std::string& disabledImage) {
    normal_ = optionalImage(normalImage);
    pressed_ = optionalImage(pressedImage);
    disabled_ = optionalImage(disabledImage);
    // Only the normal image sets the size; without one the button keeps the size it had.
    if (normal_) setContentSize(normal_->getContentSize());
}

Texture* Button::getCurrentTexture() const {
    // Tested before the highlight, so the disabled image wins even while a touch holds the button.
    if (!isEnabled() && disabled_) return disabled_.get();
    if (highlighted_ && pressed_) return pressed_.get();
    return normal_.get();
}

Text* Button::title() {
    if (!title_) {
        RefPtr<Text> text = Text::create();
        // The member is a plain pointer: the local reference keeps the text alive until it has
        // been added as a child.
        title_ = text.get();
        addChild(title_);
        // The button's own size has not changed here, so the new text is centred by a direct call.
        onContentSizeChanged();
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    title()->setString(text);
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string{};
}

void Button::setTitleFontName(const std::string& fontName) {
    title()->setFontName(fontName);
}

void Button::setTitleFontSize(float size) {
    title()->setFontSize(size);
}

void Button::setTitleColor(Color4B color) {
    title()->setTextColor(color);
}

void Button::onContentSizeChanged() {
    Size size = getContentSize();
    if (title_) title_->setPosition(size.width / 2, size.height / 2);
}

bool Button::holdsTouchAt(Vec2 worldPoint) const {
    return hitTest(worldPoint) && !insideDraggedView(this);
}

void Button::report(TouchEventType type) {
    if (callback_) {
        TouchCallback callback = callback_;  // the listener may replace itself
        callback(this, type);
    }
}

void Button::onTouchBegan(const Touch&) {
    highlighted_ = true;
    report(TouchEventType::Began);
}

void Button::onTouchMoved(const Touch& touch) {
    // Can switch back on: a touch that slides off and returns highlights the button again.
    highlighted_ = holdsTouchAt(touch.getLocation());
    report(TouchEventType::Moved);
}

void Button::onTouchEnded(const Touch& touch) {
    highlighted_ = false;
    // Tests the point of the lift itself instead of relying on the last move.
    report(holdsTouchAt(touch.getLocation()) ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Button::onTouchCancelled(const Touch&) {
    highlighted_ = false;
    report(TouchEventType::Cancelled);
}

}  // namespace engine
