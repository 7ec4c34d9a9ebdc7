#pragma once
// A push button: a normal, a pressed and an optional disabled image, an optional title, and touch
// events for whoever listens. A touch that begins on the button is "began"; its moves are "moved";
// it is "ended" when it lifts on the button and "cancelled" when it lifts elsewhere, is cancelled,
// or has turned into a drag of a scroll view around the button (a drag of the map is no tap).
//
// A missing image leaves the button without it (told in the log) rather than failing: buttons come
// from scene files that also give their size, and the layout must hold.

#include <functional>
#include <string>

#include "engine/core/draw_visitor.h"
#include "engine/ui/text.h"
#include "engine/ui/texture.h"
#include "engine/ui/widget.h"

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Button : public Widget {
  public:
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static RefPtr<Button> create(const std::string& normalImage = "", const std::string& pressedImage = "",
                                 const std::string& disabledImage = "");
    bool init(const std::string& normalImage, const std::string& pressedImage,
              const std::string& disabledImage);

    // Empty names leave a state without an image. The normal image gives the content size.
    void loadTextures(const std::string& normalImage, const std::string& pressedImage,
                      const std::string& disabledImage = "");
    Texture* getNormalTexture() const { return normal_.get(); }
    Texture* getPressedTexture() const { return pressed_.get(); }
    Texture* getDisabledTexture() const { return disabled_.get(); }
    // The image to draw now: disabled, or pressed while a touch holds the button, each falling back
    // to the normal image when the button has none for that state.
    Texture* getCurrentTexture() const;
    // Whether a touch holds the button down (and is over it).
    bool isHighlighted() const { return highlighted_; }

    // The title is a text centred on the button, made when first set.
    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontName);
    void setTitleFontSize(float size);
    void setTitleColor(Color4B color);
    // Null until a title is set.
    Text* getTitleRenderer() const { return title_; }

    void addTouchEventListener(TouchCallback callback) { callback_ = std::move(callback); }

    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  protected:
    void onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onContentSizeChanged() override;

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Widget::init;

    // Whether a touch at this point still counts for the button.
    bool holdsTouchAt(Vec2 worldPoint) const;
    Text* title();
    // Last thing a handler does: the listener may remove the button from the scene.
    void report(TouchEventType type);

    RefPtr<Texture> normal_;
    RefPtr<Texture> pressed_;
    RefPtr<Texture> disabled_;
    Text* title_ = nullptr;  // a child
    TouchCallback callback_;
    bool highlighted_ = false;
};

}  // namespace engine
