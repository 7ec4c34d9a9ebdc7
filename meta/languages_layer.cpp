/*
 * Lets the player pick a language from numbered rows, each with a button and a check mark. A pick
 * goes into the shared I18N::LanguageId and the stored settings, moves the check and posts
 * LanguageChanged; the dialog stays open until close or done is pressed.
 */
#include "meta/languages_layer.h"

#include <cstdio>

#include "common/events.h"
#include "common/i18n.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"

namespace {

// Languages count from 0 but the scene's rows from 1: language 0 is found under node_languages1.
std::string rowPath(int language, const char* child) {
    char path[64];
    std::snprintf(path, sizeof path, "action_node/scrollview/node_languages%d/%s", language + 1, child);
    return path;
}

}  // namespace

engine::RefPtr<LanguagesLayer> LanguagesLayer::create() {
    return engine::makeRef<LanguagesLayer>();
}

bool LanguagesLayer::init() {
    if (!initDialog("layer_languages.csb")) return false;
    wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { hide(); });
    wireButton("action_node/btn_done", ui::ButtonSound::kClick, [this] { hide(); });
    for (int language = 0; language < I18N::kLanguageCount; ++language) {
        if (engine::Node* button = find(rowPath(language, "btn"))) button->setTag(language);
        wireButton(rowPath(language, "btn"), ui::ButtonSound::kClick,
                   [this, language] { onBtnLanguageTouch(language); });
    }
    showCheck();
    return true;
}

void LanguagesLayer::show() {
    stopAllActions();
    showCheck();
    open();
}

void LanguagesLayer::hide() {
    close();
}

void LanguagesLayer::loadText() {
    setRowText("action_node/text_title", 87);
    setRowText("action_node/btn_done/text", 88);
}

void LanguagesLayer::onBtnLanguageTouch(int language) {
    // Set before the rest: showCheck() compares the rows with it, and listeners to LanguageChanged
    // must already find the new language.
    I18N::LanguageId = language;
    common::setDefaultInt(common::key::kLanguage, language);
    showCheck();
    engine::postEvent(events::LanguageChanged{});
}

void LanguagesLayer::showCheck() {
    for (int language = 0; language < I18N::kLanguageCount; ++language) {
        if (engine::Node* check = find(rowPath(language, "sprite_check"))) {
            check->setVisible(language == I18N::LanguageId);
        }
    }
}
