/*
 * Runs particle emitters against the simulated clock and checks the birth, ageing and death of
 * their particles and the removal of the emitter itself. Most tests get an emitter from
 * addEmitter(), which writes a description, loads it and puts the result in the scene. An emitter
 * with automatic removal leaves its parent only when it has stopped emitting and its last particle
 * has died, so the tests look at activity, particle count and parent separately.
 */
#include "engine/ui/particle_system.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

class ParticleSystemTest : public UiTest {
  protected:
    // An emitter of 10 particles a second, each living 0.25 s, added to the scene (and held here, so
    // that the test can look at it after it removed itself).
    RefPtr<ParticleSystem> addEmitter(float duration, bool autoRemove) {
        // Each call writes the same path. An emitter made earlier keeps the settings it was loaded
        // with. A duration of -1 emits without end.
        writeFile("particle/spark.plist", R"({"texture": "spark.png", "duration": )" +
                                              std::to_string(duration) +
                                              R"(, "emissionRate": 10, "life": 0.25, "speed": 60, "angle": 90,
                                               "startColor": [255, 0, 0, 255], "endColor": [255, 0, 0, 0],
                                               "startSize": 8, "endSize": 0})");
        RefPtr<ParticleSystem> emitter = ParticleSystem::create("particle/spark.plist");
        // ASSERT_NE cannot be used here, because it returns without a value.
        EXPECT_NE(emitter, nullptr);
        emitter->setAutoRemoveOnFinish(autoRemove);
        scene_->addChild(emitter);
        return emitter;
    }
};

TEST_F(ParticleSystemTest, ParticlesFlyFadeAndDie) {
    writeImage("particle/spark.png", 8, 8);
    RefPtr<ParticleSystem> emitter = addEmitter(-1, false);
    EXPECT_EQ(emitter->getTexture()->getName(), "particle/spark.png");
    advance(0.1);
    ASSERT_EQ(emitter->getParticleCount(), 1u);
    // This refers into the emitter's own list, so it is read before time moves on and the particle
    // dies.
    const Particle& p = emitter->getParticles().front();
    // An angle of 90 is straight up, so y grows while x stays near 0.
    EXPECT_GT(p.position.y, 0);
    EXPECT_NEAR(p.position.x, 0, 1e-3);
    EXPECT_LT(p.color.a, 255);
    EXPECT_LT(p.size, 8);
    advance(2);
    EXPECT_EQ(emitter->getParticleCount(), 3u) << "10 a second living 0.25 s: two or three at a time";
}

TEST_F(ParticleSystemTest, RemovesItselfOnceItsDurationHasPassedAndItsParticlesDied) {
    RefPtr<ParticleSystem> emitter = addEmitter(0.5f, true);
    advance(0.45);
    EXPECT_TRUE(emitter->isActive());
    advance(0.1);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_GT(emitter->getParticleCount(), 0u);
    EXPECT_EQ(emitter->getParent(), scene_) << "living particles keep it";
    // Emission ends at 0.5 s and a particle lives 0.25 s, so the last one is gone by about 0.75 s.
    // The clock is now at 0.8 s.
    advance(0.25);
    EXPECT_EQ(emitter->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, StaysWithoutAutoRemovalOrWhileEmittingForEver) {
    RefPtr<ParticleSystem> kept = addEmitter(0.5f, false);
    RefPtr<ParticleSystem> forever = addEmitter(-1, true);
    advance(3);
    EXPECT_EQ(kept->getParent(), scene_);
    EXPECT_EQ(kept->getParticleCount(), 0u);
    EXPECT_EQ(forever->getParent(), scene_);
    forever->stopSystem();
    // This is longer than the 0.25 s that the last particle can still live.
    advance(0.3);
    EXPECT_EQ(forever->getParent(), nullptr) << "a stopped system finishes too";
}

TEST_F(ParticleSystemTest, ParticlesWithoutLifeAreNeverBornWhateverTheRate) {
    ParticleSettings settings;
    settings.life = 0;
    // In 0.1 s this rate would ask for 1e29 particles, so the emitter must not try to make them
    // one by one.
    settings.emissionRate = 1e30f;
    RefPtr<ParticleSystem> emitter = ParticleSystem::createWithSettings(settings);
    scene_->addChild(emitter);
    advance(0.1);
    EXPECT_EQ(emitter->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AMissingOrMalformedFileMakesNoEmitter) {
    EXPECT_EQ(ParticleSystem::create("particle/absent.plist"), nullptr);
    writeFile("bad.plist", "{\"texture\": ");
    EXPECT_EQ(ParticleSystem::create("bad.plist"), nullptr);
    // This is well-formed JSON, but a list where an object is needed.
    writeFile("list.plist", "[1, 2]");
    EXPECT_EQ(ParticleSystem::create("list.plist"), nullptr);
}

}  // namespace
}  // namespace engine::test
