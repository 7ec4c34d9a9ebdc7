#pragma once
// A rectangle of one colour: the node's colour and opacity over its content size (the whole design
// screen unless told otherwise). Positioned by its bottom-left corner, like the screen.

#include "engine/core/director.h"
#include "engine/core/draw_visitor.h"
#include "engine/core/node.h"

namespace engine {

class LayerColor : public Node {
  public:
    // The colour's alpha becomes the opacity. The default is a clear black screen.
    static RefPtr<LayerColor> create(Color4B color = {0, 0, 0, 0}, Size size = Director::kDesignSize);
    bool init(Color4B color, Size size);

    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Node::init;
};

}  // namespace engine
