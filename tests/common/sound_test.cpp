/*
 * Checks what the sound functions ask of the audio engine, by reading the events it records
 * instead of listening. The on and off switches come from the profile, so each test sets them
 * there first and then calls the play functions. The audio engine is shared by all the tests, so
 * the fixture brings its music, volumes and recorded events back to a known state. Effects go to
 * two separate players, told apart by their group.
 */
#include "common/sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/profile.h"
#include "engine/services/audio.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

using engine::AudioEvent;
using engine::EffectGroup;
using Kind = AudioEvent::Kind;

class SoundTest : public testing::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        audio().stopBackgroundMusic();  // the audio engine outlives each test
        audio().setBackgroundMusicVolume(1.0f);
        audio().effects().setVolume(1.0f);
        audio().secondEffects().setVolume(1.0f);
        // Comes last so that events recorded by the resets above are dropped and a test sees only
        // its own.
        audio().takeRecordedEvents();
    }

    void setSwitches(bool music, bool sound) {
        setDefaultBool(key::kMusic, music);
        setDefaultBool(key::kSound, sound);
    }

    static engine::AudioEngine& audio() { return *engine::AudioEngine::getInstance(); }
    // Taking the events also removes them, so each call returns just what was recorded since the
    // previous one. Some tests call it only to discard earlier events.
    static std::vector<AudioEvent> heard() { return audio().takeRecordedEvents(); }
};

TEST_F(SoundTest, EffectsPlayOnceOnTheirOwnPlayerWhenSoundIsOn) {
    // Music is off here to show that effects depend on the sound switch alone.
    setSwitches(false, true);
    playSoundEffect("sound/Button");
    playSound("sound/Setcard");
    const auto events = heard();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::PlayEffect);
    EXPECT_EQ(events[0].group, EffectGroup::Main);
    EXPECT_EQ(events[0].name, "sound/Button.ogg");
    EXPECT_EQ(events[0].pitch, 1.0f);
    EXPECT_EQ(events[0].pan, 0.0f);
    EXPECT_EQ(events[0].volume, 1.0f);
    EXPECT_EQ(events[1].kind, Kind::PlayEffect);
    EXPECT_EQ(events[1].group, EffectGroup::Second);
    EXPECT_EQ(events[1].name, "sound/Setcard.ogg");
}

TEST_F(SoundTest, SoundOffPlaysNothingButStillPreloads) {
    // The unwritten case must run first, because the second pass writes the switches into the same
    // store. That pass also turns music on, which must not let effects through.
    for (bool written : {false, true}) {
        SCOPED_TRACE(written ? "sound off" : "sound never set");
        if (written) setSwitches(true, false);
        playSoundEffect("sound/Button");
        playSound("sound/Setcard");
        preLoadSoundEffect("sound/CantPick");
        preloadSound("sound/Setcard");
        const auto events = heard();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].kind, Kind::PreloadEffect);
        EXPECT_EQ(events[0].group, EffectGroup::Main);
        EXPECT_EQ(events[0].name, "sound/CantPick.ogg");
        EXPECT_EQ(events[1].kind, Kind::PreloadEffect);
        EXPECT_EQ(events[1].group, EffectGroup::Second);
        EXPECT_EQ(events[1].name, "sound/Setcard.ogg");
    }
}

TEST_F(SoundTest, MusicStartsLoopingAtSixTenthsAndIsNotRestarted) {
    setSwitches(true, false);
    playBgMusic();
    auto events = heard();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::PlayMusic);
    EXPECT_EQ(events[0].name, "sound/music.mp3");
    EXPECT_TRUE(events[0].loop);
    EXPECT_EQ(events[1].kind, Kind::SetMusicVolume);
    EXPECT_FLOAT_EQ(events[1].volume, 0.6f);

    // A volume other than the starting 0.6 shows that the next playBgMusic leaves running music
    // alone: it records no event, and the volume stays at 0.3.
    setMusicVal(0.3f);
    heard();
    playBgMusic();
    EXPECT_TRUE(heard().empty());
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.3f);
}

// Changing the switch only writes the profile; playBgMusic then acts on it, so the same call both
// stops and starts the music.
TEST_F(SoundTest, MusicSwitchedOffStopsAndOnAgainRestarts) {
    setSwitches(true, true);
    playBgMusic();
    setSwitches(false, true);
    playBgMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    setSwitches(true, true);
    // Drops the events of the first start and the stop, so that events[0] below belongs to the
    // restart.
    heard();
    playBgMusic();
    const auto events = heard();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].kind, Kind::PlayMusic);
}

TEST_F(SoundTest, VolumesGoToTheirPlayers) {
    setSoundEffectVal(0.5f);
    setMusicVal(0.25f);
    EXPECT_EQ(audio().effects().getVolume(), 0.5f);
    // The effect volume reaches the main player only; the second keeps the 1.0 given in SetUp.
    EXPECT_EQ(audio().secondEffects().getVolume(), 1.0f);
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0.25f);
}

TEST_F(SoundTest, LaunchPreloadsTheSharedEffectsInOrder) {
    preloadLaunchSoundEffects();
    std::vector<std::string> names;
    for (const AudioEvent& e : heard()) {
        EXPECT_EQ(e.kind, Kind::PreloadEffect);
        names.push_back(e.name);
    }
    const std::vector<std::string> expected = {
        "sound/star_appear.ogg",
        "sound/star_chest_collect_1.ogg",
        "sound/star_chest_collect_2.ogg",
        "sound/star_chest_collect_3.ogg",
        "sound/buy_items.ogg",
        "sound/Card3DEffect.ogg",
        "sound/combo0.ogg",
        "sound/combo1.ogg",
        "sound/combo2.ogg",
        "sound/combo3.ogg",
        "sound/combo4.ogg",
        "sound/perfect_score.ogg",
        "sound/star_xp.ogg",
        "sound/UseTool.ogg",
    };
    // Comparing the whole list catches a missing, extra or reordered effect. No switch is set in
    // this test, so preloading does not wait for sound to be turned on.
    EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace common
