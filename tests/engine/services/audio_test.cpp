/*
 * Tests the audio code at two levels. The HeadlessAudio tests drive the shared AudioEngine over a
 * recording backend and compare the events that takeRecordedEvents hands back with the calls made.
 * The SdlAudio tests leave the engine out and call the SDL backend directly, with a short WAV file
 * written on the spot where real sound is needed. The engine is a singleton, so its volumes and
 * backend outlast a test and the fixture has to set them again.
 */
#include "engine/services/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "tests/engine/services/temp_dir.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

// Every test starts from a fresh recording backend at full volumes, whatever the one before left.
class HeadlessAudio : public ::testing::Test {
  protected:
    // The events are taken last, so whatever the reset itself records is thrown away and a test
    // can count its own from zero.
    void SetUp() override {
        audio->effects().setVolume(1.0f);
        audio->secondEffects().setVolume(1.0f);
        audio->setBackgroundMusicVolume(1.0f);
        audio->setBackend(createHeadlessAudioBackend());
        audio->takeRecordedEvents();
    }

    AudioEngine* audio = AudioEngine::getInstance();
};

TEST_F(HeadlessAudio, RecordsEveryRequestInOrderAndForgetsThemOnceTaken) {
    audio->effects().preload("sound/Button.ogg");
    // The last two numbers come back as pan -0.5 and volume 0.8; the player's own volume is 1, so
    // the gain passes through unchanged.
    audio->effects().play("sound/Button.ogg", 1.0f, -0.5f, 0.8f);
    audio->playBackgroundMusic("sound/music.mp3");
    audio->stopBackgroundMusic();

    auto events = audio->takeRecordedEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::PreloadEffect);
    EXPECT_EQ(events[0].name, "sound/Button.ogg");
    EXPECT_EQ(events[1].kind, Kind::PlayEffect);
    EXPECT_FLOAT_EQ(events[1].volume, 0.8f);
    EXPECT_FLOAT_EQ(events[1].pan, -0.5f);
    EXPECT_EQ(events[2].kind, Kind::PlayMusic);
    EXPECT_EQ(events[2].name, "sound/music.mp3");
    // No loop argument was given above, so this holds looping as the default.
    EXPECT_TRUE(events[2].loop);
    EXPECT_EQ(events[3].kind, Kind::StopMusic);
    EXPECT_TRUE(audio->takeRecordedEvents().empty());
}

TEST_F(HeadlessAudio, EachEffectPlayerHearsOnlyItsOwnVolume) {
    audio->effects().setVolume(0.5f);
    audio->secondEffects().setVolume(0.25f);
    // Setting a volume records an event as well; these are dropped so that just the two plays are
    // left to count.
    audio->takeRecordedEvents();

    audio->effects().play("sound/Button.ogg", 1.0f, 0.0f, 0.5f);
    audio->secondEffects().play("sound/Setcard.ogg");

    auto events = audio->takeRecordedEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].group, EffectGroup::Main);
    // The play's 0.5 times the player's 0.5 gives 0.25. Had the second player's volume been used,
    // it would be 0.125.
    EXPECT_FLOAT_EQ(events[0].volume, 0.25f);
    EXPECT_EQ(events[1].group, EffectGroup::Second);
    EXPECT_EQ(events[1].name, "sound/Setcard.ogg");
    // No gain was given, so this 0.25 is the second player's volume alone.
    EXPECT_FLOAT_EQ(events[1].volume, 0.25f);
}

TEST_F(HeadlessAudio, EveryPlayedEffectGetsItsOwnId) {
    unsigned first = audio->effects().play("sound/Button.ogg");
    unsigned second = audio->secondEffects().play("sound/Button.ogg");
    EXPECT_GT(first, 0u);
    // Ids rise across both players, so the two must draw on one sequence; separate counters
    // starting alike would give equal ids here.
    EXPECT_GT(second, first);
}

TEST_F(HeadlessAudio, StoppedMusicIsNotPlayingAndStartsAgain) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("sound/music.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("sound/music.mp3", false);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio->takeRecordedEvents().back().loop);
}

