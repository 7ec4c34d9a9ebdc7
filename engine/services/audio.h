#pragma once
// Sound effects and background music. The game talks to one AudioEngine; what actually makes the sound
// is a backend chosen at start: the headless one (tests, tools, the scenario runner) plays nothing and
// records every request, the SDL_mixer one plays files found through the search paths. Names are used
// exactly as given: the game adds ".ogg" to its effect names itself.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The game runs two effect players with their own volumes; each is a separate group of channels so
// that a burst of one cannot cut off the other.
enum class EffectGroup { Main, Second };

struct AudioEvent {
    enum class Kind { PreloadEffect, PlayEffect, SetEffectsVolume, PlayMusic, StopMusic, SetMusicVolume };
    Kind kind;
    EffectGroup group = EffectGroup::Main;  // for the effect kinds
    std::string name{};                     // for preloads and plays
    float volume = 0.0f;  // what the request sets or would be heard at: a play's gain x its player's volume
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
};
// "preload_effect", "play_effect", ... for the scenario runner's output.
const char* toString(AudioEvent::Kind kind);

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void preloadEffect(EffectGroup group, const std::string& name) = 0;
    // True when the sound started.
    virtual bool playEffect(EffectGroup group, const std::string& name, float pitch, float pan,
                            float gain) = 0;
    virtual void setEffectsVolume(EffectGroup group, float volume) = 0;
    virtual void playMusic(const std::string& name, bool loop) = 0;
    // Stops the music but keeps it loaded, so that starting it again costs nothing.
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
    // The requests since the last call, for backends that record them; empty otherwise.
    virtual std::vector<AudioEvent> takeRecordedEvents() { return {}; }
};

std::unique_ptr<AudioBackend> createHeadlessAudioBackend();
// Opens the audio device on the first request; a device that cannot open is logged once and then
// every request plays nothing. A missing file plays nothing and is logged once per name.
std::unique_ptr<AudioBackend> createSdlAudioBackend();

class AudioEngine;

class EffectPlayer {
  public:
    void preload(const std::string& name);
    // Plays `name` once. pan runs from -1 (left) to 1 (right), gain from 0 to 1; the result is an id
    // greater than 0 for a sound that started, 0 when nothing plays.
    unsigned play(const std::string& name, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    void setVolume(float volume);  // 0 to 1
    float getVolume() const { return volume_; }

  private:
    friend class AudioEngine;
    EffectPlayer(AudioEngine& engine, EffectGroup group) : engine_(engine), group_(group) {}

    AudioEngine& engine_;
    EffectGroup group_;
    float volume_ = 1.0f;
};

class AudioEngine {
  public:
    static AudioEngine* getInstance();

    // Headless until the desktop start-up installs another backend; the volumes set so far carry over.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    EffectPlayer& effects() { return effects_; }
    EffectPlayer& secondEffects() { return secondEffects_; }

    void playBackgroundMusic(const std::string& name, bool loop = true);
    void stopBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }
    void setBackgroundMusicVolume(float volume);  // 0 to 1
    float getBackgroundMusicVolume() const { return musicVolume_; }

    std::vector<AudioEvent> takeRecordedEvents() { return backend_->takeRecordedEvents(); }

  private:
    friend class EffectPlayer;
    AudioEngine();

    std::unique_ptr<AudioBackend> backend_;
    EffectPlayer effects_{*this, EffectGroup::Main};
    EffectPlayer secondEffects_{*this, EffectGroup::Second};
    float musicVolume_ = 1.0f;
    unsigned lastEffectId_ = 0;
};

}  // namespace engine
