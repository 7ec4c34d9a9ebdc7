// The store's pages pressed as a player would: boosters bought for coins at their price or not at
// all, the coin page's requests to the host, its layout of the optional items, the coin counter and
// the closings that offer the starter pack.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/events.h"
#include "common/profile.h"
#include "engine/core/event_channel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "shop/store_catalog.h"
#include "tests/common/posted_events.h"
#include "tests/shop/store_fixture.h"

namespace store::testing {
namespace {

using Ints = std::vector<int>;
using namespace common::key;

// Nodes are found by path and tapped through the driver, while shop_ opens the pages directly. The
// results are read from the profile, windows_ and the records kept by StoreTest.
class StorePagesTest : public StoreTest {
  protected:
    void openBoosterPage() {
        shop_->showPropShop();
        driver_.advance(1.2);
    }
    // Waits for the opening and the close button, which comes 2 s late.
    void openCoinPage() {
        // 2.5 s covers the delay of the close button, so a test may tap it right after this call.
        shop_->showGoldShop();
        driver_.advance(2.5);
    }
    bool tap(const std::string& path) { return driver_.tap(driver_.find(path)); }
    std::string text(const std::string& path) const {
        auto* label = dynamic_cast<engine::Text*>(driver_.find(path));
        return label ? label->getString() : "<none>";
    }
    bool visible(const std::string& path) const {
        engine::Node* node = driver_.find(path);
        return node && node->isVisible();
    }
    // Both pages number their items from 1, so the layer name in the path is what keeps item 1 of
    // the boosters apart from item 1 of the coins.
    static std::string boosterItem(int tag) { return "*/layer_store_boosters/*/item" + std::to_string(tag); }
    static std::string coinItem(int tag) { return "*/layer_store_coins/*/item" + std::to_string(tag); }
};

// The store of the card table.
class TableStorePagesTest : public StorePagesTest {
  protected:
    // SetUp() passes owner_ to ShopLayer::addTo(), and the constructor is the last place that is
    // sure to run before it.
    TableStorePagesTest() { owner_ = ui::OwnerScreen::kTable; }
};

// The tag is the item's number on the page, counter the key its pack adds to, and count the size
// of the pack.
struct BoosterCase {
    int tag;
    int price;
    const common::IntKey* counter;
    int count;
};

void PrintTo(const BoosterCase& c, std::ostream* out) {
    *out << "item " << c.tag;
}

class BoosterPurchaseTest : public StorePagesTest, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BoosterPurchaseTest, ExactlyThePriceBuysThePack) {
    const BoosterCase& c = GetParam();
    common::setDefaultInt(kGold, c.price);
    // Starting from 2 shows that the pack is added and does not overwrite the count: item 1 must
    // end at 2 + 3 = 5.
    common::setDefaultInt(*c.counter, 2);
    openBoosterPage();
    EXPECT_EQ(text(boosterItem(c.tag) + "/btn_buy/num"), std::to_string(c.price));
    // Drops what opening the page recorded, so that the lists below hold the effects of the tap
    // alone.
    forgetEvents();
    ASSERT_TRUE(tap(boosterItem(c.tag) + "/btn_buy"));
    EXPECT_EQ(common::getDefaultInt(kGold), 0);
    EXPECT_EQ(common::getDefaultInt(*c.counter), 2 + c.count);
    // The tip receives the item's number, not the number of boosters.
    EXPECT_EQ(boosterTips_, Ints{c.tag});
    EXPECT_EQ(posted_, (postsOf<events::ShowCoinBalance, events::BoostersChanged>()));
    EXPECT_EQ(common::getDefaultInt(kAchievementStatus.at(8)), 1) << "the first booster bought";
    // A purchase leaves the booster page open for the next one.
    EXPECT_EQ(windows_.shownWindowName(), "store_boosters");
}

TEST_P(BoosterPurchaseTest, OneCoinShortBuysNothingAndOpensTheCoinPage) {
    const BoosterCase& c = GetParam();
    // For item 3, at a price of 70, this is 69 coins, the highest balance that must be refused.
    common::setDefaultInt(kGold, c.price - 1);
    common::setDefaultInt(*c.counter, 2);
    openBoosterPage();
    forgetEvents();
    ASSERT_TRUE(tap(boosterItem(c.tag) + "/btn_buy"));
    EXPECT_EQ(common::getDefaultInt(kGold), c.price - 1);
    EXPECT_EQ(common::getDefaultInt(*c.counter), 2);
    EXPECT_TRUE(boosterTips_.empty());
    EXPECT_TRUE(shop_->isGoldShopOpen());
    // Both pages count as open, but the window name below is that of the coin page, which lies on
    // top.
    EXPECT_TRUE(shop_->isPropShopOpen()) << "the booster page waits beneath";
    EXPECT_EQ(windows_.shownWindowName(), "store_coins");
}

// Items 1 to 3 are packs of three and items 4 to 6 packs of ten, with the same three counters in
// the same order. A row that mixed up two counters or sizes would miss its 2 + count.
INSTANTIATE_TEST_SUITE_P(
    Items, BoosterPurchaseTest,
    ::testing::Values(BoosterCase{1, 275, &kJokerProp, 3}, BoosterCase{2, 200, &kShuffleProp, 3},
                      BoosterCase{3, 70, &kUndoProp, 3}, BoosterCase{4, 800, &kJokerProp, 10},
                      BoosterCase{5, 600, &kShuffleProp, 10}, BoosterCase{6, 200, &kUndoProp, 10}));

TEST_F(StorePagesTest, TheBoosterPagesCoinButtonOpensTheCoinPageAndClosingItReturns) {
    openBoosterPage();
    ASSERT_TRUE(tap("*/layer_store_boosters/action_node/btn_add_gold"));
    // Long enough for the late close button, which the next tap needs.
    driver_.advance(2.5);
    EXPECT_EQ(windows_.shownWindowName(), "store_coins");
    ASSERT_TRUE(tap("*/layer_store_coins/action_node/btn_close"));
    // The closing must finish before the page beneath is the shown window again. The pages close
    // in reverse order until no window name is left.
    driver_.advance(1);
    EXPECT_EQ(windows_.shownWindowName(), "store_boosters");
    ASSERT_TRUE(tap("*/layer_store_boosters/action_node/btn_close"));
    driver_.advance(1);
    EXPECT_EQ(windows_.shownWindowName(), "");
}

TEST_F(StorePagesTest, TheCoinPagesCloseButtonComesTwoSecondsLate) {
    shop_->showGoldShop();
    // 1.9 s is just short of the delay, and the 0.4 s after it brings the total to 2.3 s, just
    // past it.
    driver_.advance(1.9);
    EXPECT_FALSE(visible("*/layer_store_coins/action_node/btn_close"));
    driver_.advance(0.4);
    EXPECT_TRUE(visible("*/layer_store_coins/action_node/btn_close"));
}

// Each item asks the host for its product; nothing is credited until the host reports it.
TEST_F(StorePagesTest, CoinPageItemsRequestTheirProducts) {
    // Without this flag the piggy bank item is hidden, and below 300 coins its button is disabled,
    // so item 9 could not be tapped.
    common::setDefaultBool(kPiggyBankShownOnce, true);
    common::setDefaultInt(kPiggyBankCoins, 300);
    common::setDefaultInt(kGold, 5);
    openCoinPage();
    auto* view =
        dynamic_cast<engine::ScrollView*>(driver_.find("*/layer_store_coins/action_node/scrollview"));
    ASSERT_NE(view, nullptr);
    // Pairs of item and message code. The codes fall from 56 to 51 over items 1 to 6, so they do
    // not follow from the tag by adding a constant. Item 7 sends 58 because no starter tier has
    // been bought yet.
    const std::pair<int, int> kRequests[] = {{1, 56}, {2, 55}, {3, 54}, {4, 53}, {5, 52},
                                             {6, 51}, {7, 58}, {8, 63}, {9, 64}};
    for (auto [tag, request] : kRequests) {
        // Scrolls the item into view, as the player drags it there.
        engine::Node* item = driver_.find(coinItem(tag));
        ASSERT_NE(item, nullptr);
        // Moving the content left by the item's own x brings the item to the left edge of the
        // view, where its button can be tapped.
        view->setInnerContainerPosition({-item->getPositionX(), 0});
        // Empties the record, so the check after the tap sees exactly one message and no
        // leftovers.
        host_.takeEvents();
        ASSERT_TRUE(tap(coinItem(tag) + "/btn_buy")) << tag;
        EXPECT_EQ(host_.takeEvents().messages, Ints{request}) << "item " << tag;
    }
    // Nine requests and still 5 coins: asking the host for a product credits nothing.
    EXPECT_EQ(common::getDefaultInt(kGold), 5);
    EXPECT_EQ(common::getDefaultInt(kAchievementStatus.at(24)), 1);
}

// The starter pack offers the first tier not yet bought, and the last one for ever after.
TEST_F(StorePagesTest, TheStarterPackItemOffersTheNextTier) {
    // What the item shows with a given number of tiers bought: the message code, the price label,
    // the coin label and the label shared by the six boosters.
    struct Tier {
        int request;
        const char* price;
        const char* coins;
        const char* each;
    };
    // Indexed by the number of tiers bought, 0 to 5. The last row repeats the fifth tier, because
    // with five bought there is no next one to offer.
    const Tier kTiers[] = {{58, "$1.99", "x200", "x1"},   {59, "$6.99", "x500", "x1"},
                           {60, "$15.99", "x1000", "x3"}, {61, "$35.99", "x2500", "x5"},
                           {62, "$59.99", "x5000", "x8"}, {62, "$59.99", "x5000", "x8"}};
    for (int bought = 0; bought < 6; ++bought) {
        SCOPED_TRACE("tiers bought " + std::to_string(bought));
        if (bought > 0 && bought <= 5) {
            // Products 8 to 12 are the tiers 1 to 5, so the second pass reports 8 and the last one
            // 12. The first pass reports nothing and sees the untouched profile.
            host_.reportBought(7 + bought);
            // The store credits the report and redraws the item within this short advance.
            driver_.advance(0.05);
        }
        const Tier& tier = kTiers[bought];
        // The catalog's answer and the labels on the page are checked side by side, so the request
        // cannot move to another tier than the price shown.
        const std::optional<host::HostMessage> request = coinItemRequest(kStarterPackItem);
        ASSERT_TRUE(request);
        EXPECT_EQ(host::codeOf(*request), tier.request);
        EXPECT_EQ(text(coinItem(7) + "/btn_buy/num"), tier.price);
        EXPECT_EQ(text(coinItem(7) + "/coin_num"), tier.coins);
        // Six separate labels, but within a tier they carry the same count.
        for (const char* count :
             {"refresh_num", "joker_num", "undo_num", "flip_num", "extra_num", "add_joker_num"}) {
            EXPECT_EQ(text(coinItem(7) + "/" + count), tier.each) << count;
        }
    }
}

// Two flags go in; the visibility and x of item 8 and the width of the scrolled content come out.
// The piggy bank's visibility equals its flag and needs no field.
struct LayoutCase {
    bool firstPurchaseBought;
    bool piggyBankOpen;
    bool firstShown;
    float firstX;
    float width;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << "first purchase bought " << c.firstPurchaseBought << ", piggy bank open " << c.piggyBankOpen;
}

class CoinPageLayoutTest : public StorePagesTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(CoinPageLayoutTest, TheOptionalItemsMoveTheFirstPurchaseAndSizeTheContent) {
    const LayoutCase& c = GetParam();
    common::setDefaultBool(kFirstPurchase, c.firstPurchaseBought);
    common::setDefaultBool(kPiggyBankShownOnce, c.piggyBankOpen);
    openCoinPage();
    EXPECT_EQ(visible(coinItem(8)), c.firstShown);
    EXPECT_EQ(visible(coinItem(9)), c.piggyBankOpen);
    // The position is checked even when item 8 is hidden, since it depends on the piggy bank
    // alone.
    EXPECT_FLOAT_EQ(driver_.find(coinItem(8))->getPositionX(), c.firstX);
    auto* view =
        dynamic_cast<engine::ScrollView*>(driver_.find("*/layer_store_coins/action_node/scrollview"));
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().width, c.width);
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 580);
}

