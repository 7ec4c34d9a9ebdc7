// The bundle list of the watch gift and what crediting a reward writes.

#include "common/video_gifts.h"

#include <gtest/gtest.h>

#include "common/profile.h"
#include "tests/common/profile_fixture.h"

namespace gifts {
namespace {

TEST(BundleTest, RowZeroPaysCoinsOnlyRowOneAShuffleTooEveryOtherRowTwoBoosters) {
    // The size is asserted, not just expected, because the next lines index into the list and a
    // shorter one would be read past its end.
    ASSERT_EQ(paidRewards(0).size(), 1u);
    EXPECT_EQ(paidRewards(0)[0].type, kCoins);
    EXPECT_EQ(paidRewards(0)[0].amount, 130);

    ASSERT_EQ(paidRewards(1).size(), 2u);
    EXPECT_EQ(paidRewards(1)[0].amount, 100);
    EXPECT_EQ(paidRewards(1)[1].type, kShuffles);
    EXPECT_EQ(paidRewards(1)[1].amount, 1);

    // From row 2 on the rows are checked by shape, not by value: coins first and no fewer than 20,
    // then two different boosters, one of each.
    for (int row = 2; row < kBundleCount; ++row) {
        const std::vector<Reward> paid = paidRewards(row);
        ASSERT_EQ(paid.size(), 3u) << row;
        EXPECT_EQ(paid[0].type, kCoins) << row;
        EXPECT_GE(paid[0].amount, 20) << row;
        for (int i : {1, 2}) {
            // The range check leans on the numeric order of the type constants, so renumbering
            // them changes what passes here.
            EXPECT_GE(paid[i].type, kJokers) << row;
            EXPECT_LE(paid[i].type, kBooster3) << row;
            EXPECT_EQ(paid[i].amount, 1) << row;
        }
        EXPECT_NE(paid[1].type, paid[2].type) << row;
    }
}

TEST(BundleTest, SampledRowsMatchTheList) {
    struct Row {
        int row, coins, first, second;
    };
    // The types are plain numbers: row 4, for one, gives 110 coins, then type 4 and type 6.
    const Row rows[] = {{2, 130, 2, 4}, {4, 110, 4, 6}, {6, 45, 4, 5}, {9, 60, 5, 6}, {42, 40, 3, 6}};
    for (const Row& r : rows) {
        const auto b = bundle(r.row);
        EXPECT_EQ(b[0].amount, r.coins) << r.row;
        EXPECT_EQ(b[1].type, r.first) << r.row;
        EXPECT_EQ(b[2].type, r.second) << r.row;
    }
}

TEST(BundleTest, RowsOutsideTheListPayNothing) {
    // One below the first row and one past the last: both must give an empty list.
    EXPECT_TRUE(paidRewards(-1).empty());
    EXPECT_TRUE(paidRewards(kBundleCount).empty());
}

TEST(BundleTest, IconsSpreadAndShrinkWithTheirNumber) {
    ASSERT_EQ(iconLayout(1).size(), 1u);
    EXPECT_FLOAT_EQ(iconLayout(1)[0].x, -20.23f);
    EXPECT_FLOAT_EQ(iconLayout(2)[1].x, 74.77f);
    EXPECT_FLOAT_EQ(iconLayout(2)[0].scale, 0.8f);
    // Against the lone icon's x of -20.23, the last of two icons stands 95 further right and the
    // last of three 130.
    EXPECT_FLOAT_EQ(iconLayout(3)[2].x, 109.77f);
    EXPECT_FLOAT_EQ(iconLayout(3)[0].scale, 0.7f);
    EXPECT_TRUE(iconLayout(0).empty());
}

TEST(RequestTest, TheWatchGiftAnswersFirst) {
    EXPECT_EQ(answeredRequest(false, false), Request::kNone);
    EXPECT_EQ(answeredRequest(false, true), Request::kFreeGift);
    EXPECT_EQ(answeredRequest(true, false), Request::kWatchGift);
    EXPECT_EQ(answeredRequest(true, true), Request::kWatchGift);
}

class CreditTest : public common::testing::ProfileTest {};

TEST_F(CreditTest, EachTypeAddsToItsOwnCounter) {
    struct Case {
        int type;
        const char* key;
    };
    const Case cases[] = {{kCoins, "gold"},
                          {kJokers, "jokerprop"},
                          {kShuffles, "shuffleprop"},
                          {kBooster1, "booster_num_0"},
                          {kBooster2, "booster_num_1"},
                          {kBooster3, "booster_num_2"}};
    for (const Case& c : cases) {
        // Starting from 10 tells adding from overwriting: 10 + 3 must read 13.
        common::setDefaultInt(c.key, 10);
        creditReward({c.type, 3}, goods::Shown::kAtOnce);
        EXPECT_EQ(common::getDefaultInt(c.key, 0), 13) << c.key;
    }
    // An amount of 50 without a type must change nothing. Reading the counters again also shows
    // that a later credit did not spill into an earlier counter.
    creditReward({kNoReward, 50}, goods::Shown::kAtOnce);
    for (const Case& c : cases) EXPECT_EQ(common::getDefaultInt(c.key, 0), 13) << c.key;
}

}  // namespace
}  // namespace gifts
