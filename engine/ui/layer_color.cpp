/*
 * Splits a four-channel colour between the node's colour and its opacity, which takes the alpha.
 */
#include "engine/ui/layer_color.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create(Color4B color, Size size) {
    return makeRef<LayerColor>(color, size);
}

bool LayerColor::init(Color4B color, Size size) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

}  // namespace engine