// Each optional item takes 305 of width. With neither the content is 2215 wide, with one 2520,
// with both 2825. An open piggy bank also moves item 8 by the same 305, from 2023.01 to 2328.01.
INSTANTIATE_TEST_SUITE_P(Items, CoinPageLayoutTest,
                         ::testing::Values(LayoutCase{false, true, true, 2328.01f, 2825},
                                           LayoutCase{false, false, true, 2023.01f, 2520},
                                           LayoutCase{true, true, false, 2328.01f, 2520},
                                           LayoutCase{true, false, false, 2023.01f, 2215}));

TEST_F(StorePagesTest, TheFirstPurchaseItemFadesOutOnceBoughtAndTheContentShrinks) {
    openCoinPage();
    // Product 13 is the first purchase, the one that sets the flag behind item 8.
    host_.reportBought(13);
    driver_.advance(0.05);
    EXPECT_TRUE(visible(coinItem(8))) << "it fades first";
    driver_.advance(0.6);
    EXPECT_FALSE(visible(coinItem(8)));
    auto* view =
        dynamic_cast<engine::ScrollView*>(driver_.find("*/layer_store_coins/action_node/scrollview"));
    // The piggy bank is not open here, so the width goes from 2520 to 2215, the width without
    // optional items.
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().width, 2215);
}

