/*
 * Plays skeleton animations from small descriptions written by the tests and checks timing,
 * loading and poses. One fixture records completions as animation name and frame number, which
 * pins the moment of each callback to a single frame of the simulated clock. The pose fixture
 * builds on it with a two-bone arm whose image positions can be worked out by hand. Descriptions
 * go through a shared cache keyed by file names, so it is emptied before a test or a loop round
 * reuses a path.
 */
#include "engine/ui/skeleton_animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>

#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

class SkeletonAnimationTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        SkeletonDataCache::getInstance()->removeAll();
        // The description has no bones or slots, only three lengths to play: 1.5 s, 0.5 s, and
        // "idle", which gives none and lasts 1 s.
        writeFile(
            "skeleton/you_win/you_win.json",
            R"({"animations": {"animation": {"duration": 1.5}, "idle": {}, "blink": {"duration": 0.5}}})");
    }

    // An animation node in the scene that records the frame of every completion.
    SkeletonAnimation* addSkeleton() {
        RefPtr<SkeletonAnimation> skeleton =
            SkeletonAnimation::create("skeleton/you_win/you_win.json", "skeleton/you_win/you_win.atlas");
        // The atlas named above is never written. That is no error here, as no slot asks for a
        // region.
        EXPECT_NE(skeleton, nullptr);
        skeleton->setCompleteListener([this](const TrackEntry& entry) {
            // Skeletons made by one test share this list, so its order is the order of completion
            // across all of them.
            completions_.push_back(entry.animation + "@" + std::to_string(frame()));
        });
        scene_->addChild(skeleton);
        return skeleton.get();
    }
    static long frame() { return static_cast<long>(Director::getInstance()->getTotalFrames()); }

    std::vector<std::string> completions_;
};

TEST_F(SkeletonAnimationTest, AnUnloopedAnimationCompletesOnceAtItsEnd) {
    SkeletonAnimation* skeleton = addSkeleton();
    ASSERT_TRUE(skeleton->setAnimation(0, "animation", false));
    advance(5);
    // The count starts at 0, so the 90th frame is number 89. The remaining 3.5 s add nothing, and
    // the finished animation stays the current one.
    EXPECT_EQ(completions_, (std::vector<std::string>{"animation@89"})) << "1.5 s is the 90th frame";
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "animation");
}

TEST_F(SkeletonAnimationTest, ALoopedAnimationCompletesAtTheEndOfEveryLoop) {
    SkeletonAnimation* skeleton = addSkeleton();
    skeleton->setAnimation(0, "idle", true);  // no duration given: 1 s
    advance(3.5);
    EXPECT_EQ(completions_, (std::vector<std::string>{"idle@59", "idle@119", "idle@179"}));
}

TEST_F(SkeletonAnimationTest, AQueuedAnimationFollowsTheOneBeforeIt) {
    SkeletonAnimation* skeleton = addSkeleton();
    skeleton->setAnimation(0, "blink", false);
    // Given no delay, the entry waits for "blink" to complete at 0.5 s, on frame 29. The first
    // loop of "idle" then ends 60 frames later, on frame 89.
    skeleton->addAnimation(0, "idle", true);
    advance(0.25);
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "blink");
    advance(0.5);
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "idle");
    advance(1);
    EXPECT_EQ(completions_, (std::vector<std::string>{"blink@29", "idle@89"}));
}

TEST_F(SkeletonAnimationTest, ADelayCountsFromTheStartOfTheEntryBefore) {
    SkeletonAnimation* early = addSkeleton();
    early->setAnimation(0, "idle", true);
    // "blink" starts at 0.25 s and ends at 0.75 s, which is frame 44. "idle" is cut off before its
    // first second is over and so never completes.
    early->addAnimation(0, "blink", false, 0.25f);  // cuts into the first loop
    SkeletonAnimation* late = addSkeleton();
    // Nothing is playing, so the delay counts from now: "blink" runs from 0.5 s to 1.0 s and
    // completes on frame 59.
    late->addAnimation(0, "blink", false, 0.5f);  // an empty track waits first
    advance(0.3);
    EXPECT_EQ(early->getCurrentAnimationName(), "blink");
    advance(1);
    EXPECT_EQ(completions_, (std::vector<std::string>{"blink@44", "blink@59"}));
}

