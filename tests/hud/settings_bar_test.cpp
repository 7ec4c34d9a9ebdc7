// The settings bar of the head-up display: what opens and closes it, what it keeps from the table
// while open, and the player's sound and music switches.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/profile.h"
#include "common/sound.h"
#include "engine/services/audio.h"
#include "tests/hud/display_fixture.h"

namespace {

using hud::testing::GameUILayerTest;
using hud::testing::Strings;

constexpr double kFoldTime = 0.8;  // the bar's opening or closing, and a little more

class SettingsBarTest : public GameUILayerTest {
  protected:
    GameUILayer& openBar() {
        GameUILayer& display = showDisplay();
        display.showSetBar();
        driver_.advance(kFoldTime);
        EXPECT_TRUE(display.isSetBarOpen());
        return display;
    }
};

// The gear of the closed bar only asks: the table decides whether the bar may open.
TEST_F(SettingsBarTest, TheGearAsksTheTableAndOpensNothingItself) {
    GameUILayer& display = showDisplay();
    driver_.tap(driver_.find("*/btn_setting"));
    EXPECT_EQ(table_.calls, Strings{"settingsBar"});
    EXPECT_FALSE(display.isSetBarOpen());
    EXPECT_FALSE(visible("*/btn_quit_level"));
}

TEST_F(SettingsBarTest, ShowAndHideEachOpenAClosedBarAndCloseAnOpenOne) {
    GameUILayer& display = showDisplay();
    display.showSetBar();
    driver_.advance(kFoldTime);
    EXPECT_TRUE(display.isSetBarOpen());
    EXPECT_TRUE(visible("*/btn_quit_level"));
    display.showSetBar();
    driver_.advance(kFoldTime);
    EXPECT_FALSE(display.isSetBarOpen());
    EXPECT_FALSE(visible("*/btn_quit_level"));
    display.hideSetBar();
    EXPECT_TRUE(display.isSetBarOpen());
}

struct TouchCase {
    const char* name;
    engine::Vec2 at;  // design point; the panel spans x 1016..1260, y 60..616
    bool staysOpen;
};

void PrintTo(const TouchCase& c, std::ostream* out) {
    *out << c.name;
}

class TouchWhileOpenTest : public SettingsBarTest, public ::testing::WithParamInterface<TouchCase> {};

// Whatever lies under it, a touch while the bar is open reaches nothing below: outside the panel it
// closes the bar, on the panel it does nothing.
TEST_P(TouchWhileOpenTest, ClosesTheBarOnlyOutsideItsPanel) {
    GameUILayer& display = openBar();
    EXPECT_TRUE(driver_.tapAt(GetParam().at));
    driver_.advance(kFoldTime);
    EXPECT_EQ(display.isSetBarOpen(), GetParam().staysOpen);
    EXPECT_TRUE(table_.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Touches, TouchWhileOpenTest,
                         ::testing::Values(TouchCase{"OnTheTable", {640, 400}, false},
                                           TouchCase{"OnTheUndoButton", {928, 75}, false},
                                           TouchCase{"OnTheShuffleButton", {71, 76}, false},
                                           TouchCase{"OnThePanelBetweenButtons", {1130, 542}, true},
                                           TouchCase{"OnThePanelBelowTheButtons", {1240, 90}, true},
                                           TouchCase{"OnTheClosingGear", {1236, 683}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsBarTest, AClosedBarLetsTouchesThrough) {
    showDisplay();
    driver_.tap(driver_.find("*/btn_undo"));
    EXPECT_EQ(table_.calls, Strings{"undo"});
}

TEST_F(SettingsBarTest, QuitAsksTheTable) {
    openBar();
    driver_.tap(driver_.find("*/btn_quit_level"));
    EXPECT_EQ(table_.calls, Strings{"quit"});
}

struct SwitchCase {
    const char* button;
    const common::BoolKey* key;
    const common::FloatKey* volume;
    bool wasOn;
    float volumeBefore;
    float volumeAfter;
};

void PrintTo(const SwitchCase& c, std::ostream* out) {
    *out << c.button << (c.wasOn ? " off" : " on") << " from volume " << c.volumeBefore;
}

class SwitchTest : public SettingsBarTest, public ::testing::WithParamInterface<SwitchCase> {};

// A switch flips its key and shows the new state; switched on all but silent it comes back loud.
TEST_P(SwitchTest, FlipsItsKeyAndShowsIt) {
    const SwitchCase& c = GetParam();
    common::setDefaultBool(*c.key, c.wasOn);
    common::setDefaultFloat(*c.volume, c.volumeBefore);
    openBar();
    const std::string button = std::string("*/") + c.button;
    driver_.tap(driver_.find(button));
    EXPECT_EQ(common::getDefaultBool(*c.key), !c.wasOn);
    EXPECT_FLOAT_EQ(common::getDefaultFloat(*c.volume), c.volumeAfter);
    EXPECT_EQ(visible(button + "/on"), !c.wasOn);
    EXPECT_EQ(visible(button + "/off"), c.wasOn);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SwitchTest,
    ::testing::Values(
        SwitchCase{"btn_setting_sound", &common::key::kSound, &common::key::kSoundVal, true, 0.005f, 0.005f},
        SwitchCase{"btn_setting_sound", &common::key::kSound, &common::key::kSoundVal, false, 0.005f, 1.0f},
        SwitchCase{"btn_setting_sound", &common::key::kSound, &common::key::kSoundVal, false, 0.5f, 0.5f},
        SwitchCase{"btn_setting_music", &common::key::kMusic, &common::key::kMusicVal, true, 0.0f, 0.0f},
        SwitchCase{"btn_setting_music", &common::key::kMusic, &common::key::kMusicVal, false, 0.0f, 1.0f},
        SwitchCase{"btn_setting_music", &common::key::kMusic, &common::key::kMusicVal, false, 0.3f, 0.3f}),
    [](const auto& info) {
        const SwitchCase& c = info.param;
        return std::string(c.key->name) + (c.wasOn ? "Off" : "On") + "From" +
               std::to_string(static_cast<int>(c.volumeBefore * 1000));
    });

bool playedEffect(const std::vector<engine::AudioEvent>& events, const std::string& name) {
    for (const engine::AudioEvent& event : events) {
        if (event.kind == engine::AudioEvent::Kind::PlayEffect && event.name == name) return true;
    }
    return false;
}

// The switches act at once: the next effect is silent, the music stops and starts again.
TEST_F(SettingsBarTest, SwitchesTakeEffectAtOnce) {
    common::setDefaultBool(common::key::kSound, true);
    common::setDefaultBool(common::key::kMusic, true);
    common::playBgMusic();
    auto& audio = *engine::AudioEngine::getInstance();
    openBar();
    driver_.tap(driver_.find("*/btn_setting_sound"));
    audio.takeRecordedEvents();
    common::playSoundEffect("sound/win");
    EXPECT_FALSE(playedEffect(audio.takeRecordedEvents(), "sound/win.ogg"));

    driver_.tap(driver_.find("*/btn_setting_music"));
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    driver_.tap(driver_.find("*/btn_setting_music"));
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

}  // namespace
