#include "common/events.h"
#include "common/i18n.h"
#include "engine/core/event_channel.h"
#include "engine/ui/text.h"
#include "map/level_layer.h"

namespace {

constexpr int kFullLivesRow = 0;

// The labels of the bottom row's buttons, fitted into the buttons rather than into the rows' boxes,
// which are the dialogs' titles.
struct ButtonLabel {
    const char* path;
    int row;
};
constexpr ButtonLabel kButtonLabels[] = {
    {"btn_store/text", 38},        // "Store"
    {"btn_achievement/text", 8},   // "Achievements"
    {"btn_setting/text", 48},      // "Options"
};
constexpr TextBox kButtonLabelBox{84, 26};

}  // namespace

void LevelLayer::watchLanguage() {
    loadText();
    engine::EventChannel::getInstance()->listen<events::LanguageChanged>(this, [this] { loadText(); });
}

void LevelLayer::loadText() {
    I18N::showRow(dynamic_cast<engine::Text*>(statusBar("game_level_heart/text_full")), kFullLivesRow);
    for (const ButtonLabel& label : kButtonLabels) {
        I18N::showRowInBox(dynamic_cast<engine::Text*>(find(label.path)), label.row, kButtonLabelBox);
    }
}