TEST_F(SkeletonAnimationTest, AListenerMaySetTheNextAnimation) {
    SkeletonAnimation* skeleton = addSkeleton();
    skeleton->setAnimation(0, "blink", false);
    // This replaces the recording listener. It changes the track from within the callback, and
    // reads the entry before doing so, not after.
    skeleton->setCompleteListener([skeleton](const TrackEntry& entry) {
        if (entry.animation == "blink") skeleton->setAnimation(0, "animation", true);
    });
    advance(1);
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "animation");
    // "blink" ends at 0.5 s, so the new animation has run for the other half second. The tolerance
    // is a little more than one frame.
    EXPECT_NEAR(skeleton->getCurrent()->time, 0.5, 0.02);
}

TEST_F(SkeletonAnimationTest, DataIsReadOncePerFilePair) {
    auto first =
        SkeletonDataCache::getInstance()->getSkeletonData("skeleton/you_win/you_win.json", "a.atlas");
    ASSERT_NE(first, nullptr);
    // The description holds no name; this one matches its file name without the extension.
    EXPECT_EQ(first->name, "you_win");
    // With the file gone, only the cache can still answer. The same pair gives the same object,
    // while another atlas name makes a new key, which needs the file again and fails.
    std::filesystem::remove(content_.file("skeleton/you_win/you_win.json"));
    EXPECT_EQ(SkeletonDataCache::getInstance()->getSkeletonData("skeleton/you_win/you_win.json", "a.atlas"),
              first);
    EXPECT_EQ(SkeletonDataCache::getInstance()->getSkeletonData("skeleton/you_win/you_win.json", "b.atlas"),
              nullptr);
}

TEST_F(SkeletonAnimationTest, AMissingOrMalformedDescriptionMakesNoSkeleton) {
    EXPECT_EQ(SkeletonAnimation::create("skeleton/absent.json", "skeleton/absent.atlas"), nullptr);
    // Each entry breaks one kind of rule. Among them: the animations must be present and be
    // objects, durations and key times must not be negative, a parent must be listed before its
    // child, bone names must be unique, numbers must be finite, key times must not go backwards,
    // and a key list must not be empty. Slots and keys may only name things that exist, and
    // opacity belongs to slots, not bones.
    const char* descriptions[] = {
        "{",
        R"({"bones": []})",
        R"({"animations": {"animation": 1.5}})",
        R"({"animations": {"animation": {"duration": -1}}})",
        R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}], "animations": {}})",
        R"({"bones": [{"name": "root"}, {"name": "root"}], "animations": {}})",
        R"({"bones": [{"name": "root", "x": 1e999}], "animations": {}})",
        R"({"slots": [{"name": "hand", "bone": "wrist"}], "animations": {}})",
        R"({"slots": [{"name": "hand", "region": "glove"}], "animations": {}})",
        R"({"animations": {"wave": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
        R"({"animations": {"wave": {"bones": {"root": {"rotate": [{"time": -1}]}}}}})",
        R"({"animations": {"wave": {"bones": {"root": {"rotate": []}}}}})",
        R"({"animations": {"wave": {"bones": {"root": {"rotate": [{"curve": "bouncy"}]}}}}})",
        R"({"animations": {"wave": {"bones": {"root": {"opacity": [{"value": 0}]}}}}})",
        R"({"animations": {"wave": {"bones": {"elbow": {"rotate": [{"value": 0}]}}}}})",
        R"({"animations": {"wave": {"slots": {"hand": {"opacity": [{"value": 0}]}}}}})",
    };
    for (const char* description : descriptions) {
        writeFile("bad.json", description);
        // Every round writes the same path, so data cached from one description must not answer
        // for the next.
        SkeletonDataCache::getInstance()->removeAll();
        EXPECT_EQ(SkeletonAnimation::create("bad.json", "bad.atlas"), nullptr) << description;
    }
}

TEST_F(SkeletonAnimationTest, AnAtlasThatCannotBeUsedMakesNoSkeletonThatNeedsIt) {
    writeImage("arm/arm.png", 64, 32);
    // The picture is 64 x 32. A region needs four numbers, must lie within the picture (60 + 8 =
    // 68 is too far right) and must have a width.
    const char* atlases[] = {
        nullptr,  // no atlas file at all
        "[]",
        R"({"texture": "arm.png", "regions": {"hand": [0, 0, 8]}})",
        R"({"texture": "arm.png", "regions": {"hand": [60, 0, 8, 8]}})",
        R"({"texture": "arm.png", "regions": {"hand": [0, 0, 0, 8]}})",
    };
    for (const char* atlas : atlases) {
        // This clears away the last round's atlas, so that the nullptr entry really runs without
        // one. Removing a file that is not there is no error.
        std::filesystem::remove(content_.file("arm/arm.atlas"));
        if (atlas) writeFile("arm/arm.atlas", atlas);
        writeFile("arm/arm.json", R"({"slots": [{"name": "hand", "region": "hand"}], "animations": {}})");
        SkeletonDataCache::getInstance()->removeAll();
        EXPECT_EQ(SkeletonAnimation::create("arm/arm.json", "arm/arm.atlas"), nullptr)
            << (atlas ? atlas : "none");
    }
}

