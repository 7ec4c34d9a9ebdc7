// The extra-coins offer in a scene of its own: its window started by the store's creation and over
// at its boundary second, the panel opened only while it runs, its buy buttons' requests, and a
// close that waits for the panel to finish opening.

#include "shop/extra_coins_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/base/clock.h"
#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "engine/ui/text_atlas.h"
#include "host/desktop_host.h"
#include "tests/common/content_fixture.h"

namespace {

// The fixed second at which each test starts. Expected times are written as offsets from it, so no
// result depends on the real clock.
constexpr int kT = 1'700'000'000;

class ExtraCoinsTest : public common::testing::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        host::setHostChannel(&host_);
        common::setClock(kT);
    }
    void TearDown() override {
        // The channel points at host_, a member of this fixture, so it is taken back before the
        // fixture is destroyed.
        host::setHostChannel(nullptr);
        ContentTest::TearDown();
    }

    // The store's creation: it builds the panel and starts the window.
    ExtraCoinsLayer* createStore() {
        // Starts from a fresh director, so a test can create the store again as if the player had
        // come back. Pointers from an earlier call must not be used after this.
        engine::Director::reset();
        auto scene = engine::Scene::create();
        auto offer = ExtraCoinsLayer::create();
        EXPECT_NE(offer, nullptr);
        if (!offer) return nullptr;
        scene->addChild(offer);
        engine::Director::getInstance()->runWithScene(scene);
        offer->initExtraCoinsLayer();
        return offer.get();
    }
    // Counts from kT and not from the previous call: at(1199) after at(1) moves the clock on by
    // 1198 s. The short advance lets the offer notice the new time, while its animations move on
    // by only 0.05 s.
    void at(int seconds) {
        common::setClock(kT + seconds);
        driver_.advance(0.05);
    }
    // A missing label gives an empty string, so a comparison fails instead of the test crashing.
    std::string shownTime() const {
        auto* time = dynamic_cast<engine::TextAtlas*>(driver_.find("*/tx_time"));
        return time ? time->getString() : "";
    }

    host::DesktopHost host_;
    engine::TestDriver driver_;
};

TEST_F(ExtraCoinsTest, TheStoreStartsAWindowThatEndsAtItsBoundarySecond) {
    ExtraCoinsLayer* offer = createStore();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(common::getDefaultBool("bShowExtraCoins", false));
    EXPECT_EQ(common::getDefaultInt("extra_coins_old_time", 0), kT);
    offer->showExtraCoinsLayer();
    at(1);
    // The window lasts 1200 s, so after 1 s there are 1199 left, which is 19 minutes and 59
    // seconds. Only the first two fields are compared; the last one is left out.
    EXPECT_EQ(shownTime().substr(0, 5), "19/59");
    at(1199);
    EXPECT_EQ(shownTime().substr(0, 5), "00/01");
    EXPECT_TRUE(offer->isWindowRunning());
    at(1200);
    EXPECT_FALSE(offer->isWindowRunning());
    EXPECT_EQ(shownTime(), "00/00/00");
    // The default is true here and false in the check at the start, so a key that was never stored
    // fails both.
    EXPECT_FALSE(common::getDefaultBool("bShowExtraCoins", true));
}

TEST_F(ExtraCoinsTest, AStoreBuiltWhileTheWindowRunsKeepsItsStartAndTheNextOneStartsAnew) {
    ASSERT_NE(createStore(), nullptr);
    common::setClock(kT + 600);
    ExtraCoinsLayer* offer = createStore();
    ASSERT_NE(offer, nullptr);
    // The second store is built 600 s in but keeps the first start, so the window still ends at
    // 1200 and not at 1800.
    EXPECT_EQ(common::getDefaultInt("extra_coins_old_time", 0), kT);
    at(1200);
    EXPECT_FALSE(offer->isWindowRunning());
    // The first window has ended by now, so this store starts a new one from its own creation
    // time.
    common::setClock(kT + 5000);
    offer = createStore();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->isWindowRunning());
    EXPECT_EQ(common::getDefaultInt("extra_coins_old_time", 0), kT + 5000);
}

TEST_F(ExtraCoinsTest, AnOfferThatIsOverDoesNotOpen) {
    ExtraCoinsLayer* offer = createStore();
    ASSERT_NE(offer, nullptr);
    // The window runs out before the panel was ever shown, so the call below must leave it closed.
    at(1200);
    offer->showExtraCoinsLayer();
    driver_.advance(1.5);
    EXPECT_FALSE(offer->isShown());
}

TEST_F(ExtraCoinsTest, EachPackAsksForItsProductAndCloseWaitsForTheOpening) {
    ExtraCoinsLayer* offer = createStore();
    ASSERT_NE(offer, nullptr);
    offer->showExtraCoinsLayer();
    driver_.advance(0.3);  // still opening
    // This tap comes 0.3 s into the opening and must not close the panel.
    driver_.tap(driver_.find("*/btn_close"));
    driver_.advance(0.1);
    EXPECT_TRUE(offer->isShown());
    driver_.advance(1.2);
    // Empties the host's log, so that the next reading holds only the requests of the three buy
    // buttons.
    host_.takeEvents();
    for (int pack = 1; pack <= 3; ++pack)
        driver_.tap(driver_.find("*/starter_gold_" + std::to_string(pack) + "/btn_buy"));
    // Packs 1, 2 and 3 must send 71, 72 and 73 in the order they were tapped.
    EXPECT_EQ(host_.takeEvents().messages, (std::vector<int>{71, 72, 73}));
    EXPECT_EQ(common::getDefaultInt("gold", 0), 0) << "nothing is credited until the host reports it";
    driver_.tap(driver_.find("*/btn_close"));
    driver_.advance(1.0);
    EXPECT_FALSE(offer->isShown());
}

}  // namespace
