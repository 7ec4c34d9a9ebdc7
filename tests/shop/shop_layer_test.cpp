// The store's payment: what it leaves in the balance and which notifications tell the coin displays
// to follow, or ask for the coin page.

#include "shop/shop_layer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "tests/common/posted_events.h"
#include "tests/common/profile_fixture.h"

namespace {

// No scene is needed, since payCoins() is static: it works on the stored balance and reports
// through notifications, which the recorder keeps in order.
class ShopLayerTest : public common::testing::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
    }
    void TearDown() override {
        // Removed before the fixture and its posted_ go away.
        engine::EventChannel::getInstance()->setPostRecorder(nullptr);
        ProfileTest::TearDown();
    }

    PostedEvents posted_;
};

// One payment: the balance before, the price, the expected answer, the balance after and the
// complete list of notifications.
struct PayCase {
    int gold;
    int price;
    bool paid;
    int goldAfter;
    PostedEvents posted;
};

void PrintTo(const PayCase& c, std::ostream* out) {
    *out << c.gold << " coins, price " << c.price;
}

class PaygoldTest : public ShopLayerTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PaygoldTest, TakesTheCoinsOnlyWhenTheBalanceHoldsThem) {
    const PayCase& c = GetParam();
    common::setDefaultInt(common::key::kGold, c.gold);
    EXPECT_EQ(ShopLayer::payCoins(c.price), c.paid);
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), c.goldAfter);
    EXPECT_EQ(posted_, c.posted);
}

// 275 of 275 is the lowest balance that pays, and 274 is one coin short and stays untouched. A
// price of 0 succeeds even with no coins and posts nothing.
INSTANTIATE_TEST_SUITE_P(Balances, PaygoldTest,
                         ::testing::Values(PayCase{275, 275, true, 0, postsOf<events::ShowCoinBalance>()},
                                           PayCase{274, 275, false, 274, postsOf<events::OpenCoinStore>()},
                                           PayCase{0, 0, true, 0, {}}));  // nothing paid, nothing to show

}  // namespace
