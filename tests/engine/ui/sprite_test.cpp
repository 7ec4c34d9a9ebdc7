/*
 * Checks Sprite and SpriteFrameCache with images and sheets written to a temporary content
 * directory. A sheet is JSON that names one texture and the rectangles in it; once it is added,
 * its frames are found by name and a sprite made from one takes the rectangle's size. Refused
 * sheets and missing images are covered as well. The frame cache is shared by the tests, so the
 * fixture empties it after each one.
 */
#include "engine/ui/sprite.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace engine::test {
namespace {

class SpriteTest : public UiTest {
  protected:
    void TearDown() override {
        // Frames left behind could be found by name in the next test, where a lookup is expected
        // to give null.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        UiTest::TearDown();
    }
    static SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteTest, ASheetNamesRectanglesOfItsTextureBesideIt) {
    writeImage("sheets/fishes.png", 420, 80);
    // The texture name is relative to the sheet, so "fishes.png" becomes "sheets/fishes.png". A
    // rectangle is x, y, width, height; the second has height 70, not 80, so that a sprite sized
    // from the wrong frame or the whole image shows up.
    writeFile(
        "sheets/fishes.plist",
        R"({"texture": "fishes.png", "frames": {"fishes1.png": [0, 0, 140, 80], "fishes2.png": [140, 0, 140, 70]}})");
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("sheets/fishes.plist"));

    SpriteFrame* second = frames()->getSpriteFrameByName("fishes2.png");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getRect(), Rect(140, 0, 140, 70));
    EXPECT_EQ(second->getTexture()->getName(), "sheets/fishes.png");

    RefPtr<Sprite> fish = Sprite::createWithSpriteFrameName("fishes2.png");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->getContentSize(), Size(140, 70));
    EXPECT_EQ(fish->getAnchorPoint(), Vec2(0.5f, 0.5f));

    frames()->removeSpriteFrameByName("fishes2.png");
    EXPECT_EQ(frames()->getSpriteFrameByName("fishes2.png"), nullptr);
    EXPECT_NE(frames()->getSpriteFrameByName("fishes1.png"), nullptr);
}

TEST_F(SpriteTest, ABrokenSheetAddsNoFrameAtAll) {
    writeImage("sheet.png", 64, 64);
    // In the last three sheets a.png is valid and only b.png is wrong, by a missing number, a zero
    // width or a string. That a.png is still not found shows that a sheet is added whole or not at
    // all.
    const char* sheets[] = {
        "not json",
        R"({"frames": {"a.png": [0, 0, 8, 8]}})",
        R"({"texture": "absent.png", "frames": {"a.png": [0, 0, 8, 8]}})",
        R"({"texture": "sheet.png", "frames": {"a.png": [0, 0, 8, 8], "b.png": [0, 0, 8]}})",
        R"({"texture": "sheet.png", "frames": {"a.png": [0, 0, 8, 8], "b.png": [0, 0, 0, 8]}})",
        R"({"texture": "sheet.png", "frames": {"a.png": [0, 0, 8, 8], "b.png": "0 0 8 8"}})",
    };
    for (const char* sheet : sheets) {
        writeFile("broken.plist", sheet);
        EXPECT_FALSE(frames()->addSpriteFramesWithFile("broken.plist")) << sheet;
        EXPECT_EQ(frames()->getSpriteFrameByName("a.png"), nullptr) << sheet;
    }
    EXPECT_FALSE(frames()->addSpriteFramesWithFile("missing.plist"));
}

TEST_F(SpriteTest, ContentSizeFollowsTheImageAndAMissingImageMakesNoSprite) {
    writeImage("big.png", 100, 40);
    writeImage("small.png", 10, 20);
    RefPtr<Sprite> sprite = Sprite::create("big.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 40));

    sprite->setTexture("small.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    // The rectangle follows the new image too; keeping the old 100 by 40 would reach outside it.
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 10, 20));
    sprite->setTexture("absent.png");
    EXPECT_EQ(sprite->getTexture()->getName(), "small.png") << "a missing image keeps the current one";

    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    // Without a name there is nothing to fail on, so an empty sprite is made instead of null.
    EXPECT_EQ(Sprite::create()->getContentSize(), Size(0, 0));
}

}  // namespace
}  // namespace engine::test
