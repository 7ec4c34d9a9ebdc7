// Products reported bought by the host, credited by the store that is up: exactly the goods of each
// of the 23 products, nothing for any other number, every report credited once and in order, and
// the success panel of the gift packs.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "common/goods_store.h"
#include "common/profile.h"
#include "common/reward_profile.h"
#include "tests/shop/store_fixture.h"

namespace store::testing {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Every value a product may touch.
struct Profile {
    // A field added to this struct also needs its line in readProfile(), writeProfile(), PrintTo()
    // and, if a product changes it, expectedAfter().
    int gold, jokers, shuffles, undos, fireworks;
    std::array<int, 3> preLevel;
    bool noAds;
    std::int64_t unlimit;
    int lastHeart;
    std::int64_t lastHeartTime;
    std::array<int, 5> starterPacks;
    bool firstPurchase, piggyFullShown, piggyFullFirst;
    int piggyBankGold;

    // The default compares every member, so a value that a product should have left alone fails a
    // test just as a wrong credit does.
    bool operator==(const Profile&) const = default;
};

// Prints the complete profile, so that a failed comparison shows which value differs.
void PrintTo(const Profile& p, std::ostream* out) {
    *out << "gold " << p.gold << ", jokers " << p.jokers << ", shuffles " << p.shuffles << ", undos "
         << p.undos << ", fireworks " << p.fireworks << ", pre-level " << p.preLevel[0] << "/"
         << p.preLevel[1] << "/" << p.preLevel[2] << ", noads " << p.noAds << ", unlimit " << p.unlimit
         << ", lastHeart " << p.lastHeart << " at " << p.lastHeartTime << ", starter packs";
    for (int bought : p.starterPacks) *out << " " << bought;
    *out << ", first purchase " << p.firstPurchase << ", piggy notices " << p.piggyFullShown
         << p.piggyFullFirst << ", piggy bank " << p.piggyBankGold;
}

using namespace common::key;

// Reads back the values that writeProfile() stores; the two must use the same keys.
Profile readProfile() {
    Profile p{};
    p.gold = common::getDefaultInt(kGold);
    p.jokers = common::getDefaultInt(kJokerProp);
    p.shuffles = common::getDefaultInt(kShuffleProp);
    p.undos = common::getDefaultInt(kUndoProp);
    p.fireworks = common::getDefaultInt(kFireworksProp);
    for (int k = 0; k < 3; ++k) p.preLevel[k] = common::getDefaultInt(kBoosterNum.at(k));
    p.noAds = common::getDefaultBool(kNoAds);
    p.unlimit = common::getDefaultInt64(kUnlimit);
    p.lastHeart = common::getDefaultInt(kLastHeart);
    p.lastHeartTime = common::getDefaultInt64(kLastHeartTime);
    // Tiers count from 1 and the array from 0, here and in writeProfile().
    for (int tier = 1; tier <= 5; ++tier)
        p.starterPacks[tier - 1] = common::getDefaultInt(starterPackBought(tier));
    p.firstPurchase = common::getDefaultBool(kFirstPurchase);
    p.piggyFullShown = common::getDefaultBool(kPiggyBankFullShown);
    p.piggyFullFirst = common::getDefaultBool(kPiggyBankFullFirst);
    // Read through the player's goods although writeProfile() sets the plain key, so the two ways
    // to the bank's count have to agree.
    p.piggyBankGold = common::playerGoods().count(goods::Good::kPiggyBankCoins);
    return p;
}

// A player with a little of everything, two lives refilling and the piggy bank's notices shown.
const Profile kBefore{.gold = 1000,
                      .jokers = 1,
                      .shuffles = 1,
                      .undos = 1,
                      .fireworks = 1,
                      .preLevel = {1, 1, 1},
                      .noAds = false,
                      .unlimit = 0,
                      .lastHeart = 2,
                      .lastHeartTime = kNow - 100,
                      .starterPacks = {0, 0, 0, 0, 0},
                      .firstPurchase = false,
                      .piggyFullShown = true,
                      .piggyFullFirst = true,
                      .piggyBankGold = 450};

void writeProfile(const Profile& p) {
    common::setDefaultInt(kGold, p.gold);
    common::setDefaultInt(kJokerProp, p.jokers);
    common::setDefaultInt(kShuffleProp, p.shuffles);
    common::setDefaultInt(kUndoProp, p.undos);
    common::setDefaultInt(kFireworksProp, p.fireworks);
    for (int k = 0; k < 3; ++k) common::setDefaultInt(kBoosterNum.at(k), p.preLevel[k]);
    common::setDefaultBool(kNoAds, p.noAds);
    common::setDefaultInt64(kUnlimit, p.unlimit);
    common::setDefaultInt(kLastHeart, p.lastHeart);
    common::setDefaultInt64(kLastHeartTime, p.lastHeartTime);
    for (int tier = 1; tier <= 5; ++tier)
        common::setDefaultInt(starterPackBought(tier), p.starterPacks[tier - 1]);
    common::setDefaultBool(kFirstPurchase, p.firstPurchase);
    common::setDefaultBool(kPiggyBankFullShown, p.piggyFullShown);
    common::setDefaultBool(kPiggyBankFullFirst, p.piggyFullFirst);
    // The key is written with its full name to keep it apart from the good of the same name.
    common::setDefaultInt(common::key::kPiggyBankCoins, p.piggyBankGold);
}

// Fields left out of a row mean that the product does not touch that value. For starterPack 0
// means no tier, and a null dialog means that no window may be shown.
struct ProductCase {
    int product;
    int coins = 0;
    int jokers = 0;
    int eachBooster = 0;  // joker, shuffle, undo and the three pre-level boosters
    int fireworks = 0;
    bool lives = false;
    bool noAds = false;
    int starterPack = 0;
    bool firstPurchase = false;
    bool piggyBank = false;
    // Tips expected at the moment of the credit. The gift packs with coins leave this empty, since
    // their tip waits for the panel.
    Ints coinTips = {};
    const char* dialog = nullptr;  // shown once credited
    Strings statistics = {};
};

void PrintTo(const ProductCase& c, std::ostream* out) {
    *out << "product " << c.product;
}

// Applies the row to kBefore. Product 13, for example, gives 1000 + 125 = 1125 coins and 1 + 2 = 3
// jokers, refills the lives, and sets noAds and firstPurchase, while everything else stays as it
// was.
Profile expectedAfter(const ProductCase& c) {
    Profile p = kBefore;
    p.gold += c.coins;
    p.jokers += c.jokers + c.eachBooster;
    p.shuffles += c.eachBooster;
    p.undos += c.eachBooster;
    p.fireworks += c.fireworks;
    for (int& count : p.preLevel) count += c.eachBooster;
    // The two lives of kBefore become 5, and both times become the test's fixed clock, so they can
    // be compared exactly.
    if (c.lives) {
        p.unlimit = kNow;
        p.lastHeart = 5;
        p.lastHeartTime = kNow;
    }
    // A product can switch this on but never off.
    p.noAds = p.noAds || c.noAds;
    if (c.starterPack) p.starterPacks[c.starterPack - 1] = 1;
    p.firstPurchase = p.firstPurchase || c.firstPurchase;
    if (c.piggyBank) {
        // The bank's coins move into the purse.
        p.gold += p.piggyBankGold;
        // Emptied only after its coins were added: 1000 + 450 gives 1450 in the purse and 0 in the
        // bank. The notices are reset so that they can appear again for the next filling.
        p.piggyBankGold = 0;
        p.piggyFullShown = p.piggyFullFirst = false;
    }
    return p;
}

// The order is part of the expectation: boosters, then coins, then lives. Product 13 touches all
// three and so expects three notifications.
PostedEvents expectedEvents(const ProductCase& c) {
    PostedEvents posted;
    if (c.jokers || c.eachBooster || c.fireworks)
        posted.push_back(engine::PostedEvent::of<events::BoostersChanged>());
    // The piggy bank is told by its own notification alone, with no coin count beside it.
    if (c.piggyBank) return postsOf<events::PiggyBankBought>();
    // Depends on the tips, not on the coins: product 16 stores 80 coins but posts no count until
    // its panel is closed.
    if (!c.coinTips.empty()) posted.push_back(engine::PostedEvent::of<events::CountToCoinBalance>());
    if (c.lives) posted.push_back(engine::PostedEvent::of<events::LivesChanged>());
    return posted;
}

class ProductTest : public StoreTest, public ::testing::WithParamInterface<ProductCase> {};

TEST_P(ProductTest, CreditsExactlyItsGoods) {
    const ProductCase& c = GetParam();
    writeProfile(kBefore);
    // Leaves only what the report below causes in the records.
    forgetEvents();
    host_.reportBought(c.product);
    // One short advance must be enough for the store to notice the report and credit it.
    driver_.advance(0.05);
    EXPECT_EQ(readProfile(), expectedAfter(c));
    // A credited product must also leave the list, or it would be credited again later.
    EXPECT_TRUE(common::reportedPurchases().all().empty());
    EXPECT_EQ(posted_, expectedEvents(c));
    EXPECT_EQ(coinTips_, c.coinTips);
    // An empty name means that no window is shown, so products without a panel are checked too.
    EXPECT_EQ(windows_.shownWindowName(), c.dialog ? c.dialog : "");
    EXPECT_EQ(host_.takeEvents().statistics, c.statistics);
}

constexpr const char* kPanel = "purchase_success";

// One row for each product from 1 to 23. Product 14 lists no coins because its amount is whatever
// the bank holds, which expectedAfter() takes from kBefore.
INSTANTIATE_TEST_SUITE_P(
    Products, ProductTest,
    ::testing::Values(
        ProductCase{.product = 1, .coins = 150, .coinTips = {150}},
        ProductCase{.product = 2, .coins = 500, .noAds = true, .coinTips = {500}},
        ProductCase{.product = 3, .coins = 1000, .lives = true, .noAds = true, .coinTips = {1000}},
        ProductCase{.product = 4, .coins = 2500, .lives = true, .noAds = true, .coinTips = {2500}},
        ProductCase{.product = 5, .coins = 5000, .lives = true, .noAds = true, .coinTips = {5000}},
        ProductCase{.product = 6, .coins = 12500, .lives = true, .noAds = true, .coinTips = {12500}},
        ProductCase{.product = 7, .coins = 1000, .jokers = 2, .noAds = true, .coinTips = {1000}},
        ProductCase{
            .product = 8, .coins = 200, .eachBooster = 1, .noAds = true, .starterPack = 1, .coinTips = {200}},
        ProductCase{
            .product = 9, .coins = 500, .eachBooster = 1, .noAds = true, .starterPack = 2, .coinTips = {500}},
        ProductCase{.product = 10,
                    .coins = 1000,
                    .eachBooster = 3,
                    .noAds = true,
                    .starterPack = 3,
                    .coinTips = {1000}},
        ProductCase{.product = 11,
                    .coins = 2500,
                    .eachBooster = 5,
                    .noAds = true,
                    .starterPack = 4,
                    .coinTips = {2500}},
        ProductCase{.product = 12,
                    .coins = 5000,
                    .eachBooster = 8,
                    .noAds = true,
                    .starterPack = 5,
                    .coinTips = {5000}},
        ProductCase{.product = 13,
                    .coins = 125,
                    .jokers = 2,
                    .lives = true,
                    .noAds = true,
                    .firstPurchase = true,
                    .coinTips = {125}},
        ProductCase{.product = 14, .piggyBank = true},
        ProductCase{.product = 15, .eachBooster = 2, .lives = true, .noAds = true, .dialog = kPanel},
        // The gift packs' coins are stored at once and shown when their panel is closed.
        ProductCase{.product = 16, .coins = 80, .jokers = 1, .dialog = kPanel},
        ProductCase{.product = 17, .coins = 100, .jokers = 5, .dialog = kPanel},
        ProductCase{.product = 18, .coins = 150, .jokers = 8, .dialog = kPanel},
        ProductCase{.product = 19,
                    .fireworks = 1,
                    .dialog = kPanel,
                    .statistics = {"game_fireworks_dialog_buy_success"}},
        ProductCase{.product = 20,
                    .coins = 100,
                    .fireworks = 1,
                    .dialog = kPanel,
                    .statistics = {"game_fireworks_gift_dialog_buy_success"}},
        ProductCase{.product = 21, .coins = 500, .coinTips = {500}},
        ProductCase{.product = 22, .coins = 1300, .coinTips = {1300}},
        ProductCase{.product = 23, .coins = 3700, .coinTips = {3700}}));

TEST_F(StoreTest, NumbersOutsideTheProductsAreDroppedAndLeaveTheList) {
    writeProfile(kBefore);
    forgetEvents();
    // 0 and 24 are the direct neighbours of the valid range 1 to 23, and the others are a larger
    // number, a negative one and the largest int.
    for (int product : {0, 24, 99, -7, 2147483647}) host_.reportBought(product);
    driver_.advance(0.2);
    EXPECT_EQ(readProfile(), kBefore);
    // Being dropped is not enough: a number left in the list would be looked at again and again.
    EXPECT_TRUE(common::reportedPurchases().all().empty());
    EXPECT_TRUE(posted_.empty());
}

// A slot of the list that reads missing (a damaged profile) once kept every later purchase waiting
// behind it: it is dropped with one log line and the products after it are credited.
TEST_F(StoreTest, AMissingSlotHoldsUpNoLaterPurchase) {
    common::setDefaultInt(kGold, 0);
    // Writes the list by hand: it runs from slot 0 up to, but not including, slot 2, and only slot
    // 1 has a product. Slot 0 is the missing one, and the report of 22 joins behind them.
    store().setInt("game_bought_first", 0);
    store().setInt("game_bought_end", 2);
    store().setInt("game_bought_item_1", 21);
    host_.reportBought(22);
    ::testing::internal::CaptureStderr();
    driver_.advance(0.2);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Product 21 from slot 1 and product 22 from the report, 1800 coins together, so neither
    // waited behind the gap.
    EXPECT_EQ(common::getDefaultInt(kGold), 500 + 1300);
    EXPECT_TRUE(common::reportedPurchases().all().empty());
    const std::string dropped = "1 pending purchase slot(s) held no product and were dropped";
    EXPECT_NE(log.find(dropped), std::string::npos) << log;
    // The first and the last place found are the same, so the line occurs exactly once even though
    // the store looked at the list over several frames.
    EXPECT_EQ(log.find(dropped), log.rfind(dropped)) << log;
}

// The fault this store mends: a second report before the store looked used to replace the first.
TEST_F(StoreTest, TwoProductsReportedBetweenTwoPollsAreBothCreditedInOrder) {
    common::setDefaultInt(kGold, 0);
    // Lets the store look at the empty list first, so both reports fall between two looks.
    driver_.advance(0.05);
    forgetEvents();
    host_.reportBought(21);
    // No frame passes since the report before, so both products are waiting at the same time.
    host_.reportBought(23);
    driver_.advance(0.05);
    EXPECT_EQ(common::getDefaultInt(kGold), 4200);
    // The sum of 4200 would be the same in either order; the tips show that 21 was credited before
    // 23.
    EXPECT_EQ(coinTips_, (Ints{500, 3700}));
    EXPECT_TRUE(common::reportedPurchases().all().empty());
}

TEST_F(StoreTest, AProductPendingAtStartUpIsCreditedOnceTheStoreIsUp) {
    // Takes away the store that SetUp() made, so that nothing running can credit the report. shop_
    // must not be used after this.
    engine::Director::reset();
    common::setDefaultInt(kGold, 10);
    host_.reportBought(22);  // kept in the store as the report returns
    relaunch();
    host::resetHostFlags();
    auto scene = engine::Scene::create();
    ui::SceneWindows windows;
    // The tip callbacks are left empty, so the credit has to work without anyone to show it.
    ASSERT_NE(ShopLayer::addTo(scene.get(), windows, 1, ui::OwnerScreen::kLevelMap, {}), nullptr);
    engine::Director::getInstance()->runWithScene(scene);
    driver_.advance(0.05);
    EXPECT_EQ(common::getDefaultInt(kGold), 1310);
    // More time for a second look at the list: 10 + 1300 must stay 1310 and not grow by another
    // 1300.
    driver_.advance(0.5);
    EXPECT_EQ(common::getDefaultInt(kGold), 1310);
}

// What a tap on OK adds: the coin tips and the notifications, in order.
struct PanelCase {
    int product;
    Ints coinTips;
    PostedEvents posted;
};

void PrintTo(const PanelCase& c, std::ostream* out) {
    *out << "product " << c.product;
}

class SuccessPanelTest : public StoreTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(SuccessPanelTest, ItsOkShowsThePacksCoinsAndBoosters) {
    const PanelCase& c = GetParam();
    host_.reportBought(c.product);
    driver_.advance(1.5);  // credited, and the panel has opened
    ASSERT_EQ(windows_.shownWindowName(), "purchase_success");
    // Read after the credit and before the tap, so the comparison below would catch coins paid a
    // second time.
    const int gold = common::getDefaultInt(kGold);
    // Removes what the credit itself posted, since for most packs that includes BoostersChanged,
    // which is also expected from some of the panels.
    forgetEvents();
    ASSERT_TRUE(driver_.tap(driver_.find("*/layer_purchase_successful/*/btn_ok")));
    EXPECT_EQ(coinTips_, c.coinTips);
    EXPECT_EQ(posted_, c.posted);
    EXPECT_EQ(common::getDefaultInt(kGold), gold) << "the coins were stored with the purchase";
    // Time for the panel to close, after which no window is left.
    driver_.advance(0.5);
    EXPECT_EQ(windows_.shownWindowName(), "");
}

// Product 15 has no coins, so its OK shows nothing. Products 16 to 18 add only the coin count, 19
// only the boosters, and 20 both, with the boosters first.
INSTANTIATE_TEST_SUITE_P(
    GiftPacks, SuccessPanelTest,
    ::testing::Values(PanelCase{15, {}, {}}, PanelCase{16, {80}, postsOf<events::CountToCoinBalance>()},
                      PanelCase{17, {100}, postsOf<events::CountToCoinBalance>()},
                      PanelCase{18, {150}, postsOf<events::CountToCoinBalance>()},
                      PanelCase{19, {}, postsOf<events::BoostersChanged>()},
                      PanelCase{20, {100}, postsOf<events::BoostersChanged, events::CountToCoinBalance>()}));

TEST_F(StoreTest, OnlyTheShownPanelsPicturesAreVisible) {
    // The third of the six gift packs, 15 to 20, which goes with picture group 3.
    host_.reportBought(17);
    driver_.advance(1.5);
    for (int item = 1; item <= 6; ++item) {
        engine::Node* pictures =
            driver_.find("*/layer_purchase_successful/*/sprite_items_" + std::to_string(item));
        // The hidden groups have to exist too; otherwise a missing one would pass for an invisible
        // one.
        ASSERT_NE(pictures, nullptr);
        EXPECT_EQ(pictures->isVisible(), item == 3) << item;
    }
}

}  // namespace
}  // namespace store::testing
