/*
 * Plays music and effects through one shared audio engine, with two separate effect players.
 * Effects read the stored sound switch at every play call, so a flip takes effect with the next
 * sound. Music already running changes only when playBgMusic or setMusicVal is called.
 */
#include "common/sound.h"

#include <array>

#include "common/profile.h"
#include "engine/services/audio.h"

namespace common {
namespace {

constexpr const char* kBackgroundMusic = "sound/music.mp3";
constexpr float kBackgroundMusicVolume = 0.6f;

constexpr std::array kLaunchSoundEffects = {
    "sound/star_appear",
    "sound/star_chest_collect_1",
    "sound/star_chest_collect_2",
    "sound/star_chest_collect_3",
    "sound/buy_items",
    "sound/Card3DEffect",
    "sound/combo0",
    "sound/combo1",
    "sound/combo2",
    "sound/combo3",
    "sound/combo4",
    "sound/perfect_score",
    "sound/star_xp",
    "sound/UseTool",
};

engine::AudioEngine& audio() {
    return *engine::AudioEngine::getInstance();
}
std::string effectFile(const std::string& name) {
    return name + ".ogg";
}
bool soundOn() {
    return getDefaultBool(key::kSound);
}

}  // namespace

// Writes only the profile; music itself starts or stops at the next playBgMusic call. A stored
// volume of 0.005 becomes 1.0 on switching on, while 0.2 is kept. Switching off leaves the volume
// as it was.
bool flipSwitch(const BoolKey& on, const FloatKey& volume) {
    const bool nowOn = !getDefaultBool(on);
    setDefaultBool(on, nowOn);
    if (nowOn && getDefaultFloat(volume) < 0.01f) setDefaultFloat(volume, 1.0f);
    return nowOn;
}

void playBgMusic() {
    if (!getDefaultBool(key::kMusic)) {
        audio().stopBackgroundMusic();
        return;
    }
    if (audio().isBackgroundMusicPlaying()) return;
    audio().playBackgroundMusic(kBackgroundMusic, true);
    // Set on each fresh start, so it replaces a level given earlier through setMusicVal; the early
    // return above leaves the level of playing music alone.
    audio().setBackgroundMusicVolume(kBackgroundMusicVolume);
}

void playSoundEffect(const std::string& name) {
    if (soundOn()) audio().effects().play(effectFile(name), 1.0f, 0.0f, 1.0f);
}

void preLoadSoundEffect(const std::string& name) {
    audio().effects().preload(effectFile(name));
}

void setSoundEffectVal(float volume) {
    audio().effects().setVolume(volume);
}

void setMusicVal(float volume) {
    audio().setBackgroundMusicVolume(volume);
}

void preloadSound(const std::string& name) {
    audio().secondEffects().preload(effectFile(name));
}

void playSound(const std::string& name) {
    if (soundOn()) audio().secondEffects().play(effectFile(name), 1.0f, 0.0f, 1.0f);
}

void preloadLaunchSoundEffects() {
    for (const char* name : kLaunchSoundEffects) preLoadSoundEffect(name);
}

}  // namespace common
