/*
 * Checks that skeleton data is loaded from a directory, a description name and an atlas name, and
 * is then remembered by its description alone. LoadSkeleton and the engine's SkeletonDataCache are
 * both shared between tests, so the fixture empties them before each one. A test writes the
 * description file when it needs one, then compares the returned pointers and the paths kept in
 * the data.
 */
#include "common/load_skeleton.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace common {
namespace {

constexpr const char* kDir = "skeleton/you_win/";

class LoadSkeletonTest : public engine::test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Each test's content directory is new, so nothing loaded from the last one may answer.
        cache().ClearCache();
        engine::SkeletonDataCache::getInstance()->removeAll();
    }

    // Only the description is written: the tests expect data even though no atlas file exists.
    void writeSkeleton() const {
        writeFile("skeleton/you_win/you_win.json", R"({"animations": {"animation": {"duration": 2}}})");
    }

    static LoadSkeleton& cache() { return *LoadSkeleton::getInstance(); }
};

TEST_F(LoadSkeletonTest, LoadsTheDescriptionWithItsAtlas) {
    writeSkeleton();
    auto data = cache().GetSkeletonData(kDir, "you_win.json", "you_win.atlas");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->descriptionFile, "skeleton/you_win/you_win.json");
    EXPECT_EQ(data->atlasFile, "skeleton/you_win/you_win.atlas");
    EXPECT_EQ(data->animations.count("animation"), 1u);
}

TEST_F(LoadSkeletonTest, SameDescriptionWithAnotherAtlasGetsTheFirstData) {
    writeSkeleton();
    auto first = cache().GetSkeletonData(kDir, "you_win.json", "you_win.atlas");
    auto second = cache().GetSkeletonData(kDir, "you_win.json", "other.atlas");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->atlasFile, "skeleton/you_win/you_win.atlas");
}

// A failed load must leave no entry behind, or the second call would still return null after the
// file appears.
TEST_F(LoadSkeletonTest, MissingFileIsNotRememberedAsMissing) {
    EXPECT_EQ(cache().GetSkeletonData(kDir, "you_win.json", "you_win.atlas"), nullptr);
    writeSkeleton();
    EXPECT_NE(cache().GetSkeletonData(kDir, "you_win.json", "you_win.atlas"), nullptr);
}

TEST_F(LoadSkeletonTest, ClearedCacheLoadsAgain) {
    writeSkeleton();
    auto first = cache().GetSkeletonData(kDir, "you_win.json", "you_win.atlas");
    cache().ClearCache();
    auto reloaded = cache().GetSkeletonData(kDir, "you_win.json", "other.atlas");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, first);
    EXPECT_EQ(reloaded->atlasFile, "skeleton/you_win/other.atlas");
}

}  // namespace
}  // namespace common
