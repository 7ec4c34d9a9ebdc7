#pragma once
// A progress bar: its image drawn up to the percent of its width, growing from the left (or from
// the right). The image gives the content size; a missing image leaves the bar without one (told in
// the log), with the size its scene file gave it.

#include <string>

#include "engine/core/draw_visitor.h"
#include "engine/core/node.h"
#include "engine/ui/texture.h"

namespace engine {

class LoadingBar : public Node {
  public:
    enum class Direction { Left, Right };

    static RefPtr<LoadingBar> create(const std::string& imageFile = "", float percent = 0);
    bool init(const std::string& imageFile, float percent);

    void loadTexture(const std::string& imageFile);
    Texture* getTexture() const { return texture_.get(); }
    // Kept within 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // Which side the bar grows from.
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Node::init;

    RefPtr<Texture> texture_;
    float percent_ = 0;
    Direction direction_ = Direction::Left;
};

}  // namespace engine
