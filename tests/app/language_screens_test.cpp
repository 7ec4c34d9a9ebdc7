// Every dialog that shows table texts, opened and drawn through the real renderer: each text must be
// drawn with glyphs for all its characters, in the font its language asks for. The suite draws two
// scripts; with SOLITAIRE_LANGUAGE_SCREENS=DIR set (scripts/language-screens.sh) it draws one language
// of each script and keeps the pictures there as LANGUAGE-DIALOG.png, to be looked at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/i18n.h"
#include "common/profile.h"
#include "common/profile_keys.h"
#include "common/ui/scene_windows.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/headless_loop.h"
#include "engine/core/scene.h"
#include "engine/desktop/sdl_window.h"
#include "engine/services/settings_store.h"
#include "engine/ui/font_cache.h"
#include "engine/ui/layer_color.h"
#include "engine/ui/text.h"
#include "engine/ui/text_runs.h"
#include "engine/ui/utf8.h"
#include "hud/booster_unlocked_layer.h"
#include "hud/free_gift.h"
#include "hud/gold_tips.h"
#include "hud/prop_tips.h"
#include "map/boost_tip.h"
#include "map/buy_heart_layer.h"
#include "map/daily_layer.h"
#include "map/level_layer.h"
#include "map/starter_pack.h"
#include "map/target_layer.h"
#include "map/treasure_box_layer.h"
#include "meta/achievement_layer.h"
#include "meta/evaluate_layer.h"
#include "meta/languages_layer.h"
#include "meta/piggy_bank_layer.h"
#include "meta/piggy_bank_success_layer.h"
#include "meta/set_layer.h"
#include "shop/extra_coins_layer.h"
#include "shop/quick_buy_prop.h"
#include "shop/shop_layer.h"
#include "table/add_reserve_dialog.h"
#include "table/clear_layer.h"
#include "table/end_game_layer.h"
#include "tests/engine/services/temp_dir.h"
#include "tests/table/settle_in_profile.h"

