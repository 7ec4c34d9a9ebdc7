#pragma once
// Shows its children only where its stencil is (or, inverted, only where it is not). The stencil is
// a node tree of its own, not a child: it is placed in the clipping node's space and never drawn.
// Only its shape counts: the stencil's pixels whose alpha is above the threshold, or, at 1 (the
// default), every pixel the stencil covers. It enters and leaves the scene with the clipping node,
// so its own actions run while the clipping node is shown.

#include "engine/core/node.h"

namespace engine {

class ClippingNode : public Node {
  public:
    static RefPtr<ClippingNode> create(Node* stencil = nullptr);
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // Alpha in 0..1 above which a stencil pixel counts; 1 takes the stencil's whole images.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Node::init;

    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