TEST_F(SkeletonAnimationTest, ASkeletonWhosePictureIsMissingPlaysAndShowsNothing) {
    // The atlas itself is sound and has the region; only the picture it names is absent. That is
    // tolerated, unlike a missing atlas.
    writeFile("arm/arm.atlas", R"({"texture": "absent.png", "regions": {"hand": [0, 0, 8, 8]}})");
    writeFile("arm/arm.json",
              R"({"slots": [{"name": "hand", "region": "hand"}], "animations": {"wave": {}}})");
    RefPtr<SkeletonAnimation> skeleton = SkeletonAnimation::create("arm/arm.json", "arm/arm.atlas");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_TRUE(skeleton->setAnimation(0, "wave", true));
    EXPECT_TRUE(skeleton->getPosedImages().empty());
}

// An arm of two bones: the upper arm turns at the shoulder, the forearm hangs 50 further on and
// carries the hand's image; "wave" turns the shoulder and fades the hand, "hop" lifts in steps.
class SkeletonPoseTest : public SkeletonAnimationTest {
  protected:
    void SetUp() override {
        // The base empties the cache, and this has to come before the files below are loaded,
        // since other tests use the same arm paths.
        SkeletonAnimationTest::SetUp();
        writeImage("arm/arm.png", 64, 32);
        writeFile(
            "arm/arm.atlas",
            R"({"texture": "arm.png", "regions": {"hand": [0, 0, 20, 10], "sleeve": [20, 0, 40, 30]}})");
        writeFile("arm/arm.json", R"({
            "bones": [{"name": "root"}, {"name": "shoulder", "parent": "root", "x": 100},
                      {"name": "forearm", "parent": "shoulder", "x": 50, "scaleX": 2}],
            "slots": [{"name": "sleeve", "bone": "shoulder", "region": "sleeve"},
                      {"name": "hand", "bone": "forearm", "region": "hand", "x": 5, "opacity": 200}],
            "animations": {
                "wave": {"bones": {"shoulder": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]}},
                         "slots": {"hand": {"opacity": [{"time": 0, "value": 255}, {"time": 2, "value": 0}]}}},
                "hop": {"duration": 1, "bones": {"root": {"translate": [
                    {"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 0, "y": 40}]}}}}})");
        skeleton_ = SkeletonAnimation::create("arm/arm.json", "arm/arm.atlas");
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use
        // skeleton_ unchecked.
        ASSERT_NE(skeleton_, nullptr);
        scene_->addChild(skeleton_);
    }
    // Where the hand image's centre lies in the node's space.
    Vec3 hand() const {
        for (const auto& image : skeleton_->getPosedImages())
            if (image.slot->name == "hand") return image.transform.transformPoint({0, 0, 0});
        // A fatal assertion cannot be used in a function that returns a value, so this records the
        // failure and the caller goes on with a zero point.
        ADD_FAILURE() << "the hand is not drawn";
        return {};
    }
    // Returns nullptr when the slot is not drawn. The pointer leads into the skeleton's own list,
    // so use it before time advances again.
    const SkeletonAnimation::PosedImage* posed(const std::string& slot) const {
        for (const auto& image : skeleton_->getPosedImages())
            if (image.slot->name == slot) return &image;
        return nullptr;
    }

    RefPtr<SkeletonAnimation> skeleton_;
};

TEST_F(SkeletonPoseTest, TheSetupPoseHangsEachImageOnItsBoneInDrawOrder) {
    const auto& images = skeleton_->getPosedImages();
    ASSERT_EQ(images.size(), 2u);
    // The images come in the order of the slots in the description, the sleeve before the hand.
    EXPECT_EQ(images[0].slot->name, "sleeve");
    EXPECT_EQ(images[1].slot->name, "hand");
    EXPECT_EQ(images[1].slot->size.width, 20) << "the region's size, unless the slot gives one";
    EXPECT_FLOAT_EQ(images[1].opacity, 200);
    Vec3 at = hand();
    EXPECT_NEAR(at.x, 160, 1e-3)
        << "shoulder 100, forearm 50 on, the image 5 further at the forearm's scale 2";
    EXPECT_NEAR(at.y, 0, 1e-3);
}

TEST_F(SkeletonPoseTest, ChildBonesFollowTheirParentsThroughALinearTurn) {
    struct Case {
        double seconds;
        bool loop;
        float degrees;
    };
    for (Case c :
         {Case{0.5, false, 45}, Case{1.0, false, 90}, Case{1.5, false, 90}, Case{2.25, true, 22.5}}) {
        skeleton_->setAnimation(0, "wave", c.loop);
        advance(c.seconds);
        float r = c.degrees * std::numbers::pi_v<float> / 180;
        Vec3 at = hand();
        // The hand's centre is 60 from the shoulder at x 100: 50 to the forearm and 5 x 2 beyond
        // it. At 45 degrees that gives about (142.4, 42.4).
        EXPECT_NEAR(at.x, 100 + 60 * std::cos(r), 0.5) << c.seconds << " s";
        EXPECT_NEAR(at.y, 60 * std::sin(r), 0.5) << c.seconds << " s, anticlockwise";
    }
}

TEST_F(SkeletonPoseTest, OpacityKeysFadeASlotAndAFullyFadedSlotIsNotDrawn) {
    skeleton_->setAnimation(0, "wave", false);
    advance(1);
    ASSERT_NE(posed("hand"), nullptr);
    // Halfway through the fade from 255 to 0. One frame changes the opacity by about 2, which the
    // tolerance of 3 allows for.
    EXPECT_NEAR(posed("hand")->opacity, 127.5, 3) << "keys replace the setup opacity";
    // At 2.5 s the unlooped animation is over and its last key, 0, still holds. The sleeve has no
    // keys and stays visible.
    advance(1.5);
    EXPECT_EQ(posed("hand"), nullptr);
    EXPECT_NE(posed("sleeve"), nullptr);
}

TEST_F(SkeletonPoseTest, SteppedKeysHoldTheirValueUntilTheNextKey) {
    skeleton_->setAnimation(0, "hop", true);
    struct Case {
        double after;
        float y;
    };
    // The clock reads 0.25, 0.55, 0.8 and 1.05 s. The first key holds 0 until 0.5 s, where a
    // linear curve would already give 20 at 0.25 s. The second key holds 40 to the end of the
    // loop, and 1.05 s is 0.05 s into the next one.
    for (Case c : {Case{0.25, 0}, Case{0.3, 40}, Case{0.25, 40}, Case{0.25, 0}}) {
        advance(c.after);
        // Index 0 is the root, the first bone in the description and the one that "hop" moves.
        EXPECT_NEAR(skeleton_->getBoneTransforms()[0].transformPoint({0, 0, 0}).y, c.y, 1e-3)
            << "at " << skeleton_->getCurrent()->time << " s";
    }
}

TEST_F(SkeletonPoseTest, AHigherTrackLaysItsKeysOverALowerOne) {
    skeleton_->setAnimation(0, "wave", true);
    skeleton_->setAnimation(1, "hop", true);
    advance(0.75);
    // At 0.75 s the wave has turned 67.5 degrees, which puts the hand near (123, 55), and the hop
    // lifts it by 40 to about 95.
    Vec3 at = hand();
    EXPECT_GT(at.y, 40) << "lifted by the hop and turned up by the wave at once";
    EXPECT_LT(at.x, 150);
}

TEST_F(SkeletonPoseTest, WithoutADurationAnAnimationLastsUntilItsLastKey) {
    // The length is taken over bones and slots together: the turn ends at 1 s, but the last
    // opacity key is at 2 s. "hop" gives its own duration, which outlasts its last key at 0.5 s.
    EXPECT_FLOAT_EQ(skeleton_->getSkeletonData().animations.at("wave").duration, 2);
    EXPECT_FLOAT_EQ(skeleton_->getSkeletonData().animations.at("hop").duration, 1);
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationIsRefused) {
    SkeletonAnimation* skeleton = addSkeleton();
    skeleton->setAnimation(0, "animation", true);
    // A refused call reports false and leaves the track as it was, so "animation" goes on playing.
    EXPECT_FALSE(skeleton->setAnimation(0, "dance", true));
    EXPECT_FALSE(skeleton->addAnimation(0, "dance", true));
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "animation");
    // Nothing was set on track 1, and an empty track gives an empty name.
    EXPECT_EQ(skeleton->getCurrentAnimationName(1), "");
}

}  // namespace
}  // namespace engine::test
