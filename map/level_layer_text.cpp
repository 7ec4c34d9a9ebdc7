#include "common/i18n.h"
#include "engine/core/notification_center.h"
#include "engine/ui/text.h"
#include "map/level_layer.h"

namespace {

constexpr int kFullLivesRow = 0;

}  // namespace

void LevelLayer::watchLanguage() {
    loadText();
    engine::NotificationCenter::getInstance()->addObserver(this, "languageChange",
                                                           [this](engine::Ref*) { loadText(); });
}

void LevelLayer::loadText() {
    I18N::showRow(dynamic_cast<engine::Text*>(statusBar("game_level_heart/text_full")), kFullLivesRow);
}