namespace {

namespace fs = std::filesystem;

// `code` goes into failure messages and picture names; `language` is the value given to
// I18N::LanguageId.
struct ScriptSample {
    const char* code;
    int language;
};

// One language of each script the table is written in.
constexpr ScriptSample kScripts[] = {
    {"en", I18N::kEnglish},
    {"ru", I18N::kRussian},
    {"ar", I18N::kArabic},
    {"hi", I18N::kHindi},
    {"ja", I18N::kJapanese},
    {"ko", I18N::kKorean},
    {"zh", I18N::kChineseTraditional},
};

// A variable that is set but empty counts as not set. The pointer belongs to the environment and
// must not be freed.
const char* keptShotsDir() {
    const char* keep = std::getenv("SOLITAIRE_LANGUAGE_SCREENS");
    return keep && *keep ? keep : nullptr;
}

// Every script when the pictures are kept to be looked at; otherwise, to keep the suite quick, the
// two that stretch the fonts most: right-to-left shaping, and the CJK font with its outline.
std::span<const ScriptSample> scripts() {
    // Has to be static: the span returned below only points at the array, which must outlive the
    // call.
    static constexpr ScriptSample kQuick[] = {{"ar", I18N::kArabic}, {"ja", I18N::kJapanese}};
    if (keptShotsDir()) return kScripts;
    return kQuick;
}

// Opens `dialog` with its show(...) arguments; null stays null, for the test to report.
template <class D, class... Args>
engine::Node* show(D* dialog, Args... args) {
    // The dialog comes back as a plain node, so that samples with different dialog types share one
    // signature.
    if (dialog) dialog->show(args...);
    return dialog;
}

// Where a sample opens its dialog: a plain backdrop, or the level map for the dialogs only the map
// builds. `windows` counts the dialogs attached to it, as a scene's own would.
struct Stage {
    // Neither member owns anything. Both refer to locals of the test loop, which live until the
    // sample is done.
    engine::Scene* scene;
    ui::SceneWindows& windows;
};

// One dialog to check. The test builds a stage, calls `open` on it, and then looks at the visible
// texts below the node it gets back.
struct Sample {
    const char* name;
    // Opens the dialog and gives back the node whose shown texts are looked at.
    std::function<engine::Node*(Stage&)> open;
    // Needed by a sample that calls map(), since a plain backdrop has no LevelLayer to find.
    bool onMap = false;
    // The texts that wear the outline in Japanese, Korean and Chinese, by the end of their path.
    std::vector<std::string> outlined = {};
};

// Keeps the dialog's own type in the return value, so a sample can still call methods that a plain
// node does not have.
template <class D>
D* attach(Stage& stage, const engine::RefPtr<D>& dialog) {
    return stage.windows.attach(stage.scene, dialog, 1);
}

// A node that owns dialogs of its own, put on the stage.
template <class N>
N* place(Stage& stage, const engine::RefPtr<N>& owner) {
    // The scene keeps the node alive as its child. That is why the raw pointer returned here
    // outlasts the caller's temporary RefPtr.
    if (owner) stage.scene->addChild(owner, 1);
    return owner.get();
}

// Both result samples use the same figures and differ in tableCount alone: 0 for result_won, 3 for
// result_failed. The outcome is settled in the profile before the layer shows it, because the call
// is an argument of show().
ClearLayer* result(Stage& stage, int tableCount) {
    ClearLayer* layer = place(stage, ClearLayer::create(5, stage.windows));
    const LevelOutcome outcome{5, 3400, {1000, 2000, 3000}, tableCount, 28, true};
    if (layer) layer->show(outcome, table::testing::settleInProfile(outcome, 1'700'000'000));
    return layer;
}

// Unlike the other dialogs, the store is put on the scene by its own addTo, so neither attach nor
// place is used. The sample then chooses which page to open.
ShopLayer* store(Stage& stage) {
    return ShopLayer::addTo(stage.scene, stage.windows, 1, ui::OwnerScreen::kLevelMap, {});
}

// Shared by the three gift samples, which differ in the panel they open afterwards. The gift is on
// the scene before its panels are attached to `windows`.
FreeGift* freeGift(Stage& stage) {
    FreeGift* gift = place(stage, FreeGift::create());
    if (gift) gift->attachPanels(stage.windows);
    return gift;
}

// For samples with onMap set; they use the result without testing it for null.
LevelLayer* map(const Stage& stage) {
    return stage.scene->findLayer<LevelLayer>();
}

// The callbacks are empty because no button is pressed here: the dialog is opened and drawn,
// nothing more.
engine::Node* target(Stage& stage, int level) {
    return show(attach(stage, TargetLayer::create([] {}, [] {}, [](int) {})), level);
}
// Must stay above kDialogs, which copies it. Objects in one source file are built in the order
// they are written, so further down it would be copied before it exists.
const std::vector<std::string> kTargetOutlined = {"action_node/text_des1", "action_node/text_des2",
                                                  "action_node/text_des3"};

// A name must be unique, because it becomes part of the picture's file name and a second one would
// overwrite the first. The functions run once for each script, on a new stage each time, so they
// must not keep anything between calls.
const Sample kDialogs[] = {
    {"target", [](Stage& stage) { return target(stage, 12); }, false, kTargetOutlined},
    {"target_hard", [](Stage& stage) { return target(stage, 15); }, false, kTargetOutlined},
    {"buy_lives", [](Stage& stage) { return show(attach(stage, BuyHeartLayer::create())); }},
    {"boost_tip1", [](Stage& stage) { return show(attach(stage, BoostTip1::create(map(stage))), 2); }, true},
    {"boost_tip2", [](Stage& stage) { return show(attach(stage, BoostTip2::create())); }},
    {"treasure_box",
     [](Stage& stage) {
         return show(attach(stage, GameTreasureBoxLayer::create()), GameTreasureBoxLayer::kInformation);
     }},
    {"store_boosters",
     [](Stage& stage) {
         ShopLayer* shop = store(stage);
         if (shop) shop->showPropShop();
         return shop;
     },
     false,
     {"/text_des1", "/text_des2"}},
    {"store_coins",
     [](Stage& stage) {
         ShopLayer* shop = store(stage);
         if (shop) shop->showGoldShop();
         return shop;
     },
     false,
     {"item1/text_des", "item2/text_des", "item3/text_des", "item4/text_des", "item5/text_des",
      "item6/text_des"}},
    {"store_success",
     [](Stage& stage) {
         ShopLayer* shop = store(stage);
         if (shop) shop->showLayerPurchaseSuccessful(1);
         return shop;
     }},
    {"daily",
     [](Stage& stage) {
         DailyLayer* daily = attach(stage, DailyLayer::create({}));
         // The days are set before the dialog opens, so the opening already shows them.
         if (daily) daily->showDays(3, 2);
         return show(daily);
     }},
    {"piggy_bank",
     [](Stage& stage) {
         return show(attach(stage, GamePiggyBankLayer::create(ui::OwnerScreen::kLevelMap)), false);
     }},
    {"piggy_bank_success",
     [](Stage& stage) {
         return show(attach(stage, GamePiggyBankSuccessLayer::create()), GamePiggyBankSuccessLayer::kBought);
     }},
    {"starter_pack", [](Stage& stage) { return show(attach(stage, StarterPack::create())); }},
    {"pack_of_jokers",
     [](Stage& stage) {
         // The dialog belongs to the map, so the map itself is given back. The visible texts of
         // the map are therefore checked along with those of the dialog; the two gift samples
         // below work the same way.
         map(stage)->showPackOfJokers();
         return map(stage);
     },
     true},
    {"rocket_gift",
     [](Stage& stage) {
         map(stage)->showRocketGiftLayer();
         return map(stage);
     },
     true},
    {"planet_gift",
     [](Stage& stage) {
         map(stage)->showPlanetGiftLayer();
         return map(stage);
     },
     true},
    {"extra_coins", [](Stage& stage) { return show(attach(stage, ExtraCoinsLayer::create())); }},
    {"free_gift",
     [](Stage& stage) {
         FreeGift* gift = freeGift(stage);
         if (gift) gift->showGift();
         return gift;
     }},
    {"watch_gift",
     [](Stage& stage) {
         FreeGift* gift = freeGift(stage);
         if (gift) gift->showWatchGiftLayer();
         return gift;
     }},
    {"free_gift_collect",
     [](Stage& stage) {
         // Set before the gift is created, so that both its creation and showCollect() find the
         // flag on.
         common::setDefaultBool(common::key::kWatchGift, true);
         FreeGift* gift = freeGift(stage);
         if (gift) gift->showCollect();
         return gift;
     }},
    {"achievements",
     [](Stage& stage) { return show(attach(stage, AchievementLayer::create())); },
     false,
     {"reward2/text"}},
    {"settings",
     [](Stage& stage) { return show(attach(stage, SetLayer::create())); },
     false,
     {"action_node/text_music", "action_node/text_sound", "action_node/text_language"}},
    {"languages", [](Stage& stage) { return show(attach(stage, LanguagesLayer::create())); }},
    {"rating", [](Stage& stage) { return show(attach(stage, EvaluateLayer::create())); }},
    {"result_won", [](Stage& stage) { return result(stage, 0); }},
    {"result_failed", [](Stage& stage) { return result(stage, 3); }},
    {"quit",
     [](Stage& stage) {
         return show(attach(stage, EndGameLayer::create([] {})), QuitSummary{1200, 3000, 14, 28, 2});
     }},
    {"quick_buy",
     [](Stage& stage) { return show(attach(stage, QuickBuyProp::create()), QuickBuyProp::kJoker); }},
    {"add_reserve",
     [](Stage& stage) {
         return show(attach(stage, AddReserveDialog::create([] {}, [] {})), AddReserveDialog::kTurnover, 50);
     }},
    {"booster_unlocked",
     [](Stage& stage) {
         // This dialog opens through a method of its own, so the null test that show() makes for
         // the others is repeated here.
         BoosterUnlockedLayer* dialog = attach(stage, BoosterUnlockedLayer::create());
         if (dialog) dialog->showBoosterUnlockedLayer();
         return dialog;
     }},
    {"gold_tips", [](Stage& stage) { return show(attach(stage, GoldTips::create()), 50, false); }},
    {"prop_tips", [](Stage& stage) { return show(attach(stage, PropTips::create()), PropTips::kJokers3); }},
};

// False as soon as one character has no glyph in the font; an empty string passes. The loop has no
// step of its own because decodeUtf8 moves `at` past the character it reads.
bool coversAll(TTF_Font* font, const std::string& utf8) {
    for (size_t at = 0; at < utf8.size();) {
        if (!TTF_GlyphIsProvided32(font, engine::decodeUtf8(utf8, at))) return false;
    }
    return true;
}

// Whether the node's path from the root ends with `suffix` ("item2/text_des").
bool pathEndsWith(const engine::Node* node, std::string_view suffix) {
    // Builds the path from the node upwards and stops once it is as long as the suffix, since more
    // parents only add text at the front. For "item2/text_des", 14 characters, "/text_des" has 9,
    // so one parent is added; "/item2/text_des" has 15 and matches.
    std::string path;
    for (; node && path.size() < suffix.size(); node = node->getParent()) path = "/" + node->getName() + path;
    return path.ends_with(suffix);
}

// Reads the global language, so the answer holds only after the loop has set it for the current
// script.
bool wearsOutlineHere() {
    return I18N::LanguageId == I18N::kJapanese || I18N::LanguageId == I18N::kKorean ||
           I18N::LanguageId == I18N::kChineseTraditional;
}

// The texts on screen with a string, whatever their depth.
void collectShownTexts(engine::Node* node, std::vector<engine::Text*>& out) {
    // A hidden node hides everything below it, so its children are not visited, even those marked
    // visible themselves.
    if (!node->isVisible()) return;
    if (auto* text = dynamic_cast<engine::Text*>(node); text && !text->getString().empty())
        out.push_back(text);
    for (const auto& child : node->getChildren()) collectShownTexts(child.get(), out);
}

// Gives the test a real window with its own settings file and content paths. These are global to
// the program, so TearDown has to undo them for the tests that follow.
class LanguageScreensTest : public ::testing::Test {
  protected:
    // Runs once, before the first SetUp creates a window, because SDL reads the variable when its
    // video starts. A driver already set in the environment is overridden.
    static void SetUpTestSuite() {
        // The dummy driver draws in software; the offscreen one loads EGL, which LeakSanitizer blames.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void SetUp() override {
        engine::Director::reset();
        engine::FileUtils::getInstance()->setSearchPaths(
            {SOLITAIRE_GENERATED_RES, SOLITAIRE_SOURCE_DIR "/res"});
        // The settings live in the temporary folder, so the dialogs cannot read or change a
        // player's own.
        engine::SettingsStore::setInstance(engine::SettingsStore::open(temp_.file("settings.sqlite")));
        I18N::useGameFontStandIn();
        window_ = engine::SdlWindow::create();
        // A failure here skips the test body, but TearDown still runs, so it must cope with a null
        // window.
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        // Without a folder to keep them, the pictures go to the temporary one. They are still
        // written, so saving is tested either way.
        shots_ = keptShotsDir() ? fs::path(keptShotsDir()) : fs::path(temp_.path());
        fs::create_directories(shots_);
    }
    // Lets go of the running scene first and the window after it, then puts the global language,
    // settings and search paths back.
    void TearDown() override {
        engine::Director::reset();
        window_.reset();
        I18N::LanguageId = I18N::kEnglish;
        engine::SettingsStore::setInstance(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }

    // Declared first and therefore destroyed last, after the members that may still use files in
    // it.
    engine::testing::TempDir temp_;
    // Filled while the fixture is constructed, which is before SetUp replaces the paths; reading
    // them any later would save the test's own.
    std::vector<std::string> savedSearchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
    std::unique_ptr<engine::SdlWindow> window_;
    fs::path shots_;
};

// The stage a sample opens on: the level map, or a plain backdrop.
engine::RefPtr<engine::Scene> stageScene(const Sample& sample) {
    if (sample.onMap) return LevelLayer::createScene(common::MapEntry::closingLostLevel());
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({40, 60, 90, 255}));
    return scene;
}

TEST_F(LanguageScreensTest, EveryDialogDrawsItsTextsInTheFontsOfEachScript) {
    engine::FontCache* fonts = engine::FontCache::getInstance();
    for (const ScriptSample& script : scripts()) {
        // Has to come before the scene and the dialog are built, as their texts are made for the
        // language of that moment.
        I18N::LanguageId = script.language;
        for (const Sample& sample : kDialogs) {
            const std::string where = std::string(script.code) + " " + sample.name;
            engine::RefPtr<engine::Scene> scene = stageScene(sample);
            ASSERT_NE(scene, nullptr) << where;
            // The scene must be running before a dialog opens on it, so that the time advanced
            // below reaches its actions.
            engine::Director::getInstance()->runWithScene(scene);
            // New for each sample, so its count starts without dialogs of the one before.
            ui::SceneWindows windows;
            Stage stage{scene.get(), windows};
            engine::Node* dialog = sample.open(stage);
            ASSERT_NE(dialog, nullptr) << where;
            // This is simulated time, so the test does not wait for it.
            engine::HeadlessLoop::advance(1.5);  // past the opening

            std::vector<engine::Text*> texts;
            collectShownTexts(dialog, texts);
            // With no texts the loop below would check nothing and the sample would pass unseen.
            EXPECT_FALSE(texts.empty()) << where;
            // Counts the marked texts that were really found. If a node were renamed, its path
            // would match no suffix and the outline checks would silently be skipped; the test
            // after the loop catches the case where none is left.
            int outlined = 0;
            for (engine::Text* text : texts) {
                const bool marked = std::ranges::any_of(sample.outlined, [text](const std::string& suffix) {
                    return pathEndsWith(text, suffix);
                });
                if (marked && wearsOutlineHere()) {
                    ++outlined;
                    EXPECT_EQ(text->getOutlineSize(), I18N::kOutlineWidth)
                        << where << ": " << text->getName();
                    EXPECT_EQ(text->getOutlineColor(), I18N::kOutlineColor)
                        << where << ": " << text->getName();
                }
                // Adding a half before the cut rounds to the nearest whole size: 27.6 becomes 28
                // and 27.4 becomes 27.
                const int size = static_cast<int>(text->getFontSize() + 0.5f);
                TTF_Font* font = fonts->getFont(text->getFontFile(), size);
                ASSERT_NE(font, nullptr) << where << ": \"" << text->getString() << "\" has no font";
                for (const std::string& line : text->getLines()) {
                    // A line may be drawn in several pieces, and a piece is checked against the
                    // font it carries itself, which need not be the one the text asks for.
                    for (const engine::DrawnRun& piece : engine::drawnRuns(font, size, line)) {
                        EXPECT_TRUE(coversAll(piece.font, piece.run.text))
                            << where << ": \"" << piece.run.text << "\"";
                    }
                }
            }
            if (wearsOutlineHere() && !sample.outlined.empty()) {
                EXPECT_GT(outlined, 0) << where << ": the outlined texts are not on screen";
            }
            // Gives names such as "ja-target_hard.png".
            const fs::path shot = shots_ / (std::string(script.code) + "-" + sample.name + ".png");
            // The request comes first, the frame is then drawn by present(), and only after that
            // is there a result to ask for.
            window_->requestScreenshot(shot.string());
            window_->present(scene.get());
            EXPECT_EQ(window_->screenshotResult(), engine::SdlWindow::Screenshot::Written) << where;
            engine::Director::reset();  // the next sample builds its scene afresh
        }
    }
}

}  // namespace
