/*
 * Reads emitter settings from JSON and runs the particles frame by frame. Each update first
 * decides whether emission goes on, then adds the births that are due, then ages all particles,
 * and last may remove the emitter from its parent. Births are counted in fractions carried over
 * between frames, so the rate holds at any frame length. Stopping ends only the births; ageing
 * goes on until the particles are gone.
 */
#include "engine/ui/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/ui/json_file.h"

namespace engine {

namespace {

std::optional<Color4B> readColor(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    std::array<float, 4> c{};
    if (it == object.end() || !readNumbers(*it, c)) return std::nullopt;
    // Clamped before the cast, since converting a float outside the byte's range is undefined.
    auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
    return Color4B{channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3])};
}

ParticleSettings readSettings(const std::string& particleFile, const nlohmann::json& json) {
    ParticleSettings s;
    if (const std::string* texture = stringAt(json, "texture"))
        s.textureFile = directoryOf(particleFile) + *texture;
    // The clamp is done in float, before the conversion to int: 1e12 becomes kMaxParticles and -5
    // becomes 0, which later converts to an unsigned capacity without wrapping.
    s.maxParticles = static_cast<int>(std::clamp(numberOr(json, "maxParticles", 100), 0.0f,
                                                 static_cast<float>(ParticleSystem::kMaxParticles)));
    s.duration = numberOr(json, "duration", s.duration);
    s.emissionRate = std::max(numberOr(json, "emissionRate", s.emissionRate), 0.0f);
    s.life = numberOr(json, "life", s.life);
    s.lifeVariance = numberOr(json, "lifeVariance", s.lifeVariance);
    s.speed = numberOr(json, "speed", s.speed);
    s.speedVariance = numberOr(json, "speedVariance", s.speedVariance);
    s.angle = numberOr(json, "angle", s.angle);
    s.angleVariance = numberOr(json, "angleVariance", s.angleVariance);
    s.startColor = readColor(json, "startColor").value_or(s.startColor);
    s.endColor = readColor(json, "endColor").value_or(s.endColor);
    s.startSize = numberOr(json, "startSize", s.startSize);
    s.endSize = numberOr(json, "endSize", s.endSize);
    return s;
}

uint8_t mix(uint8_t a, uint8_t b, float t) {
    // The difference is taken as int, so it may be negative: from 255 to 0 at t = 0.25 gives
    // 191.25, rounded to 191.
    return static_cast<uint8_t>(std::lround(a + (b - a) * t));
}

}  // namespace

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& particleFile) {
    auto json = readJsonFile(particleFile, "particle file");
    if (!json) return nullptr;
    if (!json->is_object()) {
        log("particle file \"%s\": not an object", particleFile.c_str());
        return nullptr;
    }
    return createWithSettings(readSettings(particleFile, *json));
}

RefPtr<ParticleSystem> ParticleSystem::createWithSettings(const ParticleSettings& settings) {
    return makeRef<ParticleSystem>(settings);
}

bool ParticleSystem::init(const ParticleSettings& settings) {
    settings_ = settings;
    if (!settings_.textureFile.empty()) {
        texture_ = TextureCache::getInstance()->addImage(settings_.textureFile);
        if (!texture_) log("particle image \"%s\" missing", settings_.textureFile.c_str());
    }
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// The generator is not seeded again, so a restarted emitter continues its random sequence instead
// of repeating the first run.
void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    emitCounter_ = 0;
    active_ = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::spread(float value, float variance) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // Without variance no random number is drawn, so setting one variance from zero shifts the
    // numbers that the later spreads receive.
    return variance == 0 ? value : value + variance * unit(random_);
}

void ParticleSystem::emit() {
    Particle p;
    p.life = spread(settings_.life, settings_.lifeVariance);
    // A variance larger than the life can give zero or less. Such a particle is dropped here,
    // which also keeps age() from dividing by zero.
    if (p.life <= 0) return;
    float angle = degreesToRadians(spread(settings_.angle, settings_.angleVariance));
    float speed = spread(settings_.speed, settings_.speedVariance);
    Size size = getContentSize();
    p.position = {getAnchorPoint().x * size.width, getAnchorPoint().y * size.height};
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.color = settings_.startColor;
    p.size = settings_.startSize;
    particles_.push_back(p);
}

void ParticleSystem::age(float dt) {
    std::erase_if(particles_, [dt](Particle& p) { return (p.age += dt) >= p.life; });
    const ParticleSettings& s = settings_;
    for (Particle& p : particles_) {
        // Particles that reached their life were erased above, so t stays below 1 and the end
        // colour and size are approached but not passed.
        float t = p.age / p.life;
        p.position = p.position + p.velocity * dt;
        p.color = {mix(s.startColor.r, s.endColor.r, t), mix(s.startColor.g, s.endColor.g, t),
                   mix(s.startColor.b, s.endColor.b, t), mix(s.startColor.a, s.endColor.a, t)};
        p.size = s.startSize + (s.endSize - s.startSize) * t;
    }
}

void ParticleSystem::update(float dt) {
    elapsed_ += dt;
    // Tested before the births, so the frame that reaches the duration emits nothing, and a
    // duration of 0 never emits. A negative duration has no end.
    if (active_ && settings_.duration >= 0 && elapsed_ >= settings_.duration) active_ = false;
    const size_t capacity = static_cast<size_t>(settings_.maxParticles);
    // While the emitter is full the counter stands still, so no births pile up for the moment when
    // room appears.
    if (active_ && particles_.size() < capacity) {
        // At 20 a second and frames of 0.03 s the counter reads 0.6, then 1.2: one birth, and 0.2
        // is carried on. If 5 are due with room for 2, the other 3 stay in the counter.
        emitCounter_ += settings_.emissionRate * dt;
        // Counted against the room left, not against the births that took: a particle with no life to
        // live is never born, and at a huge rate the counter is too large to count down by one.
        const float births =
            std::min(std::floor(emitCounter_), static_cast<float>(capacity - particles_.size()));
        for (int i = 0; i < births; ++i) emit();
        emitCounter_ -= births;
    }
    // Particles born in this frame already take their first step.
    age(dt);
    // Last: removing itself may destroy the emitter.
    if (autoRemove_ && !active_ && particles_.empty() && getParent()) removeFromParent();
}

}  // namespace engine
