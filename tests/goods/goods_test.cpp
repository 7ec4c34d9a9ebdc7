// The goods model on its own, over memory: bounded credits and spends, the caller's writes committed
// with them or not at all, and one notice for each committed change.

#include "goods/goods.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "goods/keys.h"
#include "tests/goods/memory_storage.h"

namespace goods {
namespace {

using testing::GoodsTest;

enum class Operation { kCredit, kSpend };

// One row of the bounds table: `before` is put in place with startWith, the operation is applied
// once, and `answer` and `after` are its return value and the count left.
struct BoundsCase {
    const char* what;
    Good good;
    int before;
    Operation operation;
    int amount;
    // A credit cut short by the ceiling still answers true; false means that the operation was
    // refused and the count stayed as it was.
    bool answer;
    int after;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BoundsCase. Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const BoundsCase& c, std::ostream* out) {
    *out << c.what;
}

// GoodsTest already brings the GoogleTest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class BoundsTest : public GoodsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoundsTest, CountsStayBetweenZeroAndTheCeiling) {
    const BoundsCase& c = GetParam();
    // An assertion that stops the test, because a count checked after a failed start would say
    // nothing about the operation.
    ASSERT_TRUE(goods_.startWith(std::vector<GoodCount>{{c.good, c.before}}));
    const bool answer = c.operation == Operation::kCredit ? goods_.credit(c.good, c.amount)
                                                          : goods_.trySpend(c.good, c.amount);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(goods_.count(c.good), c.after);
}

// The cases sit on the edges of the bounds. 9'990 + 20 would be 10'010 and is cut to
// kMostOfABooster; 580 + 40 would be 620 and is cut to kPiggyBankCapacity. kMostCoins + INT_MAX
// does not fit in an int, so the ceiling cannot be applied to a plain int sum. Spending 30 out of
// 29 takes nothing at all, not the 29 that are there.
INSTANTIATE_TEST_SUITE_P(
    Rules, BoundsTest,
    ::testing::Values(
        BoundsCase{"a credit adds", Good::kCoins, 100, Operation::kCredit, 30, true, 130},
        BoundsCase{"a credit stops at the ceiling", Good::kCoins, kMostCoins - 10, Operation::kCredit, 30,
                   true, kMostCoins},
        BoundsCase{"the largest credit cannot overflow", Good::kCoins, kMostCoins, Operation::kCredit,
                   INT_MAX, true, kMostCoins},
        BoundsCase{"a booster's ceiling", Good::kJokers, 9'990, Operation::kCredit, 20, true,
                   kMostOfABooster},
        BoundsCase{"the piggy bank fills to its capacity", Good::kPiggyBankCoins, 580, Operation::kCredit, 40,
                   true, kPiggyBankCapacity},
        BoundsCase{"a negative credit does nothing", Good::kCoins, 100, Operation::kCredit, -30, false, 100},
        BoundsCase{"a spend takes", Good::kCoins, 100, Operation::kSpend, 30, true, 70},
        BoundsCase{"a spend of all", Good::kUndos, 2, Operation::kSpend, 2, true, 0},
        BoundsCase{"a spend of more takes nothing", Good::kCoins, 29, Operation::kSpend, 30, false, 29},
        BoundsCase{"nothing spent from nothing", Good::kPreLevelBooster3, 0, Operation::kSpend, 1, false, 0},
        BoundsCase{"a negative spend does nothing", Good::kShuffles, 3, Operation::kSpend, -1, false, 3},
        BoundsCase{"the start is bounded too", Good::kFireworks, -5, Operation::kCredit, 0, true, 0}));

// A damaged profile or one written by hand reads within the bounds.
TEST_F(GoodsTest, AStoredCountOutOfItsBoundsReadsAsTheNearestBound) {
    // Written straight to the storage, because credit and trySpend would not let a count leave its
    // bounds.
    storage_.writeInt(keys::kCoins.name, -40);
    // The key helper counts from 0, so index 1 is the key of kPreLevelBooster2.
    storage_.writeInt(keys::preLevelBooster(1), INT_MAX);
    EXPECT_EQ(goods_.count(Good::kCoins), 0);
    EXPECT_EQ(goods_.count(Good::kPreLevelBooster2), kMostOfABooster);
    // The credit starts from the bounded reading: 0 + 10 stores 10, where the raw value would have
    // given -40 + 10 = -30.
    EXPECT_TRUE(goods_.credit(Good::kCoins, 10));
    EXPECT_EQ(storage_.stored(keys::kCoins.name), 10);
}

// Each good under the key every profile has always used.
TEST_F(GoodsTest, EachGoodIsStoredUnderItsProfileKey) {
    // The keys are spelled out instead of taken from goods/keys.h, so that changing a constant
    // there fails here. Counts already stored under the old key would no longer be found.
    const std::pair<Good, const char*> stored[] = {
        {Good::kCoins, "gold"},
        {Good::kJokers, "jokerprop"},
        {Good::kShuffles, "shuffleprop"},
        {Good::kUndos, "undoprop"},
        {Good::kFireworks, "fireworksprop"},
        {Good::kPreLevelBooster1, "booster_num_0"},
        {Good::kPreLevelBooster2, "booster_num_1"},
        {Good::kPreLevelBooster3, "booster_num_2"},
        {Good::kChestStars, "box_star_num"},
        {Good::kPiggyBankCoins, "biggyBankGoldNum"},
    };
    // The amounts differ, 1 for the first good up to 10 for the last. If two goods shared a key,
    // the second credit would add to the first: coins and jokers together would store 3 where 2 is
    // expected.
    int amount = 1;
    for (auto [good, key] : stored) {
        ASSERT_TRUE(goods_.credit(good, amount));
        EXPECT_EQ(storage_.stored(key), amount) << key;
        ++amount;
    }
}

// This numbering differs from that of the storage keys, which starts at 0: booster 3 here is the
// one stored under "booster_num_2". Mixing the two helpers up shifts every booster by one.
TEST_F(GoodsTest, ThePreLevelBoostersAreNumberedFromOne) {
    EXPECT_EQ(preLevelBooster(1), Good::kPreLevelBooster1);
    EXPECT_EQ(preLevelBooster(3), Good::kPreLevelBooster3);
    EXPECT_TRUE(isBooster(Good::kPreLevelBooster2));
    EXPECT_FALSE(isBooster(Good::kCoins));
    EXPECT_FALSE(isBooster(Good::kPiggyBankCoins));
}

// Coins paid for a booster and the booster: one transaction, one notice.
TEST_F(GoodsTest, ACallersWritesCommitWithTheChange) {
    // The opening credit sends a notice of its own, so the notices are cleared before the purchase
    // is counted.
    goods_.credit(Good::kCoins, 100);
    notices_.clear();
    // The callback runs inside the spend's transaction, so the credit within it joins that
    // transaction instead of committing by itself. The count goes from 100 to 25.
    EXPECT_TRUE(goods_.trySpend(Good::kCoins, 75, Shown::kAtOnce, [&] {
        goods_.credit(Good::kShuffles, 1);
        storage_.writeInt("bought_shuffle", 1);
    }));
    EXPECT_EQ(goods_.count(Good::kCoins), 25);
    EXPECT_EQ(goods_.count(Good::kShuffles), 1);
    EXPECT_EQ(storage_.stored("bought_shuffle"), 1);
    ASSERT_EQ(notices_.size(), 1u);
    // One notice carries both goods, the coins spent ahead of the booster credited in the
    // callback.
    EXPECT_EQ(notices_[0].goods,
              (std::vector<Change>{{Good::kCoins, Shown::kAtOnce}, {Good::kShuffles, Shown::kAtOnce}}));
}

TEST_F(GoodsTest, ASpendThatCannotBePaidRunsNoneOfTheCallersWrites) {
    // 74 is one coin short of the price, the nearest count that must be refused.
    goods_.credit(Good::kCoins, 74);
    notices_.clear();
    bool ran = false;
    EXPECT_FALSE(goods_.trySpend(Good::kCoins, 75, Shown::kAtOnce, [&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(goods_.count(Good::kCoins), 74);
    EXPECT_TRUE(notices_.empty());
}

// A transaction the storage rolls back leaves neither the goods nor the caller's writes, tells no
// listener, and answers false.
TEST_F(GoodsTest, AFailedCommitLeavesNeitherTheChangeNorTheCallersWrites) {
    goods_.credit(Good::kCoins, 100);
    notices_.clear();
    // The operations are kept as functions so that each runs only after the storage has been told
    // to fail.
    struct Case {
        const char* what;
        std::function<bool()> operation;
    };
    const Case cases[] = {
        {"a credit",
         [&] {
             return goods_.credit(Good::kCoins, 50, Shown::kAtOnce, [&] { storage_.writeInt("paid", 1); });
         }},
        {"a spend",
         [&] {
             return goods_.trySpend(Good::kCoins, 50, Shown::kAtOnce, [&] { storage_.writeInt("paid", 1); });
         }},
        {"a transaction",
         [&] {
             // The inner credit's own answer is ignored here; the result that counts is that of
             // the outermost commit.
             return goods_.commitTogether([&] {
                 goods_.credit(Good::kCoins, 50);
                 storage_.writeInt("paid", 1);
             });
         }},
        {"a chest", [&] { return goods_.chest().collect(3, 4, [&] { storage_.writeInt("paid", 1); }); }},
        {"lives",
         [&] {
             return goods_.commitTogether([&] {
                 goods_.lives().lose(1'700'000'000, Shown::kAtOnce);
                 storage_.writeInt("paid", 1);
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Armed anew for each case, right before the operation, as it covers one commit only.
        storage_.failNextCommit();
        EXPECT_FALSE(c.operation());
        // Every check runs after every case, whichever good the case touched. The coins must be
        // back at exactly 100, which also gives the next case the same start.
        EXPECT_EQ(goods_.count(Good::kCoins), 100);
        EXPECT_EQ(goods_.chest().stars(), 0);
        EXPECT_FALSE(storage_.holds("paid"));
        EXPECT_FALSE(storage_.holds(keys::kLivesSetAt.name));
        EXPECT_TRUE(notices_.empty());
    }
}

TEST_F(GoodsTest, OneNoticeForEachCommittedChange) {
    goods_.credit(Good::kCoins, 10);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].goods, (std::vector<Change>{{Good::kCoins, Shown::kAtOnce}}));
    // `lives` tests false when the change did not touch the lives; when it did, it holds how they
    // are to be shown, as checked further down.
    EXPECT_FALSE(notices_[0].lives);

    // Changes nested in one transaction are told once, when the outermost one commits.
    notices_.clear();
    goods_.commitTogether([&] {
        goods_.credit(Good::kJokers, 1, Shown::kByCaller);
        // The inner commitTogether ends before the outer one does, and its end must neither commit
        // nor notify; its coins wait for the outer commit.
        goods_.commitTogether([&] { goods_.credit(Good::kCoins, 5, Shown::kCountingUp); });
        goods_.lives().refill(1'700'000'000, Shown::kAtOnce);
        EXPECT_TRUE(notices_.empty()) << "nothing is told before the commit";
    });
    ASSERT_EQ(notices_.size(), 1u);
    // Each good keeps the way of showing it was credited with, even though all of them share one
    // notice.
    EXPECT_EQ(notices_[0].goods,
              (std::vector<Change>{{Good::kJokers, Shown::kByCaller}, {Good::kCoins, Shown::kCountingUp}}));
    EXPECT_EQ(notices_[0].lives, Shown::kAtOnce);

    // What changes nothing tells nothing.
    notices_.clear();
    // Amounts of 0 and an empty transaction are not failures, but they leave no change to report.
    goods_.credit(Good::kCoins, 0);
    goods_.trySpend(Good::kUndos, 0);
    goods_.commitTogether([] {});
    EXPECT_TRUE(notices_.empty());
}

// A good changed twice in one transaction is told once, the more immediate way.
TEST_F(GoodsTest, AGoodChangedTwiceIsToldOnceAtItsMostImmediate) {
    // The most immediate way is placed in the middle on purpose: a rule by which the first or the
    // last change wins would give kByCaller and fail.
    goods_.commitTogether([&] {
        goods_.credit(Good::kCoins, 5, Shown::kByCaller);
        goods_.credit(Good::kCoins, 5, Shown::kCountingUp);
        goods_.credit(Good::kCoins, 5, Shown::kByCaller);
    });
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].goods, (std::vector<Change>{{Good::kCoins, Shown::kCountingUp}}));
}

TEST_F(GoodsTest, AListenerRemovedHearsNoMore) {
    int heard = 0;
    // The id that addListener returns is the handle for removing this one listener.
    const int id = goods_.addListener([&](const ChangeNotice&) { ++heard; });
    goods_.credit(Good::kCoins, 1);
    goods_.removeListener(id);
    goods_.credit(Good::kCoins, 1);
    EXPECT_EQ(heard, 1);
    // The fixture's own listener is still registered and hears both credits, so removal affects
    // only the id given.
    EXPECT_EQ(notices_.size(), 2u);
}

TEST_F(GoodsTest, ANewPlayersGoodsAreStoredAsGiven) {
    // The 0 for coins matters: a start that skipped unchanged counts would leave no "gold" entry
    // behind.
    const GoodCount start[] = {{Good::kCoins, 0}, {Good::kShuffles, 1}, {Good::kUndos, 2}};
    EXPECT_TRUE(goods_.startWith(start));
    EXPECT_TRUE(storage_.holds("gold")) << "a count of 0 is written too";
    EXPECT_EQ(goods_.count(Good::kShuffles), 1);
    EXPECT_EQ(goods_.count(Good::kUndos), 2);
    ASSERT_EQ(notices_.size(), 1u);
    // The entry looked at is the coins', the first good given, so even a starting count of 0 is
    // reported as a change.
    EXPECT_EQ(notices_[0].goods[0].shown, Shown::kByCaller) << "nothing is on screen yet";
}

}  // namespace
}  // namespace goods