// The coins in the bank, whether the button can be pressed, and whether the red icon shows.
struct PiggyCase {
    int coins;
    bool buyable;
    bool red;
};

void PrintTo(const PiggyCase& c, std::ostream* out) {
    *out << c.coins << " coins in the piggy";
}

class PiggyItemTest : public StorePagesTest, public ::testing::WithParamInterface<PiggyCase> {};

TEST_P(PiggyItemTest, ItsButtonOpensAt300AndTurnsRedAbove599) {
    const PiggyCase& c = GetParam();
    common::setDefaultBool(kPiggyBankShownOnce, true);
    common::setDefaultInt(kPiggyBankCoins, c.coins);
    openCoinPage();
    auto* buy = dynamic_cast<engine::Widget*>(driver_.find(coinItem(9) + "/btn_buy"));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->isEnabled(), c.buyable);
    // The two pictures on the button exclude each other: one is for an enabled button, the gray
    // one for a disabled one.
    EXPECT_EQ(visible(coinItem(9) + "/btn_buy/mub_1"), c.buyable);
    EXPECT_EQ(visible(coinItem(9) + "/btn_buy/mub_gray"), !c.buyable);
    EXPECT_EQ(visible(coinItem(9) + "/icon_red"), c.red);
    EXPECT_EQ(text(coinItem(9) + "/mub_1"), std::to_string(c.coins));
}

