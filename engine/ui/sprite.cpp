/*
 * Images given by file, texture or frame name are all turned into a SpriteFrame, and
 * setSpriteFrame(SpriteFrame*) is the one place that stores the frame and resizes the sprite. A
 * failed lookup is logged and travels on as null: the factories then return null, while the
 * setters leave the current image in place.
 */
#include "engine/ui/sprite.h"

#include "engine/core/log.h"

namespace engine {

namespace {
SpriteFrame* frameNamed(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) log("sprite frame \"%s\" missing", frameName.c_str());
    return frame;
}

Texture* imageNamed(const std::string& imageFile) {
    Texture* texture = TextureCache::getInstance()->addImage(imageFile);
    if (!texture) log("image \"%s\" missing", imageFile.c_str());
    return texture;
}
}  // namespace

RefPtr<Sprite> Sprite::create() {
    return makeRef<Sprite>();
}

RefPtr<Sprite> Sprite::create(const std::string& imageFile) {
    return createWithTexture(imageNamed(imageFile));
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(frameNamed(frameName));
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return frame ? makeRef<Sprite>(frame) : nullptr;
}

RefPtr<Sprite> Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    // A null frame is skipped by setSpriteFrame, so a new sprite's frame_ is still unset here and
    // init fails.
    return frame_ != nullptr;
}

void Sprite::setTexture(Texture* texture) {
    // The new frame is a temporary; frame_ takes its own reference before it is released.
    setSpriteFrame(SpriteFrame::create(texture));
}

void Sprite::setTexture(const std::string& imageFile) {
    if (Texture* texture = imageNamed(imageFile)) setTexture(texture);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(frameNamed(frameName));
}

}  // namespace engine
