/*
 * Plays short animations on a sprite and checks which frame it shows as simulated time passes. The
 * fixture gives each frame a texture of its own, and the timed tests run an Animate action on the
 * sprite, advance the clock and ask shownFrame() which texture is up. The last test needs no
 * clock: it covers lookup by name and what happens to missing frames and animations.
 */
#include "engine/ui/animation.h"

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

class AnimateTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            texture_.push_back(Texture::createFromPixels("frame" + std::to_string(i), 1, 1, {0, 0, 0, 255}));
            frames_.push_back(SpriteFrame::create(texture_.back()));
        }
        RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(original_));
        sprite_ = sprite.get();
        // The scene's hold keeps the sprite alive once the local RefPtr is gone, which is why
        // sprite_ can be a plain pointer.
        scene_->addChild(sprite_);
    }

    // The index of the animation frame the sprite shows; -1 for its own frame.
    int shownFrame() const {
        // The textures all have the same pixels, so only their identity tells the frames apart.
        Texture* shown = sprite_->getTexture();
        for (size_t i = 0; i < texture_.size(); ++i) {
            if (texture_[i].get() == shown) return static_cast<int>(i);
        }
        return -1;
    }

    RefPtr<Texture> original_ = Texture::createFromPixels("original", 1, 1, {0, 0, 0, 255});
    std::vector<RefPtr<Texture>> texture_;
    std::vector<RefPtr<SpriteFrame>> frames_;
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, StepsThroughTheFramesAndEndsExactlyOnTheLast) {
    RefPtr<Animation> animation = Animation::create(frames_, 0.2f);  // 0.6 s
    sprite_->runAction(Animate::create(animation));
    // This single frame puts the later samples 1/60 s past the changes at 0.2 s and 0.4 s, clear
    // of rounding at the boundary.
    advance(1.0 / 60);
    EXPECT_EQ(shownFrame(), 0);
    advance(0.2);
    EXPECT_EQ(shownFrame(), 1);
    advance(0.2);
    EXPECT_EQ(shownFrame(), 2);
    advance(1.0);
    EXPECT_EQ(shownFrame(), 2);
    EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsRunTheFramesOverAgainAndCanRestoreTheOriginalFrame) {
    RefPtr<Animation> animation = Animation::create(frames_, 0.1f, 2);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    animation->setRestoreOriginalFrame(true);
    sprite_->runAction(Animate::create(animation));
    // A loop is 3 x 0.1 = 0.3 s long, so 0.35 s lies 0.05 s into the second one.
    advance(0.35);
    EXPECT_EQ(shownFrame(), 0) << "the second loop's first frame";
    advance(0.5);
    EXPECT_EQ(shownFrame(), -1);
}

TEST_F(AnimateTest, RegisteredAnimationsAreFoundByName) {
    AnimationCache* cache = AnimationCache::getInstance();
    RefPtr<Animation> animation = Animation::create({frames_[0], nullptr, frames_[1]}, 0.1f);
    EXPECT_EQ(animation->getFrames().size(), 2u) << "a missing frame leaves no hole";
    cache->addAnimation(animation, "fishes");
    EXPECT_EQ(cache->getAnimation("fishes"), animation.get());
    cache->removeAnimation("fishes");
    EXPECT_EQ(cache->getAnimation("fishes"), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::test
