// The settings dialog and the language dialog it holds: the switches and what they store, the
// buttons that speak to the host, and picking a language, which every dialog follows at once.

#include "meta/set_layer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/i18n.h"
#include "common/profile.h"
#include "engine/core/event_dispatcher.h"
#include "meta/achievement_layer.h"
#include "tests/meta/dialog_fixture.h"

namespace meta::testing {
namespace {

class SetLayerTest : public DialogTest {
  protected:
    SetLayer& open() {
        SetLayer* layer = build<SetLayer>();
        layer->show();
        settle();
        return *layer;
    }
    void openLanguages() {
        tap("*/btn_language");
        settle();
    }
    std::string languageRow(int language, const std::string& child) const {
        return "*/layer_languages/*/node_languages" + std::to_string(language + 1) + "/" + child;
    }
};

struct SwitchCase {
    const char* button;
    const common::BoolKey* key;
};

class SwitchTest : public SetLayerTest, public ::testing::WithParamInterface<SwitchCase> {};

// Off and on again: the key is back on and so is what shows it.
TEST_P(SwitchTest, EachPressFlipsTheKeyAndItsLook) {
    const std::string button = std::string("*/action_node/") + GetParam().button;
    common::setDefaultBool(*GetParam().key, true);
    open();
    for (bool on : {false, true}) {
        tap(button);
        EXPECT_EQ(common::getDefaultBool(*GetParam().key), on);
        EXPECT_EQ(visible(button + "/on"), on);
        EXPECT_EQ(visible(button + "/sprite_sound_on"), on);
        EXPECT_EQ(visible(button + "/off"), !on);
        EXPECT_EQ(driver_.find(button + "/sprite_sound")->getColor() == engine::kWhite, on);
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest,
                         ::testing::Values(SwitchCase{"btn_sound", &common::key::kSound},
                                           SwitchCase{"btn_music", &common::key::kMusic}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(SetLayerTest, TheMusicSwitchStartsAndStopsTheMusic) {
    common::setDefaultBool(common::key::kMusic, false);
    open();
    tap("*/action_node/btn_music");
    EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    tap("*/action_node/btn_music");
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

// Without promotion content the more-games button asks the host for its list and the exit button
// asks it to leave the app (code 25 goes with it but the bridge keeps it from the host).
TEST_F(SetLayerTest, ButtonsSpeakToTheHost) {
    struct Case {
        const char* button;
        std::vector<int> messages;
    };
    open();
    for (const Case& c : {Case{"btn_share", {1}}, Case{"btn_more_game", {7}}, Case{"btn_good", {2}}}) {
        tap(std::string("*/action_node/") + c.button);
        EXPECT_EQ(messages(), c.messages) << c.button;
    }
}

TEST_F(SetLayerTest, TouchesBehindTheOpenDialogReachNothing) {
    bool reached = false;
    auto behind = engine::Node::create();
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&reached](const engine::Touch&) { return reached = true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, behind.get());
    scene_->addChild(behind, -1);
    SetLayer& layer = open();
    driver_.tapAt({40, 40});
    EXPECT_FALSE(reached);
    openLanguages();
    driver_.tapAt({40, 40});
    EXPECT_FALSE(reached);
    EXPECT_EQ(layer.windowName(), "languages");
    tap("*/btn_done");
    driver_.advance(1.0);
    EXPECT_EQ(layer.windowName(), "settings");
    tap("*/action_node/btn_close");
    driver_.advance(1.0);
    driver_.tapAt({40, 40});
    EXPECT_TRUE(reached) << "a closed dialog lets touches through";
}

TEST_F(SetLayerTest, TheCurrentLanguageIsShownAndChecked) {
    I18N::LanguageId = I18N::kFrench;
    open();
    for (int n = 1; n <= I18N::kLanguageCount; ++n) {
        EXPECT_EQ(visible("*/btn_language/sprite_language" + std::to_string(n)), n == 4) << n;
    }
    openLanguages();
    for (int language = 0; language < I18N::kLanguageCount; ++language) {
        EXPECT_EQ(visible(languageRow(language, "sprite_check")), language == I18N::kFrench) << language;
        EXPECT_EQ(driver_.find(languageRow(language, "btn"))->getTag(), language);
    }
}

// The pick takes effect at once, in this dialog and in every other one, while the list stays open.
TEST_F(SetLayerTest, PickingItalianStoresItAndEveryDialogReloads) {
    build<AchievementLayer>();
    auto* title = dynamic_cast<engine::Text*>(driver_.find("*/layer_achievements/action_node/text_title"));
    ASSERT_NE(title, nullptr);
    title->setString("stale");
    open();
    openLanguages();
    EXPECT_TRUE(tap(languageRow(I18N::kItalian, "btn")));

    EXPECT_EQ(I18N::LanguageId, I18N::kItalian);
    EXPECT_EQ(common::getDefaultInt(common::key::kLanguage), 11);
    EXPECT_EQ(postsOfType<events::LanguageChanged>(posted_), 1);
    EXPECT_EQ(title->getString(), ItalianText[8]);
    EXPECT_EQ(text("*/layer_setting/action_node/text_title"), ItalianText[48]);
    for (int language = 0; language < I18N::kLanguageCount; ++language) {
        EXPECT_EQ(visible(languageRow(language, "sprite_check")), language == I18N::kItalian) << language;
    }
    EXPECT_TRUE(visible("*/btn_language/sprite_language12"));
    EXPECT_FALSE(visible("*/btn_language/sprite_language1"));
    EXPECT_TRUE(driver_.find("*/layer_languages")->getParent()->isVisible()) << "the list stays open";
}

}  // namespace
}  // namespace meta::testing
