// The skeletons and particle files the game names, as the build makes and ships them: each loads, has
// the animations its callers play, shows something, and moves while it plays.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/particle_system.h"
#include "engine/ui/skeleton_animation.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

// Unlike tests that write their own small files, these read the game's real content, so a failure
// can come from a changed resource as well as from changed code.
class GameContentTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({SOLITAIRE_SOURCE_DIR "/res", SOLITAIRE_GENERATED_RES});
        // The cache is shared by the whole process and hands out data by file name, so it is
        // emptied to make each test read the files themselves.
        SkeletonDataCache::getInstance()->removeAll();
    }
};

struct NamedSkeleton {
    const char* dir;
    // dir has to end in a slash, since the two are joined as they are: "skeleton/" and "fish" give
    // "skeleton/fish.json".
    const char* file;  // the description and atlas are file + ".json" and file + ".atlas"
    std::vector<const char*> animations;
};

// Where every posed image lies, and how opaque it is: two poses differ when anything moved.
std::vector<float> poseOf(const SkeletonAnimation& skeleton) {
    // Five numbers go in for each image: its centre, a point 10 along its own x axis, and its
    // opacity. The second point is there for an image that turns or stretches in place, whose
    // centre stays where it was.
    std::vector<float> pose;
    for (const auto& image : skeleton.getPosedImages()) {
        Vec3 centre = image.transform.transformPoint({0, 0, 0});
        Vec3 edge = image.transform.transformPoint({10, 0, 0});
        pose.insert(pose.end(), {centre.x, centre.y, edge.x, edge.y, image.opacity});
    }
    return pose;
}

bool differs(const std::vector<float>& a, const std::vector<float>& b) {
    // A different number of images means that one appeared or vanished, which counts as a change.
    // The check also keeps the loop below within both lists.
    if (a.size() != b.size()) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 0.5f) return true;
    return false;
}

TEST_F(GameContentTest, EverySkeletonTheGameNamesShowsAndMovesInEachOfItsAnimations) {
    const NamedSkeleton skeletons[] = {
        {"skeleton/main_menu/", "main_menu", {"animation"}},
        {"skeleton/in_the_game_bg/", "water", {"animation"}},
        {"skeleton/in_the_game_bg/", "plant1", {"animation"}},
        {"skeleton/in_the_game_bg/", "plant2", {"animation"}},
        {"skeleton/in_the_game_bg/", "plant3", {"animation"}},
        {"skeleton/in_the_game_bg/", "plant4", {"animation"}},
        {"skeleton/in_the_game_bg/", "plant5", {"animation"}},
        {"skeleton/in_the_game_bg/", "plant6", {"animation"}},
        {"skeleton/", "fish", {"animation"}},
        {"skeleton/", "skeleton_level_light2", {"level_light"}},
        {"skeleton/in_the_game_win/", "in_the_game_win", {"animation"}},
        {"skeleton/you_win/", "you_win", {"animation"}},
        {"skeleton/level_failed/", "level_failed", {"animation"}},
        {"skeleton/treasure_box_blue/", "treasure_box_blue", {"standby", "whereabouts", "oppen1", "oppen2"}},
        {"skeleton/gift/", "gift", {"animation"}},
        {"skeleton/map_gift/", "map_gift", {"animation"}},
        {"skeleton/fish_gift/", "fish_gift", {"animation"}},
        {"skeleton/fish_gift_icon/", "fish_gift_icon", {"animation"}},
        {"skeleton/red_dot2/", "red_dot2", {"animation"}},
    };
    for (const NamedSkeleton& named : skeletons) {
        std::string base = std::string(named.dir) + named.file;
        RefPtr<SkeletonAnimation> skeleton = SkeletonAnimation::create(base + ".json", base + ".atlas");
        // The skeleton is used right below, so a missing one ends the whole test here and the
        // entries after it are not tried.
        ASSERT_NE(skeleton, nullptr) << base;
        // The equal count, together with setAnimation() accepting each name, means that the file
        // has the listed animations and no others.
        EXPECT_EQ(skeleton->getSkeletonData().animations.size(), named.animations.size()) << base;
        for (const char* animation : named.animations) {
            ASSERT_TRUE(skeleton->setAnimation(0, animation, true)) << base << " " << animation;
            // The pose is read before any time passes, as the reference for the steps below.
            std::vector<float> start = poseOf(*skeleton);
            EXPECT_FALSE(start.empty()) << base << " " << animation << " shows nothing at its start";
            bool moved = false;
            float duration = skeleton->getCurrent()->duration;
            // Steps 1 to 7 stay short of the full duration, where a looped animation is back at
            // its start and would seem not to have moved. A 2 s animation is looked at every 0.25
            // s up to 1.75 s, or until the first difference.
            for (int step = 1; step < 8 && !moved; ++step) {
                // The skeleton is in no scene, so nothing else moves its time on.
                skeleton->update(duration / 8);
                EXPECT_FALSE(skeleton->getPosedImages().empty())
                    << base << " " << animation << " step " << step;
                moved = differs(start, poseOf(*skeleton));
            }
            EXPECT_TRUE(moved) << base << " " << animation << " stands still";
        }
    }
}

TEST_F(GameContentTest, EveryParticleFileTheGameNamesLoadsWithItsPicture) {
    for (const char* file :
         {"particle/216.plist", "particle/217.plist", "particle/218.plist", "particle/219.plist",
          "particle/220.plist", "particle/game_level_star3.plist", "particle/p_winstar3.plist",
          "particle/won_light.plist", "particle/bar_star.plist"}) {
        RefPtr<ParticleSystem> particles = ParticleSystem::create(file);
        ASSERT_NE(particles, nullptr) << file;
        // An emitter can be created although its picture is missing, so the texture needs a check
        // of its own.
        EXPECT_NE(particles->getTexture(), nullptr) << file;
    }
}

}  // namespace
}  // namespace engine::test
