// The quick booster purchase in a scene of its own, its buttons pressed as a player would: what each
// offer costs, what it adds, which notifications and host calls follow, and when it stays open.

#include "shop/quick_buy_prop.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "engine/ui/text.h"
#include "host/desktop_host.h"
#include "tests/common/content_fixture.h"
#include "tests/common/posted_events.h"

namespace {

using Strings = std::vector<std::string>;

// Each test gets one offer in a running scene. Notifications collect in posted_ in the order they
// were posted, and what the offer tells the host collects in host_ until takeEvents() hands it
// over. A test opens a kind, taps, and then compares both records with the stored counts.
class QuickBuyPropTest : public common::testing::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        host::setHostChannel(&host_);
        // The recorder captures this, so TearDown has to remove it before the fixture is
        // destroyed.
        engine::EventChannel::getInstance()->setPostRecorder(
            [this](const engine::PostedEvent& posted) { posted_.push_back(posted); });
        auto scene = engine::Scene::create();
        auto offer = QuickBuyProp::create();
        // A fatal failure here makes googletest skip the test body, so no test runs with a null
        // offer_.
        ASSERT_NE(offer, nullptr);
        offer_ = offer.get();
        scene->addChild(offer);
        engine::Director::getInstance()->runWithScene(scene);
    }

    void TearDown() override {
        // The scene goes first, while the recorder and host_ can still receive whatever its nodes
        // do on the way out. Only then are both disconnected.
        engine::Director::reset();
        engine::EventChannel::getInstance()->setPostRecorder(nullptr);
        host::setHostChannel(nullptr);
        ContentTest::TearDown();
    }

    // Opens the offer and waits for its opening frames, so that its buttons take taps.
    void open(int kind) {
        offer_->show(kind);
        driver_.advance(1.2);
    }
    void tapBuy() { driver_.tap(driver_.find("*/btn_buy")); }
    // A missing node and a node that is not a Text both give an empty string, so a wrong path
    // fails against a non-empty expectation.
    std::string text(const char* path) const {
        auto* label = dynamic_cast<engine::Text*>(driver_.find(path));
        return label ? label->getString() : "";
    }
    // A missing node counts as not visible, so a false result alone does not show that the node
    // exists.
    bool visible(const char* path) const {
        engine::Node* node = driver_.find(path);
        return node && node->isVisible();
    }

    // Not an owner: the scene holds the offer, and the pointer is good only until
    // Director::reset().
    QuickBuyProp* offer_ = nullptr;
    engine::TestDriver driver_;
    host::DesktopHost host_;
    PostedEvents posted_;
};

// In each row gold equals the number in price, so the purchase must leave 0 coins. The field count
// points at the key of the booster's counter, use is the notification expected last, and events
// holds the statistics in sending order.
struct CoinOfferCase {
    int kind;
    const char* panel;
    const char* price;
    int gold;
    const common::IntKey* count;
    engine::PostedEvent use;
    Strings events;
};

// googletest finds PrintTo through the namespace of the argument, so it must stay in the same
// namespace as the struct. It names the case in failure messages, where the struct would otherwise
// appear as raw bytes.
void PrintTo(const CoinOfferCase& c, std::ostream* out) {
    *out << c.panel;
}

class CoinOfferTest : public QuickBuyPropTest, public ::testing::WithParamInterface<CoinOfferCase> {};

TEST_P(CoinOfferTest, ExactlyThePriceBuysTheBoosterAndTheTableIsAskedToUseIt) {
    const CoinOfferCase& c = GetParam();
    // A balance equal to the price is the lowest that may buy: a check for more coins than the
    // price would fail here.
    common::setDefaultInt(common::key::kGold, c.gold);
    open(c.kind);
    EXPECT_EQ(text("*/btn_buy/num"), c.price);
    // The five panels share one parent and exactly one may be visible. For the joker case the
    // expected values are false, true, false, false, false.
    for (const char* panel : {"shuffle", "joker", "fireworks", "reserve", "turnover"}) {
        EXPECT_EQ(visible((std::string("*/action_node/") + panel).c_str()), panel == std::string(c.panel))
            << panel;
    }

    tapBuy();
    EXPECT_FALSE(offer_->isShown());
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 0);
    EXPECT_EQ(common::getDefaultInt(*c.count), 1);
    // The order matters: the balance and the booster count are announced before the table is asked
    // to use the booster, so it is already counted when the request arrives.
    EXPECT_EQ(posted_, (PostedEvents{engine::PostedEvent::of<events::ShowCoinBalance>(),
                                     engine::PostedEvent::of<events::BoostersChanged>(), c.use}));
    // Taken once and kept, because takeEvents() empties the record and two of its fields are
    // checked.
    const host::DesktopHost::Events sent = host_.takeEvents();
    EXPECT_EQ(sent.statistics, c.events);
    EXPECT_TRUE(sent.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CoinOfferTest,
    ::testing::Values(CoinOfferCase{QuickBuyProp::kShuffle,
                                    "shuffle",
                                    "75",
                                    75,
                                    &common::key::kShuffleProp,
                                    engine::PostedEvent::of<events::UseShuffle>(),
                                    {"game_shuffle_dialog_buy_taped", "game_shuffle_dialog_buy_success"}},
                      CoinOfferCase{QuickBuyProp::kJoker,
                                    "joker",
                                    "99",
                                    99,
                                    &common::key::kJokerProp,
                                    engine::PostedEvent::of<events::UseJoker>(),
                                    {"game_joker_dialog_buy_taped", "game_joker_dialog_buy_success"}}));

