// The notice of the unlocked fireworks in a scene of its own: its buttons wait for the opening, and
// either closes it and then asks for the level's result.

#include "hud/booster_unlocked_layer.h"

#include <gtest/gtest.h>

#include <string>

#include "common/events.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "tests/common/content_fixture.h"
#include "tests/common/posted_events.h"

namespace {

class BoosterUnlockedTest : public common::testing::ContentTest,
                            public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
        auto scene = engine::Scene::create();
        auto layer = BoosterUnlockedLayer::create();
        ASSERT_NE(layer, nullptr);
        layer_ = layer.get();
        scene->addChild(layer);
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override {
        engine::EventChannel::getInstance()->setPostRecorder(nullptr);
        ContentTest::TearDown();
    }

    BoosterUnlockedLayer* layer_ = nullptr;
    engine::TestDriver driver_;
    PostedEvents posted_;
};

TEST_P(BoosterUnlockedTest, AButtonTakesNoTapDuringTheOpening) {
    layer_->showBoosterUnlockedLayer();
    driver_.advance(0.5);  // the opening lasts 65 frames
    driver_.tap(driver_.find(std::string("*/") + GetParam()));
    driver_.advance(1.0);
    EXPECT_TRUE(layer_->isShown());
    EXPECT_TRUE(posted_.empty());
}

TEST_P(BoosterUnlockedTest, AButtonClosesTheNoticeAndThenAsksForTheResult) {
    layer_->showBoosterUnlockedLayer();
    driver_.advance(1.2);
    driver_.tap(driver_.find(std::string("*/") + GetParam()));
    EXPECT_FALSE(layer_->isShown());
    driver_.advance(0.25);
    EXPECT_TRUE(posted_.empty());
    driver_.advance(0.1);
    EXPECT_EQ(posted_, postsOf<events::ShowLevelResult>());
    // A second tap while it closes asks for nothing more.
    driver_.tap(driver_.find(std::string("*/") + GetParam()));
    driver_.advance(1.0);
    EXPECT_EQ(posted_, postsOf<events::ShowLevelResult>());
    EXPECT_FALSE(layer_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Buttons, BoosterUnlockedTest, ::testing::Values("btn_clam", "btn_close"));

}  // namespace
