#include "engine/ui/skeleton_animation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

class SkeletonAnimationTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        SkeletonDataCache::getInstance()->removeAll();
        writeFile(
            "skeleton/you_win/you_win.json",
            R"({"animations": {"animation": {"duration": 1.5}, "idle": {}, "blink": {"duration": 0.5}}})");
    }

    // An animation node in the scene that records the frame of every completion.
    SkeletonAnimation* addSkeleton() {
        RefPtr<SkeletonAnimation> skeleton =
            SkeletonAnimation::create("skeleton/you_win/you_win.json", "skeleton/you_win/you_win.atlas");
        EXPECT_NE(skeleton, nullptr);
        skeleton->setCompleteListener([this](const TrackEntry& entry) {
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
    early->addAnimation(0, "blink", false, 0.25f);  // cuts into the first loop
    SkeletonAnimation* late = addSkeleton();
    late->addAnimation(0, "blink", false, 0.5f);  // an empty track waits first
    advance(0.3);
    EXPECT_EQ(early->getCurrentAnimationName(), "blink");
    advance(1);
    EXPECT_EQ(completions_, (std::vector<std::string>{"blink@44", "blink@59"}));
}

TEST_F(SkeletonAnimationTest, AListenerMaySetTheNextAnimation) {
    SkeletonAnimation* skeleton = addSkeleton();
    skeleton->setAnimation(0, "blink", false);
    skeleton->setCompleteListener([skeleton](const TrackEntry& entry) {
        if (entry.animation == "blink") skeleton->setAnimation(0, "animation", true);
    });
    advance(1);
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "animation");
    EXPECT_NEAR(skeleton->getCurrent()->time, 0.5, 0.02);
}

TEST_F(SkeletonAnimationTest, DataIsReadOncePerFilePair) {
    auto first =
        SkeletonDataCache::getInstance()->getSkeletonData("skeleton/you_win/you_win.json", "a.atlas");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "you_win");
    std::filesystem::remove(content_.file("skeleton/you_win/you_win.json"));
    EXPECT_EQ(SkeletonDataCache::getInstance()->getSkeletonData("skeleton/you_win/you_win.json", "a.atlas"),
              first);
    EXPECT_EQ(SkeletonDataCache::getInstance()->getSkeletonData("skeleton/you_win/you_win.json", "b.atlas"),
              nullptr);
}

TEST_F(SkeletonAnimationTest, AMissingOrMalformedDescriptionMakesNoSkeleton) {
    EXPECT_EQ(SkeletonAnimation::create("skeleton/absent.json", "skeleton/absent.atlas"), nullptr);
    const char* descriptions[] = {
        "{",
        R"({"bones": []})",
        R"({"animations": {"animation": 1.5}})",
        R"({"animations": {"animation": {"duration": -1}}})",
    };
    for (const char* description : descriptions) {
        writeFile("bad.json", description);
        SkeletonDataCache::getInstance()->removeAll();
        EXPECT_EQ(SkeletonAnimation::create("bad.json", "bad.atlas"), nullptr) << description;
    }
}

TEST_F(SkeletonAnimationTest, AnUnknownAnimationIsRefused) {
    SkeletonAnimation* skeleton = addSkeleton();
    skeleton->setAnimation(0, "animation", true);
    EXPECT_FALSE(skeleton->setAnimation(0, "dance", true));
    EXPECT_FALSE(skeleton->addAnimation(0, "dance", true));
    EXPECT_EQ(skeleton->getCurrentAnimationName(), "animation");
    EXPECT_EQ(skeleton->getCurrentAnimationName(1), "");
}

}  // namespace
}  // namespace engine::test
