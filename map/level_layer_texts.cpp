// The map's own texts in the player's language; the dialogs over it load theirs themselves.

#include "common/i18n.h"
#include "engine/ui/text.h"
#include "map/level_layer.h"

namespace {

constexpr int kFullRow = 0;  // "Full": no life is missing

}  // namespace

void LevelLayer::loadText() {
    setTextStringAndScale(dynamic_cast<engine::Text*>(statusBar("game_level_heart/text_full")), kFullRow);
}
