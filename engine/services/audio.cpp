/*
 * Forwards each sound request to the single backend the engine owns, clamping volumes, gain and
 * pan on the way; pitch goes through as given. Both effect players reach that backend through
 * their engine, so a swap takes effect for both at once. The volumes are also remembered on this
 * side, because a new backend has to be told them.
 */
#include "engine/services/audio.h"

#include <algorithm>

namespace engine {

namespace {
float clampUnit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

const char* toString(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::PreloadEffect:
            return "preload_effect";
        case AudioEvent::Kind::PlayEffect:
            return "play_effect";
        case AudioEvent::Kind::SetEffectsVolume:
            return "effects_volume";
        case AudioEvent::Kind::PlayMusic:
            return "play_music";
        case AudioEvent::Kind::StopMusic:
            return "stop_music";
        case AudioEvent::Kind::SetMusicVolume:
            return "music_volume";
    }
    return "unknown";
}

void EffectPlayer::preload(const std::string& name) {
    engine_.backend_->preloadEffect(group_, name);
}

unsigned EffectPlayer::play(const std::string& name, float pitch, float pan, float gain) {
    bool started =
        engine_.backend_->playEffect(group_, name, pitch, std::clamp(pan, -1.0f, 1.0f), clampUnit(gain));
    // Both players draw ids from one counter. It is incremented before use, so the first sound
    // gets 1, and a refused play uses up no id.
    return started ? ++engine_.lastEffectId_ : 0;
}

void EffectPlayer::setVolume(float volume) {
    volume_ = clampUnit(volume);
    engine_.backend_->setEffectsVolume(group_, volume_);
}

AudioEngine* AudioEngine::getInstance() {
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() : backend_(createHeadlessAudioBackend()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Ignoring null keeps backend_ set at all times; the other methods use it unchecked.
    if (!backend) return;
    backend_ = std::move(backend);
    // Only volumes are replayed: music started on the old backend is not started again on the new
    // one.
    for (EffectPlayer* player : {&effects_, &secondEffects_})
        backend_->setEffectsVolume(player->group_, player->volume_);
    backend_->setMusicVolume(musicVolume_);
}

void AudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    backend_->playMusic(name, loop);
}

void AudioEngine::stopBackgroundMusic() {
    backend_->stopMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampUnit(volume);
    backend_->setMusicVolume(musicVolume_);
}

}  // namespace engine
