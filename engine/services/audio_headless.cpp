// The backend of tests and tools: nothing is heard, every request is written down in order, and the
// music keeps the state a real player would have so that "is it playing?" answers truthfully.

#include <array>
#include <utility>

#include "engine/services/audio.h"

namespace engine {

namespace {

// Volumes are stored here only to fill in the volume field of later play events.
class HeadlessAudioBackend : public AudioBackend {
  public:
    void preloadEffect(EffectGroup group, const std::string& name) override {
        record({.kind = AudioEvent::Kind::PreloadEffect, .group = group, .name = name});
    }

    bool playEffect(EffectGroup group, const std::string& name, float pitch, float pan, float gain) override {
        // The recorded volume is the product: a gain of 0.5 in a group set to 0.4 is written down
        // as 0.2.
        record({.kind = AudioEvent::Kind::PlayEffect,
                .group = group,
                .name = name,
                .volume = gain * groupVolume(group),
                .pitch = pitch,
                .pan = pan});
        // Reporting success makes EffectPlayer::play hand out a fresh id for every request,
        // whether or not a file of that name exists.
        return true;
    }

    void setEffectsVolume(EffectGroup group, float volume) override {
        groupVolume(group) = volume;
        record({.kind = AudioEvent::Kind::SetEffectsVolume, .group = group, .volume = volume});
    }

    void playMusic(const std::string& name, bool loop) override {
        // Nothing here has a length, so even a piece requested without looping counts as playing
        // until stopMusic().
        musicPlaying_ = true;
        record({.kind = AudioEvent::Kind::PlayMusic, .name = name, .volume = musicVolume_, .loop = loop});
    }

    void stopMusic() override {
        musicPlaying_ = false;
        record({.kind = AudioEvent::Kind::StopMusic});
    }

    bool isMusicPlaying() const override { return musicPlaying_; }

    void setMusicVolume(float volume) override {
        musicVolume_ = volume;
        record({.kind = AudioEvent::Kind::SetMusicVolume, .volume = volume});
    }

    // Hands the list over and leaves an empty one behind, so each event is returned once.
    std::vector<AudioEvent> takeRecordedEvents() override { return std::exchange(events_, {}); }

  private:
    void record(AudioEvent event) { events_.push_back(std::move(event)); }
    // Returns a reference because setEffectsVolume assigns through it. The enum value is the
    // index, so a new EffectGroup needs a new slot in groupVolumes_.
    float& groupVolume(EffectGroup group) { return groupVolumes_[static_cast<size_t>(group)]; }

    std::vector<AudioEvent> events_;
    // Must match the starting volumes in EffectPlayer and AudioEngine: the engine's constructor
    // sends none to its first backend.
    std::array<float, 2> groupVolumes_{1.0f, 1.0f};
    float musicVolume_ = 1.0f;
    bool musicPlaying_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> createHeadlessAudioBackend() {
    return std::make_unique<HeadlessAudioBackend>();
}

}  // namespace engine
