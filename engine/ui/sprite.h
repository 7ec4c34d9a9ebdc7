#pragma once
// A 2D image: one sprite frame (a texture, or a rectangle of a sprite sheet), drawn over the content
// size, which is the frame's size. Anchored at its centre.

#include <string>

#include "engine/core/draw_visitor.h"
#include "engine/core/node.h"
#include "engine/ui/sprite_frame.h"

namespace engine {

class Sprite : public Node {
  public:
    // A sprite with no image yet (it draws nothing until it gets one).
    static RefPtr<Sprite> create();
    // Null, with a log line, when the image file is missing.
    static RefPtr<Sprite> create(const std::string& imageFile);
    // Null, with a log line, when the sprite-frame cache has no frame of that name.
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& frameName);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    static RefPtr<Sprite> createWithTexture(Texture* texture);
    bool init() override;
    bool init(SpriteFrame* frame);

    // The whole texture becomes the frame.
    void setTexture(Texture* texture);
    // Keeps the current image, with a log line, when the file is missing.
    void setTexture(const std::string& imageFile);
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // The frame's rectangle of the texture, in pixels.
    Rect getTextureRect() const { return frame_ ? frame_->getRect() : Rect{}; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