// Here gold is one below the price: 74 against 75 for the shuffle, 98 against 99 for the joker.
struct ShortCase {
    int kind;
    int gold;
    Strings events;
};

void PrintTo(const ShortCase& c, std::ostream* out) {
    *out << "kind " << c.kind << ", " << c.gold << " coins";
}

class TooFewCoinsTest : public QuickBuyPropTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(TooFewCoinsTest, OneCoinShortOpensTheCoinPageAndTheOfferStays) {
    const ShortCase& c = GetParam();
    common::setDefaultInt(common::key::kGold, c.gold);
    open(c.kind);
    tapBuy();
    EXPECT_TRUE(offer_->isShown());
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), c.gold);
    // Both counters are checked in each case, so a booster credited under the other kind would
    // show as well.
    EXPECT_EQ(common::getDefaultInt(common::key::kShuffleProp), 0);
    EXPECT_EQ(common::getDefaultInt(common::key::kJokerProp), 0);
    // The whole list is compared: the request for the coin page is the only notification, with no
    // balance or booster change beside it.
    EXPECT_EQ(posted_, postsOf<events::OpenCoinStore>());
    EXPECT_EQ(host_.takeEvents().statistics, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TooFewCoinsTest,
    ::testing::Values(ShortCase{QuickBuyProp::kShuffle,
                                74,
                                {"game_shuffle_dialog_buy_taped", "game_shuffle_dialog_buy_nomoney"}},
                      ShortCase{QuickBuyProp::kJoker,
                                98,
                                {"game_joker_dialog_buy_taped", "game_joker_dialog_buy_nomoney"}}));

TEST_F(QuickBuyPropTest, TheFireworksOfferShowsItsMoneyPriceAndOnlyRequestsTheProduct) {
    // Plenty of coins, so that an unchanged balance shows that this offer does not draw on them.
    common::setDefaultInt(common::key::kGold, 1000);
    open(QuickBuyProp::kFireworks);
    EXPECT_EQ(text("*/btn_buy/num"), "$ 1.99");
    EXPECT_FALSE(visible("*/btn_buy/coin"));
    EXPECT_EQ(text("*/fireworks/text_title"), "Fireworks");
    EXPECT_EQ(text("*/fireworks/text_des"), "Adds fireworks");

    tapBuy();
    // The purchase is still open at this point: the tap sends one message to the host and one
    // statistic, so the offer stays and no booster is counted.
    EXPECT_TRUE(offer_->isShown());
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), 1000);
    EXPECT_EQ(common::getDefaultInt(common::key::kFireworksProp), 0);
    EXPECT_TRUE(posted_.empty());
    host::DesktopHost::Events sent = host_.takeEvents();
    EXPECT_EQ(sent.messages, std::vector<int>{69});
    EXPECT_EQ(sent.statistics, Strings{"game_fireworks_dialog_buy_taped"});

    // Closing is a separate step for the player and sends the host nothing more.
    driver_.tap(driver_.find("*/btn_close"));
    EXPECT_FALSE(offer_->isShown());
    EXPECT_TRUE(host_.takeEvents().messages.empty());
}

TEST_F(QuickBuyPropTest, AnUnknownKindIsIgnoredAndAClosedOfferTakesNoTaps) {
    // Kind 4 has no offer, so show() must leave the node hidden instead of opening an empty panel.
    offer_->show(4);
    EXPECT_FALSE(offer_->isShown());
    EXPECT_FALSE(driver_.tapAt({640, 360}));  // nothing is in the way of the table below

    open(QuickBuyProp::kJoker);
    EXPECT_TRUE(driver_.tapAt({100, 100}));  // shown, it swallows touches beside its panel
    driver_.tap(driver_.find("*/btn_close"));
    // Lets the closing run out before the next tap.
    driver_.advance(1.0);
    EXPECT_FALSE(offer_->isShown());
    // The same point as in the tap above, so the only difference between the two results is
    // whether the offer is shown.
    EXPECT_FALSE(driver_.tapAt({100, 100}));
}

}  // namespace
