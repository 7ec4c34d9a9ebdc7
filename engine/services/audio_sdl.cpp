// The backend of the desktop: SDL_mixer, opened on the first request so that a game started without
// sound (or a machine without a device) never pays for it. Files are looked up through the search paths
// and loaded once; a file that is missing is remembered as missing, so it is reported only once.

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/file_utils.h"
#include "engine/core/log.h"
#include "engine/services/audio.h"

namespace engine {

namespace {

// Channels 0..11 belong to the main effect player, 12..15 to the second one.
constexpr int kChannels = 16;
constexpr int kMainChannels = 12;

int groupTag(EffectGroup group) {
    return static_cast<int>(group);
}
int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

// Loads each name once; a name that failed stays null in the cache.
template <class Resource, Resource* (*load)(const char*), void (*release)(Resource*)>
class ResourceCache {
  public:
    ~ResourceCache() {
        for (auto& [name, resource] : resources_) {
            if (resource) release(resource);
        }
    }

    Resource* get(const std::string& name) {
        auto [it, inserted] = resources_.try_emplace(name, nullptr);
        if (inserted) it->second = loadFromSearchPaths(name);
        return it->second;
    }

  private:
    static Resource* loadFromSearchPaths(const std::string& name) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(name);
        Resource* resource = path.empty() ? nullptr : load(path.c_str());
        if (!resource) {
            log("audio: cannot play \"%s\"%s", name.c_str(), path.empty() ? " (no such file)" : "");
        }
        return resource;
    }

    std::unordered_map<std::string, Resource*> resources_;
};

Mix_Chunk* loadChunk(const char* path) {
    return Mix_LoadWAV(path);
}

class SdlAudioBackend : public AudioBackend {
  public:
    ~SdlAudioBackend() override {
        if (state_ != State::Open) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        chunks_.reset();
        music_.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(EffectGroup, const std::string& name) override {
        if (open()) chunks_->get(name);
    }

    bool playEffect(EffectGroup group, const std::string& name, float /*pitch*/, float pan,
                    float gain) override {
        // SDL_mixer has no pitch control; the game only ever asks for the recorded pitch (1.0).
        Mix_Chunk* chunk = open() ? chunks_->get(name) : nullptr;
        if (!chunk) return false;
        int channel = freeChannel(group);
        if (channel < 0 || Mix_PlayChannel(channel, chunk, 0) < 0) return false;
        channelGain_[channel] = gain;
        Mix_Volume(channel, mixerVolume(gain * groupVolume(group)));
        Mix_SetPanning(channel, panLevel(-pan), panLevel(pan));
        return true;
    }

    void setEffectsVolume(EffectGroup group, float volume) override {
        groupVolume(group) = volume;
        if (state_ != State::Open) return;
        auto [first, last] = channelRange(group);
        for (int channel = first; channel <= last; ++channel) {
            Mix_Volume(channel, mixerVolume(channelGain_[channel] * volume));
        }
    }

    void playMusic(const std::string& name, bool loop) override {
        Mix_Music* music = open() ? music_->get(name) : nullptr;
        if (music) Mix_PlayMusic(music, loop ? -1 : 1);
    }

    void stopMusic() override {
        if (state_ == State::Open) Mix_HaltMusic();
    }

    bool isMusicPlaying() const override { return state_ == State::Open && Mix_PlayingMusic() != 0; }

    void setMusicVolume(float volume) override {
        musicVolume_ = volume;
        if (state_ == State::Open) Mix_VolumeMusic(mixerVolume(volume));
    }

  private:
    enum class State { Closed, Open, Failed };

    bool open() {
        if (state_ == State::Closed) state_ = openDevice() ? State::Open : State::Failed;
        return state_ == State::Open;
    }

    bool openDevice() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
            Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            log("audio: no sound device (%s)", SDL_GetError());
            return false;
        }
        Mix_AllocateChannels(kChannels);
        Mix_GroupChannels(0, kMainChannels - 1, groupTag(EffectGroup::Main));
        Mix_GroupChannels(kMainChannels, kChannels - 1, groupTag(EffectGroup::Second));
        Mix_VolumeMusic(mixerVolume(musicVolume_));
        chunks_ = std::make_unique<ChunkCache>();
        music_ = std::make_unique<MusicCache>();
        return true;
    }

    // A free channel of the group, or else the one playing longest: a new effect matters more.
    static int freeChannel(EffectGroup group) {
        int channel = Mix_GroupAvailable(groupTag(group));
        return channel >= 0 ? channel : Mix_GroupOldest(groupTag(group));
    }

    static std::pair<int, int> channelRange(EffectGroup group) {
        return group == EffectGroup::Main ? std::pair{0, kMainChannels - 1}
                                          : std::pair{kMainChannels, kChannels - 1};
    }

    // Loudness of one side for a pan of -1 (far from that side) to 1 (towards it).
    static Uint8 panLevel(float pan) { return static_cast<Uint8>(255 * std::min(1.0f, 1.0f + pan)); }

    float& groupVolume(EffectGroup group) { return groupVolumes_[static_cast<size_t>(group)]; }

    using ChunkCache = ResourceCache<Mix_Chunk, loadChunk, Mix_FreeChunk>;
    using MusicCache = ResourceCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic>;

    State state_ = State::Closed;
    std::unique_ptr<ChunkCache> chunks_;
    std::unique_ptr<MusicCache> music_;
    std::array<float, kChannels> channelGain_{};
    std::array<float, 2> groupVolumes_{1.0f, 1.0f};
    float musicVolume_ = 1.0f;
};

}  // namespace

std::unique_ptr<AudioBackend> createSdlAudioBackend() {
    return std::make_unique<SdlAudioBackend>();
}

}  // namespace engine
