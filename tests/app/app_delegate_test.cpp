/*
 * Launches the game through the fixture and checks what start-up leaves behind: profile values,
 * the language, preloaded sounds, engine settings and the frame loop around a stay in the
 * background. A test seeds the store or an engine singleton where it needs to, calls launch(),
 * then reads the results back. Where a test launches more than once, it resets the director in
 * between. The language choice and the environment are process-wide and not covered by the
 * fixture, so the test that changes them restores them itself.
 */
#include "app/app_delegate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "common/i18n.h"

#include "tests/app/app_fixture.h"

namespace app {
namespace {

using testing::AppTest;

TEST_F(AppTest, FirstLaunchWritesTheProfileBeforeTheLoadingScreenReadsIt) {
    // A profile that never finished its first run, with a stray card back: the first-run step must
    // put back 1 in place before the loading screen picks its models.
    store()->setInt("cardbacktype", 3);
    // A fatal assertion inside launch() ends only that helper, not the test, so the layer is
    // checked for null before it is used.
    launch();
    ASSERT_NE(loadingLayer(), nullptr);
    EXPECT_EQ(loadingLayer()->getCardBackType(), 1);
    EXPECT_TRUE(store()->getBool("isExist", false));
    EXPECT_EQ(store()->getInt("enter_times", 0), 1);
}

// An environment variable set (or unset, for null) for one test, and put back after it.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied into a string because a later setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) saved_ = old;
        set(value);
    }
    ~ScopedVariable() { set(saved_ ? saved_->c_str() : nullptr); }

  private:
    void set(const char* value) const {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // Empty means the variable was unset, which differs from one set to an empty string.
    std::optional<std::string> saved_;
};

// The stored choice, else the desktop's locale; a run's --language wins; nothing is written back.
TEST_F(AppTest, TheLaunchChoosesTheLanguageWithoutStoringIt) {
    struct Case {
        int stored;
        std::optional<int> forThisRun;
        int expected;
    };
    const Case cases[] = {
        {-1, std::nullopt, I18N::kGerman},  // LANG below
        {I18N::kItalian, std::nullopt, I18N::kItalian},
        {-1, I18N::kKorean, I18N::kKorean},
        {I18N::kItalian, I18N::kHindi, I18N::kHindi},
    };
    // LC_ALL and LC_MESSAGES take precedence over LANG, so either one left set on the machine
    // could hide the German locale.
    ScopedVariable all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "de_DE.UTF-8");
    for (const Case& c : cases) {
        store()->setInt("language", c.stored);
        AppDelegate::setLanguageForThisRun(c.forThisRun);
        launch();
        EXPECT_EQ(I18N::LanguageId, c.expected) << c.stored;
        // The fallback 99 makes a missing key fail too, instead of passing for the stored -1.
        EXPECT_EQ(store()->getInt("language", 99), c.stored);
        engine::Director::reset();
    }
    // Both are static and would otherwise carry over into later tests of the same process.
    AppDelegate::setLanguageForThisRun(std::nullopt);
    I18N::LanguageId = I18N::kEnglish;
}

TEST_F(AppTest, LaterLaunchesKeepTheProfileAndCountThemselves) {
    launch();
    store()->setInt("cardbacktype", 2);
    store()->setInt("gold", 75);
    engine::Director::reset();
    // Closes and reopens the same settings file, so the values checked below have survived a
    // reopening.
    openProfile();
    launch();
    ASSERT_NE(loadingLayer(), nullptr);
    EXPECT_EQ(loadingLayer()->getCardBackType(), 2);
    EXPECT_EQ(store()->getInt("gold", 0), 75);
    EXPECT_EQ(store()->getInt("enter_times", 0), 2);
}

TEST_F(AppTest, PreloadsTheLaunchEffectsInOrderAndPlaysNothing) {
    launch();
    std::vector<std::string> preloaded;
    for (const engine::AudioEvent& event : engine::AudioEngine::getInstance()->takeRecordedEvents()) {
        EXPECT_EQ(event.kind, engine::AudioEvent::Kind::PreloadEffect) << event.name;
        preloaded.push_back(event.name);
    }
    EXPECT_EQ(preloaded,
              (std::vector<std::string>{
                  "sound/star_appear.ogg", "sound/star_chest_collect_1.ogg", "sound/star_chest_collect_2.ogg",
                  "sound/star_chest_collect_3.ogg", "sound/buy_items.ogg", "sound/Card3DEffect.ogg",
                  "sound/combo0.ogg", "sound/combo1.ogg", "sound/combo2.ogg", "sound/combo3.ogg",
                  "sound/combo4.ogg", "sound/perfect_score.ogg", "sound/star_xp.ogg", "sound/UseTool.ogg"}));
}

TEST_F(AppTest, SetsThePaceTheContentAndTheBackgroundSheets) {
    // Starts from a different interval, so that 1/60 afterwards can only come from the launch.
    engine::Director::getInstance()->setAnimationInterval(1.0 / 30);
    launch();
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60);
    const auto& paths = engine::FileUtils::getInstance()->getSearchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(paths.front(), "res");
    auto* frames = engine::SpriteFrameCache::getInstance();
    EXPECT_NE(frames->getSpriteFrameByName("fishes3.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("Jellyfish8.png"), nullptr);
}

TEST_F(AppTest, TheBackgroundStopsTheFrameLoopAndTheForegroundRestartsIt) {
    launch();
    auto* director = engine::Director::getInstance();
    engine::HeadlessLoop::runFrames(10);
    AppDelegate::applicationDidEnterBackground();
    engine::HeadlessLoop::runFrames(10);
    // Ten frames ran before the pause and the ten requested during it add nothing; ten more after
    // the return make 20, not 30.
    EXPECT_EQ(director->getTotalFrames(), 10u);
    EXPECT_EQ(table::CardsCache::getInstance()->getLoadedCount(1), 10);

    AppDelegate::applicationWillEnterForeground();
    engine::HeadlessLoop::runFrames(10);
    EXPECT_EQ(director->getTotalFrames(), 20u);
    EXPECT_EQ(table::CardsCache::getInstance()->getLoadedCount(1), 20);
}

}  // namespace
}  // namespace app