TEST_F(HeadlessAudio, VolumesStayBetweenSilenceAndFull) {
    audio->setBackgroundMusicVolume(1.7f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    audio->effects().setVolume(-0.2f);
    EXPECT_FLOAT_EQ(audio->effects().getVolume(), 0.0f);
    auto events = audio->takeRecordedEvents();
    // An out-of-range request is still passed on, one event a call, but with the clamped value:
    // 1.7 arrives as 1 and -0.2 as 0.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::SetMusicVolume);
    EXPECT_FLOAT_EQ(events[0].volume, 1.0f);
    EXPECT_EQ(events[1].kind, Kind::SetEffectsVolume);
    EXPECT_FLOAT_EQ(events[1].volume, 0.0f);
}

TEST_F(HeadlessAudio, ANewBackendInheritsTheVolumesSetBefore) {
    audio->secondEffects().setVolume(0.3f);
    audio->setBackgroundMusicVolume(0.6f);
    audio->setBackend(createHeadlessAudioBackend());

    audio->secondEffects().play("sound/Setcard.ogg");
    audio->playBackgroundMusic("sound/music.mp3");
    auto events = audio->takeRecordedEvents();
    // Events for the inherited volumes may come ahead of the two plays, so the count is a lower
    // bound and the checks work back from the end.
    ASSERT_GE(events.size(), 2u);
    EXPECT_FLOAT_EQ(events[events.size() - 2].volume, 0.3f);
    EXPECT_FLOAT_EQ(events.back().volume, 0.6f);
}

// 0.2 s of a quiet square wave: enough for SDL_mixer to load and play, quick to write.
void writeWav(const std::string& path) {
    constexpr uint32_t kRate = 22050;
    constexpr uint32_t kSamples = kRate / 5;
    // Writes the low bytes of v, lowest first, as WAV requires whatever the machine's own order:
    // 22050 is 0x5622 and goes out in four bytes as 22 56 00 00.
    auto put = [](std::ofstream& out, uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i)));
    };
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows it: 36 bytes of headers and two bytes a sample, here 36 +
    // 4410 * 2 = 8856.
    put(out, 36 + kSamples * 2, 4);
    out << "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, kRate, 4);
    // Bytes a second, then bytes a sample frame and bits a sample. All three follow from 16-bit
    // mono and must change together with it.
    put(out, kRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out << "data";
    put(out, kSamples * 2, 4);
    // The sign flips every 50 samples, so a full wave takes 100, about 220 Hz at this rate. The
    // stream closes on return, so the file is complete before the caller plays it.
    for (uint32_t i = 0; i < kSamples; ++i) put(out, (i / 50) % 2 ? 2000 : static_cast<uint16_t>(-2000), 2);
}

class SdlAudio : public ::testing::Test {
  protected:
    // The final 0 leaves a driver already chosen in the environment alone.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    std::unique_ptr<AudioBackend> backend = createSdlAudioBackend();
    testing::TempDir dir;
};

TEST_F(SdlAudio, AMissingFilePlaysNothingAndIsReportedOnce) {
    ::testing::internal::CaptureStderr();
    // The same missing file is asked for by a preload and by both players, so the single report
    // expected below covers all three requests.
    backend->preloadEffect(EffectGroup::Main, "sound/nowhere.ogg");
    EXPECT_FALSE(backend->playEffect(EffectGroup::Main, "sound/nowhere.ogg", 1.0f, 0.0f, 1.0f));
    EXPECT_FALSE(backend->playEffect(EffectGroup::Second, "sound/nowhere.ogg", 1.0f, 0.0f, 1.0f));
    backend->playMusic("sound/nowhere.mp3", true);
    EXPECT_FALSE(backend->isMusicPlaying());
    std::string logged = ::testing::internal::GetCapturedStderr();

    auto count = [&](const std::string& needle) {
        size_t n = 0;
        for (size_t at = logged.find(needle); at != std::string::npos; at = logged.find(needle, at + 1)) ++n;
        return n;
    };
    // The file name itself is searched for, so the message may be worded freely as long as it
    // gives the name once.
    EXPECT_EQ(count("sound/nowhere.ogg"), 1u) << logged;
    EXPECT_EQ(count("sound/nowhere.mp3"), 1u) << logged;
}

TEST_F(SdlAudio, PlaysAnExistingFileOnEitherPlayerAndStopsTheMusic) {
    std::string wav = dir.file("beep.wav");
    writeWav(wav);
    backend->setEffectsVolume(EffectGroup::Main, 0.5f);
    EXPECT_TRUE(backend->playEffect(EffectGroup::Main, wav, 1.0f, 0.5f, 1.0f));
    EXPECT_TRUE(backend->playEffect(EffectGroup::Second, wav, 1.0f, -1.0f, 0.2f));

    backend->playMusic(wav, true);
    EXPECT_TRUE(backend->isMusicPlaying());
    backend->stopMusic();
    EXPECT_FALSE(backend->isMusicPlaying());
    backend->playMusic(wav, true);
    EXPECT_TRUE(backend->isMusicPlaying());
}

TEST_F(SdlAudio, MoreEffectsThanChannelsStillPlay) {
    std::string wav = dir.file("beep.wav");
    writeWav(wav);
    // Forty sounds of 0.2 s are started back to back, far faster than they end, and each start
    // must still be accepted.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(backend->playEffect(EffectGroup::Second, wav, 1.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace engine