// The values sit on both sides of each limit: 299 and 300 for the button, 599 and 600 for the red
// icon. 0 is the empty bank.
INSTANTIATE_TEST_SUITE_P(Coins, PiggyItemTest,
                         ::testing::Values(PiggyCase{0, false, false}, PiggyCase{299, false, false},
                                           PiggyCase{300, true, false}, PiggyCase{599, true, false},
                                           PiggyCase{600, true, true}));

TEST_F(StorePagesTest, ClosingTheCoinPageOnTheMapOffersTheStarterPackAtTheListedClosings) {
    Ints offeredAt;
    for (int closing = 1; closing <= 20; ++closing) {
        shop_->showGoldShop();
        // Clears what the opening posted, so an offer counted below can only come from the
        // closing.
        forgetEvents();
        shop_->hideGoldShop();
        // No frames are advanced: the offer is posted inside hideGoldShop() itself.
        if (postsOfType<events::OfferStarterPack>(posted_) > 0) offeredAt.push_back(closing);
    }
    EXPECT_EQ(offeredAt, (Ints{1, 4, 10, 15}));
    // The counter starts at 1 and grows with each closing, also with those that offer nothing, so
    // 20 closings leave 21.
    EXPECT_EQ(common::getDefaultInt(kShowCloseTime), 21);
}

TEST_F(TableStorePagesTest, ClosingItOnTheTableOffersNothing) {
    shop_->showGoldShop();
    forgetEvents();
    shop_->hideGoldShop();
    EXPECT_TRUE(posted_.empty());
    // 1 is the starting value: closings on the table are not counted and do not use up an offer on
    // the map.
    EXPECT_EQ(common::getDefaultInt(kShowCloseTime), 1);
}

TEST_F(StorePagesTest, ShowGoldShopPostedAnywhereOpensTheCoinPage) {
    // The event that a payment posts when the balance is too low. The page is open as soon as the
    // post returns, without a frame in between.
    engine::postEvent(events::OpenCoinStore{});
    EXPECT_TRUE(shop_->isGoldShopOpen());
}

TEST_F(StorePagesTest, BothCoinCountersCountUpToTheBalance) {
    common::setDefaultInt(kGold, 100);
    // Sets the counter to 100 first, so that the count that follows has a known start.
    shop_->showGold();
    common::setDefaultInt(kGold, 1100);
    shop_->easeShowGold();
    driver_.advance(0.1);
    // A value strictly between the two balances shows that the number runs instead of jumping to
    // the end.
    const int midway = shop_->shownGold();
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 1100);
    driver_.advance(5);
    EXPECT_EQ(shop_->shownGold(), 1100);
    // Both labels are set although neither page has been opened in this test.
    EXPECT_EQ(text("*/layer_store_coins/action_node/btn_add_gold/num"), "1100");
    EXPECT_EQ(text("*/layer_store_boosters/action_node/btn_add_gold/num"), "1100");
}

}  // namespace
}  // namespace store::testing
