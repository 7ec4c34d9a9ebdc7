/*
 * Checks the helpers that build frame animations, place sprites and particle effects, and time a
 * button's looping animation. Frames and images are made by the tests themselves, and time moves
 * only through advance(), so waits can be checked to the frame. The animation tests register
 * numbered frames first and then read the order back through texture names. The button tests add a
 * dialog that runs a timeline and a button that holds the wait before the loop.
 */
#include "common/effects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/sprite_frame.h"
#include "tests/engine/ui/ui_test_support.h"

namespace common {
namespace {

class EffectsTest : public engine::test::UiTest {
  protected:
    // The frame cache is a singleton, so frames left in it would reach the next test and could
    // hide a missing one.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        UiTest::TearDown();
    }

    // Frames "<prefix>1.png" .. "<prefix><count>.png" in the frame cache, each of its own texture.
    void addFrames(const std::string& prefix, int count) {
        for (int i = 1; i <= count; ++i) {
            const std::string name = prefix + std::to_string(i) + ".png";
            // The texture carries the frame's own name, which is what lets frameNames() tell the
            // frames of an animation apart.
            engine::RefPtr<engine::Texture> texture =
                engine::Texture::createFromPixels(name, 1, 1, {0, 0, 0, 255});
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(texture),
                                                                    name);
        }
    }

    static std::vector<std::string> frameNames(const engine::Animation* animation) {
        std::vector<std::string> names;
        for (const auto& frame : animation->getFrames()) names.push_back(frame->getTexture()->getName());
        return names;
    }
};

TEST_F(EffectsTest, AnimationsAreRegisteredUnderTheirName) {
    addFrames("Jellyfish", 3);
    engine::Animation* animation = justAddAnimation("Jellyfish", 3, 0.1f, "jellyfish");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(engine::AnimationCache::getInstance()->getAnimation("jellyfish"), animation);
    EXPECT_EQ(frameNames(animation),
              (std::vector<std::string>{"Jellyfish1.png", "Jellyfish2.png", "Jellyfish3.png"}));
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
    EXPECT_EQ(animation->getLoops(), 1u);
}

// The way back leaves out both the last and the first frame, so a repeated run shows neither of
// them twice in a row. Four frames give 1 2 3 4 3 2, which is 2 * 4 - 2 = 6; one or two frames
// have nothing between the ends and stay as they are.
TEST_F(EffectsTest, ForwardAndReverseDoesNotDoubleTheEnds) {
    addFrames("fishes", 4);
    struct Case {
        int count;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {1, {"fishes1.png"}},
        {2, {"fishes1.png", "fishes2.png"}},
        {3, {"fishes1.png", "fishes2.png", "fishes3.png", "fishes2.png"}},
        {4, {"fishes1.png", "fishes2.png", "fishes3.png", "fishes4.png", "fishes3.png", "fishes2.png"}},
    };
    for (const Case& c : cases) {
        engine::Animation* animation = addForwardAndReverseAnimation("fishes", c.count, 0.2f, "fishes");
        ASSERT_NE(animation, nullptr);
        EXPECT_EQ(frameNames(animation), c.frames) << "count " << c.count;
    }
}

TEST_F(EffectsTest, MissingFramesAreLeftOut) {
    addFrames("fishes", 2);
    // Asks for three frames where only two exist: the animation is still made, with the frames
    // that were found.
    engine::Animation* animation = justAddAnimation("fishes", 3, 0.2f, "fishes");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(frameNames(animation), (std::vector<std::string>{"fishes1.png", "fishes2.png"}));
}

TEST_F(EffectsTest, SpritePlacedByPoint) {
    writeImage("images/coin.png", 20, 10);
    engine::Sprite* sprite = addChildByPoint(scene_, "images/coin.png", {100, 50}, {0, 1});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), scene_);
    EXPECT_EQ(sprite->getPosition().x, 100);
    EXPECT_EQ(sprite->getPosition().y, 50);
    EXPECT_EQ(sprite->getAnchorPoint().x, 0);
    EXPECT_EQ(sprite->getAnchorPoint().y, 1);

    EXPECT_EQ(addChildByPoint(scene_, "images/missing.png", {0, 0}, {0.5f, 0.5f}), nullptr);
    EXPECT_EQ(addChildByPoint(nullptr, "images/coin.png", {0, 0}, {0.5f, 0.5f}), nullptr);
    // Neither failed call may leave a child behind, so the coin is still the only one.
    EXPECT_EQ(scene_->getChildren().size(), 1u);
}

TEST_F(EffectsTest, ParticleEffectRemovesItselfWhenFinished) {
    writeImage("particle/star.png", 4, 4);
    writeFile("particle/burst.plist",
              R"({"texture": "star.png", "duration": 0.2, "emissionRate": 50, "life": 0.3})");
    // This reference keeps the effect alive after it has left the scene, so its parent can still
    // be read at the end.
    engine::RefPtr<engine::ParticleSystem> effect =
        addParticleEffect(scene_, "particle/burst.plist", {640, 360}, {0.5f, 0.5f});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), scene_);
    EXPECT_EQ(effect->getPosition().x, 640);
    advance(0.1);
    EXPECT_GT(effect->getParticleCount(), 0u);
    // Emission ends after 0.2 s and the last particles live 0.3 s more, so at 1.1 s in all the
    // effect is long finished.
    advance(1.0);
    EXPECT_EQ(effect->getParent(), nullptr);
}

class ButtonAniTest : public EffectsTest {
  protected:
    void SetUp() override {
        EffectsTest::SetUp();
        auto data = std::make_shared<engine::TimelineData>();
        data->duration = 200;
        timeline_ = engine::ActionTimeline::create(data);
        ASSERT_NE(timeline_, nullptr);
        scene_->addChild(dialog_);
        // The timeline needs a node that runs it, otherwise advance() would not step it.
        dialog_->runAction(timeline_);
        dialog_->addChild(button_);
    }

    engine::RefPtr<engine::Node> dialog_ = engine::Node::create();
    engine::RefPtr<engine::Node> button_ = engine::Node::create();
    engine::RefPtr<engine::ActionTimeline> timeline_;
};

// The wait is 65 frames at 60 frames a second. After 64 frames nothing plays yet; two more bring
// it to 66, past the start, and the loop runs from 65 to 125.
TEST_F(ButtonAniTest, LoopStartsWhenTheOpeningFramesHavePassed) {
    showButtonAni(button_, timeline_, 65, 125);
    advance(64 / 60.0);
    EXPECT_FALSE(timeline_->isPlaying());
    advance(2 / 60.0);
    EXPECT_TRUE(timeline_->isPlaying());
    EXPECT_TRUE(timeline_->isLooping());
    EXPECT_EQ(timeline_->getStartFrame(), 65);
    EXPECT_EQ(timeline_->getEndFrame(), 125);
}

// Half a second is 30 frames, well inside the wait of 65, so the stop has to cancel the pending
// start and not just a running loop.
TEST_F(ButtonAniTest, StoppedBeforeTheWaitEndsNeverPlays) {
    showButtonAni(button_, timeline_, 65, 140);
    advance(0.5);
    stopButtonAni(button_);
    advance(2.0);
    EXPECT_FALSE(timeline_->isPlaying());
    EXPECT_EQ(button_->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace common
