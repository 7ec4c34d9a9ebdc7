/*
 * Runs the loading screen frame by frame and checks how it counts, when it asks for the following
 * scene and how it fades over to it. The fixture registers a scene factory before launching the
 * app, then finds the bar and the number in the layer. The factory counts its calls and keeps the
 * scene it made, and the tests compare against both. One test launches again with another card
 * back, and the last one launches without registering a factory.
 */
#include "app/loading_layer.h"

#include <gtest/gtest.h>

#include "engine/core/transition_fade.h"
#include "tests/app/app_fixture.h"

namespace app {
namespace {

class LoadingLayerTest : public testing::AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        LoadingLayer::setNextScene([this] {
            ++scenesMade_;
            // Kept in the fixture too, so the tests can compare it with the scene on screen by
            // pointer.
            next_ = engine::Scene::create();
            return next_;
        });
        launch();
        layer_ = loadingLayer();
        ASSERT_NE(layer_, nullptr);
        bar_ = dynamic_cast<engine::LoadingBar*>(layer_->findChildRecursive("loading_bar"));
        text_ = dynamic_cast<engine::TextAtlas*>(layer_->findChildRecursive("num_progress"));
        ASSERT_NE(bar_, nullptr);
        ASSERT_NE(text_, nullptr);
    }

    static engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

    LoadingLayer* layer_ = nullptr;
    engine::LoadingBar* bar_ = nullptr;
    engine::TextAtlas* text_ = nullptr;
    engine::RefPtr<engine::Scene> next_;
    int scenesMade_ = 0;
};

TEST_F(LoadingLayerTest, CountsOnePercentStepPerCardModelUpToAHundred) {
    EXPECT_EQ(text_->getString(), "0/");
    EXPECT_FLOAT_EQ(bar_->getPercent(), 0);
    for (int frame = 1; frame <= table::CardsCache::kCardCount; ++frame) {
        engine::HeadlessLoop::runFrames(1);
        // Whole-number division drops the fraction, and the last frame gives exactly 100.
        const int percent = frame * 100 / table::CardsCache::kCardCount;
        ASSERT_EQ(text_->getString(), std::to_string(percent) + "/") << "frame " << frame;
        ASSERT_FLOAT_EQ(bar_->getPercent(), static_cast<float>(percent)) << "frame " << frame;
        ASSERT_EQ(scenesMade_, frame == table::CardsCache::kCardCount ? 1 : 0) << "frame " << frame;
    }
    // The last step stops the loading: nothing counts on while the screen fades out.
    engine::HeadlessLoop::runFrames(20);
    EXPECT_EQ(text_->getString(), "100/");
    EXPECT_EQ(scenesMade_, 1);
}

TEST_F(LoadingLayerTest, HandsOverToTheNextSceneThroughAOneSecondFade) {
    // One frame beyond the last step, by which time the fade is the running scene.
    engine::HeadlessLoop::runFrames(table::CardsCache::kCardCount + 1);
    auto* fade = dynamic_cast<engine::TransitionFade*>(runningScene());
    ASSERT_NE(fade, nullptr);
    // With a fade of one second, the checks fall at about 0.45, 0.55 and 1.05 seconds: just before
    // the middle, just after it and past the end.
    engine::HeadlessLoop::advance(LoadingLayer::kFadeSeconds / 2 - 0.05);
    EXPECT_NE(fade->shownScene(), next_.get());
    engine::HeadlessLoop::advance(0.1);
    EXPECT_EQ(fade->shownScene(), next_.get());
    engine::HeadlessLoop::advance(LoadingLayer::kFadeSeconds / 2);
    EXPECT_EQ(runningScene(), next_.get());
}

TEST_F(LoadingLayerTest, AnotherCardBackCountsTheSameStepsWithoutModels) {
    // Drops what SetUp() launched, so that the second launch reads the new card back. layer_, bar_
    // and text_ belong to the first launch and are not used from here on.
    engine::Director::reset();
    table::CardsCache::reset();
    store()->setInt("cardbacktype", 2);
    launch();
    engine::HeadlessLoop::runFrames(table::CardsCache::kCardCount);
    EXPECT_EQ(scenesMade_, 1);
    EXPECT_EQ(table::CardsCache::getInstance()->getLoadedCount(2), table::CardsCache::kCardCount);
    EXPECT_EQ(table::CardsCache::getInstance()->getCard(0, 1), nullptr);
}

using LoadingLayerWithoutNextSceneTest = testing::AppTest;

TEST_F(LoadingLayerWithoutNextSceneTest, AnEmptySceneStandsIn) {
    launch();
    ::testing::internal::CaptureStderr();
    // The message comes with the last step, so the capture spans the whole count.
    engine::HeadlessLoop::runFrames(table::CardsCache::kCardCount);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("no scene follows the loading screen"),
              std::string::npos);
    engine::HeadlessLoop::advance(LoadingLayer::kFadeSeconds + 0.1);
    engine::Scene* shown = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(loadingLayer(), nullptr);
    EXPECT_EQ(shown->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace app
