/*
 * Runs the settings dialog: init wires the buttons, draws the two switches from the stored profile
 * and hangs the language dialog under this one as a child. Sharing, more games and leaving are
 * only messages to the host, while sound and music flip a stored setting and redraw their button
 * from the result. Child nodes are looked up by path and skipped when the scene lacks them, so a
 * scene may leave out a light, a label or a language sprite.
 */
#include "meta/set_layer.h"

#include <cstdio>

#include "common/i18n.h"
#include "common/profile.h"
#include "common/sound.h"
#include "host/host_bridge.h"
#include "meta/languages_layer.h"

namespace {

// Put high among the children so that the language dialog draws over the settings.
constexpr int kLanguagesOrder = 10;
// Sprites for up to this many languages may stand in the scene; the current one shows.
constexpr int kLanguageSprites = 16;
// An icon switched off is shown greyed.
constexpr engine::Color3B kSwitchedOff{110, 110, 110};

}  // namespace

engine::RefPtr<SetLayer> SetLayer::create() {
    return engine::makeRef<SetLayer>();
}

bool SetLayer::init() {
    if (!initDialog("layer_setting.csb")) return false;
    wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { hide(); });
    wireButton("action_node/btn_share", ui::ButtonSound::kClick, [this] { onBtnShareTouch(); });
    wireButton("action_node/btn_good", ui::ButtonSound::kClick, [this] { onBtnExitTouch(); });
    wireButton("action_node/btn_sound", ui::ButtonSound::kClick, [this] { onBtnSoundTouch(); });
    wireButton("action_node/btn_music", ui::ButtonSound::kClick, [this] { onBtnMusicTouch(); });
    wireButton("action_node/btn_more_game", ui::ButtonSound::kClick, [this] { onBtnMoreGameTouch(); });
    wireButton("action_node/btn_language", ui::ButtonSound::kClick, [this] { onBtnLanguageTouch(); });
    if (engine::Node* hint = find("action_node/btn_more_game/hint")) hint->setVisible(false);
    // The switches are drawn from the stored settings here; after this they are redrawn only when
    // tapped.
    showSwitch("action_node/btn_sound", common::getDefaultBool(common::key::kSound));
    showSwitch("action_node/btn_music", common::getDefaultBool(common::key::kMusic));
    // Without a language dialog the settings still open: languages_ stays null, and both
    // windowName and the language button check for that.
    if (auto languages = LanguagesLayer::create()) {
        // Only a plain pointer is kept; adding the dialog as a child is what keeps it alive once
        // the local reference goes.
        languages_ = languages.get();
        addChild(languages, kLanguagesOrder);
    }
    return true;
}

void SetLayer::show() {
    open();
}

void SetLayer::hide() {
    close();
}

std::string SetLayer::windowName() const {
    return languages_ && languages_->isShown() ? languages_->windowName() : "settings";
}

void SetLayer::loadText() {
    setRowText("action_node/text_title", 48);
    setRowText("action_node/text_music", 80, I18N::Outline::kInCjk);
    setRowText("action_node/text_sound", 81, I18N::Outline::kInCjk);
    setRowText("action_node/text_language", 82, I18N::Outline::kInCjk);
    setRowText("action_node/btn_share/text", 72);
    setRowText("action_node/btn_more_game/text", 90);
    setRowText("action_node/btn_good/text", 7);
    // The language sprite is refreshed along with the texts, so the two cannot show different
    // languages after a reload.
    showLanguage();
}

void SetLayer::onBtnShareTouch() {
    sendHostMessage(host::HostMessage::kShare);
}

void SetLayer::onBtnExitTouch() {
    sendHostMessage(host::HostMessage::kExitGame);
}

void SetLayer::onBtnSoundTouch() {
    showSwitch("action_node/btn_sound", common::flipSwitch(common::key::kSound, common::key::kSoundVal));
}

void SetLayer::onBtnMusicTouch() {
    showSwitch("action_node/btn_music", common::flipSwitch(common::key::kMusic, common::key::kMusicVal));
    // Comes after the flip, so that the music call runs with the new setting and not the old one.
    common::playBgMusic();
}

void SetLayer::onBtnMoreGameTouch() {
    sendHostMessage(host::HostMessage::kShowMoreGames);
}

void SetLayer::onBtnLanguageTouch() {
    if (languages_) languages_->show();
}

// Both switches have the same children: the light and the "on" label while on, the "off" label
// while off, and the icon, greyed while off.
void SetLayer::showSwitch(const std::string& button, bool on) {
    for (const char* lit : {"/sprite_sound_on", "/on"}) {
        if (engine::Node* node = find(button + lit)) node->setVisible(on);
    }
    if (engine::Node* off = find(button + "/off")) off->setVisible(!on);
    if (engine::Node* icon = find(button + "/sprite_sound"))
        icon->setColor(on ? engine::kWhite : kSwitchedOff);
}

void SetLayer::showLanguage() {
    for (int n = 1; n <= kLanguageSprites; ++n) {
        char path[64];
        // The longest path, with number 16, takes 42 characters and its end mark, so it fits the
        // 64 bytes; a longer node path needs this checked again.
        std::snprintf(path, sizeof path, "action_node/btn_language/sprite_language%d", n);
        // Sprite names count from 1 and LanguageId from 0: id 0 shows sprite_language1, id 3 shows
        // sprite_language4, and the others are hidden.
        if (engine::Node* sprite = find(path)) sprite->setVisible(n == I18N::LanguageId + 1);
    }
}
