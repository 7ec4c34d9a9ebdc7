#include "common/layer_bg.h"

#include <gtest/gtest.h>

#include "engine/ui/skeleton_animation.h"
#include "engine/ui/sprite.h"
#include "tests/app/app_fixture.h"

namespace app {
using common::LayerBG;

namespace {

class LayerBGTest : public testing::AppTest {
  protected:
    // The sheets of the sea creatures are loaded at launch, before any background exists.
    void SetUp() override {
        AppTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("fishes.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("jellyfish.plist");
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
    }

    // A background of its own on the running scene, built for the screen `kind`.
    LayerBG* addBackground(LayerBG::Kind kind) {
        engine::RefPtr<LayerBG> layer = LayerBG::create(kind);
        if (!layer) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        return layer;
    }

    static engine::Sprite* sprite(LayerBG* layer, const char* name) {
        return dynamic_cast<engine::Sprite*>(layer->getChildByName(name));
    }
    // Which of the sheet's frames the sprite shows: the sheet is one row of 140-pixel frames.
    static int frameOf(engine::Sprite* sprite) {
        return static_cast<int>(sprite->getTextureRect().minX()) / 140 + 1;
    }

    // Within a unit: a frame's step is never exactly its share of a second, and the time
    // left over at the end of a move goes on into the next one.
    static void expectAt(engine::Node* node, engine::Vec2 expected, const char* when) {
        EXPECT_NEAR(node->getPositionX(), expected.x, 1.0f) << when;
        EXPECT_NEAR(node->getPositionY(), expected.y, 1.0f) << when;
    }
};

TEST_F(LayerBGTest, TheSceneTimelineLoopsOverItsFirst376Frames) {
    LayerBG* layer = addBackground(LayerBG::Kind::kLevelMap);
    ASSERT_NE(layer, nullptr);
    engine::ActionTimeline* timeline = layer->getTimeline();
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_TRUE(timeline->isLooping());
    engine::HeadlessLoop::runFrames(375);
    EXPECT_EQ(timeline->getCurrentFrame(), 375);
    engine::HeadlessLoop::runFrames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
}

TEST_F(LayerBGTest, TheFishCrossesTheScreenAndStartsOver) {
    engine::Sprite* fish = sprite(addBackground(LayerBG::Kind::kLevelMap), "fish");
    ASSERT_NE(fish, nullptr);
    expectAt(fish, {1380, 350}, "at the start");
    EXPECT_EQ(fish->getOpacity(), 80);
    EXPECT_FLOAT_EQ(fish->getScale(), 0.85f);

    // Its tail swings 1, 2, 3, 2, 1, ... at 0.2 s a frame.
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        frames.push_back(frameOf(fish));
        engine::HeadlessLoop::advance(0.2);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 2, 1, 2}));
    engine::HeadlessLoop::advance(16 - 1.2);
    expectAt(fish, {615, 350}, "half way");
    engine::HeadlessLoop::advance(16);
    expectAt(fish, {-150, 350}, "off the left edge");
    EXPECT_FALSE(fish->isVisible());
    engine::HeadlessLoop::advance(0.01);
    expectAt(fish, {1380, 350}, "back on the right");
    EXPECT_TRUE(fish->isVisible());
}

TEST_F(LayerBGTest, ThreeJellyfishRiseInStrokesAndComeBackFromBelow) {
    LayerBG* layer = addBackground(LayerBG::Kind::kLevelMap);
    struct Case {
        const char* name;
        engine::Vec2 start;
        float scale;
    };
    const Case cases[] = {
        {"jellyfish_1", {0, 0}, 1.0f}, {"jellyfish_2", {40, -50}, 0.7f}, {"jellyfish_3", {-80, -50}, 0.5f}};
    for (const Case& c : cases) {
        engine::Sprite* jellyfish = sprite(layer, c.name);
        ASSERT_NE(jellyfish, nullptr) << c.name;
        EXPECT_FLOAT_EQ(jellyfish->getScale(), c.scale) << c.name;
        EXPECT_FLOAT_EQ(jellyfish->getRotation(), 30) << c.name;
    }
    engine::Sprite* first = sprite(layer, "jellyfish_1");
    // A stroke: a pulse by (25, 50) in 0.8 s, then a glide by (50, 100) in 0.8 s.
    engine::HeadlessLoop::advance(0.8);
    expectAt(first, {25, 50}, "after the first pulse");
    engine::HeadlessLoop::advance(0.8);
    expectAt(first, {75, 150}, "after the first stroke");
    // Nine strokes, then at once back below the screen, to start over from there.
    engine::HeadlessLoop::advance(8 * 1.6);
    expectAt(first, {75, 0}, "after nine strokes");
    EXPECT_TRUE(first->isVisible());
}

TEST_F(LayerBGTest, TheTitleSkeletonPlaysOnTheLoadingScreenOnly) {
    for (LayerBG::Kind kind : {LayerBG::Kind::kLoadingScreen, LayerBG::Kind::kLevelMap}) {
        LayerBG* layer = addBackground(kind);
        ASSERT_NE(layer, nullptr);
        engine::Node* menu = layer->findChildRecursive("main_menu");
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_TRUE(layer->findChildRecursive("main_bg")->isVisible());
        auto* title =
            dynamic_cast<engine::SkeletonAnimation*>(layer->findChildRecursive("main_menu_skeleton"));
        if (kind != LayerBG::Kind::kLoadingScreen) {
            EXPECT_EQ(title, nullptr);
            continue;
        }
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getCurrentAnimationName(0), "animation");
        EXPECT_TRUE(title->getCurrent(0)->loop);
        EXPECT_EQ(title->getWorldPosition(), menu->getWorldPosition());
    }
}

}  // namespace
}  // namespace app
