/*
 * Keeps a stencil that is no child in step with the clipping node as it enters and leaves the
 * scene.
 */
#include "engine/ui/clipping_node.h"

namespace engine {

RefPtr<ClippingNode> ClippingNode::create(Node* stencil) {
    return makeRef<ClippingNode>(stencil);
}

bool ClippingNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil leaves before its reference is dropped, as that reference may be the last.
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

}  // namespace engine
