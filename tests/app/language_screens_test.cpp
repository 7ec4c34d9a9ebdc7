// Every dialog that shows table texts, opened in one language of each script and drawn through the
// real renderer. Each text must be drawn with glyphs for all its characters, in the font its language
// asks for. With SOLITAIRE_LANGUAGE_SCREENS=DIR set (scripts/language-screens.sh) the pictures are
// kept there as LANGUAGE-DIALOG.png, to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "common/i18n.h"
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
#include "hud/booster_unlocked_layer.h"
#include "hud/gold_tips.h"
#include "map/target_layer.h"
#include "shop/quick_buy_prop.h"
#include "table/add_reserve_dialog.h"
#include "table/end_game_layer.h"
#include "tests/engine/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;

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

struct Sample {
    const char* name;
    std::function<engine::RefPtr<engine::Node>()> open;
};

const Sample kDialogs[] = {
    {"target",
     [] {
         auto dialog = TargetLayer::create([] {}, [] {}, [](int) {});
         if (dialog) dialog->show(12);
         return engine::RefPtr<engine::Node>(dialog);
     }},
    {"quit",
     [] {
         auto dialog = EndGameLayer::create([] {});
         if (dialog) dialog->show(QuitSummary{1200, 3000, 14, 28, 2});
         return engine::RefPtr<engine::Node>(dialog);
     }},
    {"booster_unlocked",
     [] {
         auto dialog = BoosterUnlockedLayer::create();
         if (dialog) dialog->showBoosterUnlockedLayer();
         return engine::RefPtr<engine::Node>(dialog);
     }},
    {"gold_tips",
     [] {
         auto dialog = GoldTips::create();
         if (dialog) dialog->show(50, false);
         return engine::RefPtr<engine::Node>(dialog);
     }},
    {"quick_buy",
     [] {
         auto dialog = QuickBuyProp::create();
         if (dialog) dialog->show(QuickBuyProp::kJoker);
         return engine::RefPtr<engine::Node>(dialog);
     }},
    {"add_reserve",
     [] {
         auto dialog = AddReserveDialog::create([] {}, [] {});
         if (dialog) dialog->show(AddReserveDialog::kTurnover, 50);
         return engine::RefPtr<engine::Node>(dialog);
     }},
};

bool coversAll(TTF_Font* font, const std::string& utf8) {
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
        at += static_cast<size_t>(length);
        if (!TTF_GlyphIsProvided32(font, code)) return false;
    }
    return true;
}

// The texts on screen with a string, whatever their depth.
void collectShownTexts(engine::Node* node, std::vector<engine::Text*>& out) {
    if (!node->isVisible()) return;
    if (auto* text = dynamic_cast<engine::Text*>(node); text && !text->getString().empty())
        out.push_back(text);
    for (const auto& child : node->getChildren()) collectShownTexts(child.get(), out);
}

class LanguageScreensTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The dummy driver draws in software; the offscreen one loads EGL, which LeakSanitizer blames.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void SetUp() override {
        engine::Director::reset();
        engine::FileUtils::getInstance()->setSearchPaths(
            {SOLITAIRE_GENERATED_RES, SOLITAIRE_SOURCE_DIR "/res"});
        engine::SettingsStore::setInstance(engine::SettingsStore::open(temp_.file("settings.sqlite")));
        I18N::useGameFontStandIn();
        window_ = engine::SdlWindow::create();
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        const char* keep = std::getenv("SOLITAIRE_LANGUAGE_SCREENS");
        shots_ = keep && *keep ? fs::path(keep) : fs::path(temp_.path());
        fs::create_directories(shots_);
    }
    void TearDown() override {
        window_.reset();
        I18N::LanguageId = I18N::kEnglish;
        engine::Director::reset();
        engine::SettingsStore::setInstance(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }

    engine::testing::TempDir temp_;
    std::vector<std::string> savedSearchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
    std::unique_ptr<engine::SdlWindow> window_;
    fs::path shots_;
};

TEST_F(LanguageScreensTest, EveryDialogDrawsItsTextsInTheFontsOfEachScript) {
    engine::FontCache* fonts = engine::FontCache::getInstance();
    for (const ScriptSample& script : kScripts) {
        I18N::LanguageId = script.language;
        for (const Sample& sample : kDialogs) {
            const std::string where = std::string(script.code) + " " + sample.name;
            engine::RefPtr<engine::Scene> scene = engine::Scene::create();
            scene->addChild(engine::LayerColor::create({40, 60, 90, 255}));
            engine::Director::getInstance()->runWithScene(scene);
            engine::RefPtr<engine::Node> dialog = sample.open();
            ASSERT_NE(dialog, nullptr) << where;
            scene->addChild(dialog);
            engine::HeadlessLoop::advance(1.5);  // past the opening

            std::vector<engine::Text*> texts;
            collectShownTexts(dialog.get(), texts);
            EXPECT_FALSE(texts.empty()) << where;
            for (engine::Text* text : texts) {
                const int size = static_cast<int>(text->getFontSize() + 0.5f);
                TTF_Font* font = fonts->getFont(text->getFontFile(), size);
                ASSERT_NE(font, nullptr) << where << ": \"" << text->getString() << "\" has no font";
                for (const std::string& line : text->getLines()) {
                    for (const engine::DrawnRun& piece : engine::drawnRuns(font, size, line)) {
                        EXPECT_TRUE(coversAll(piece.font, piece.run.text))
                            << where << ": \"" << piece.run.text << "\"";
                    }
                }
            }
            const fs::path shot = shots_ / (std::string(script.code) + "-" + sample.name + ".png");
            window_->requestScreenshot(shot.string());
            window_->present(scene.get());
            EXPECT_EQ(window_->screenshotResult(), engine::SdlWindow::Screenshot::Written) << where;
            engine::Director::reset();
        }
    }
}

}  // namespace
