#pragma once
// A word of the daily bonus or the piggy bank fitted into the place its button or plate leaves for it,
// whatever the language makes of its length.

#include <algorithm>

#include "engine/core/node.h"

// Scales `node` uniformly so that its content fills width x height; a node without content keeps
// its scale.
inline void fitInto(engine::Node* node, float width, float height) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    if (size.width > 0 && size.height > 0) node->setScale(std::min(width / size.width, height / size.height));
}
