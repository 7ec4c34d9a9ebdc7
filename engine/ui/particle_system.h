#pragma once
// A particle emitter: particles are born at the emitter's anchor at a steady rate, fly in a straight
// line, change colour and size over their life and die. The particles live in the emitter's own
// space (they move with it). The spread of angle, speed and life comes from the emitter's own
// generator, seeded the same every run, so the game's random sequence is not touched and a run can
// be repeated exactly.
//
// Particle file (".plist", JSON of ours; every key but "texture" optional):
//   {"texture": "star.png",          taken relative to the file's directory
//    "maxParticles": 100,             at most kMaxParticles
//    "duration": -1,                  seconds of emission; -1 emits for ever
//    "emissionRate": 20,              particles per second
//    "life": 1, "lifeVariance": 0,    seconds
//    "speed": 100, "speedVariance": 0,
//    "angle": 90, "angleVariance": 0, degrees anticlockwise from the right: 90 is up
//    "startColor": [r, g, b, a], "endColor": [r, g, b, a],     0..255
//    "startSize": 10, "endSize": 10}

#include <random>
#include <string>
#include <vector>

#include "engine/core/draw_visitor.h"
#include "engine/core/node.h"
#include "engine/ui/texture.h"

namespace engine {

struct Particle {
    Vec2 position;  // in the emitter's space, from its anchor
    Vec2 velocity;
    float age = 0;
    float life = 0;
    Color4B color;
    float size = 0;
};

struct ParticleSettings {
    std::string textureFile;
    int maxParticles = 100;
    float duration = -1;
    float emissionRate = 10;
    float life = 1, lifeVariance = 0;
    float speed = 100, speedVariance = 0;
    float angle = 90, angleVariance = 0;
    Color4B startColor{255, 255, 255, 255};
    Color4B endColor{255, 255, 255, 0};
    float startSize = 10, endSize = 10;
};

class ParticleSystem : public Node {
  public:
    static constexpr int kMaxParticles = 10000;

    // Null, with a log line, when the file is missing or malformed.
    static RefPtr<ParticleSystem> create(const std::string& particleFile);
    static RefPtr<ParticleSystem> createWithSettings(const ParticleSettings& settings);
    bool init(const ParticleSettings& settings);

    const ParticleSettings& getSettings() const { return settings_; }
    Texture* getTexture() const { return texture_.get(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    size_t getParticleCount() const { return particles_.size(); }
    float getDuration() const { return settings_.duration; }
    void setDuration(float seconds) { settings_.duration = seconds; }

    // Whether it still emits.
    bool isActive() const { return active_; }
    // No new particles; the living ones fly out their lives.
    void stopSystem() { active_ = false; }
    // Starts emitting again from the beginning, without particles.
    void resetSystem();
    // Once it emits no more and every particle has died, it removes itself from its parent.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void onEnter() override;
    void update(float dt) override;
    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Node::init;

    void emit();
    void age(float dt);
    float spread(float value, float variance);

    ParticleSettings settings_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
