// The purchases reported and not yet credited: kept in order in 64 reused slots, taken off with
// their goods, and a report that finds every slot taken waits instead of overwriting one.

#include "goods/pending_purchases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "goods/goods.h"
#include "goods/keys.h"
#include "tests/goods/memory_storage.h"

namespace goods {
namespace {

using testing::GoodsTest;

class PendingPurchasesTest : public GoodsTest {
  protected:
    PendingPurchases& list() { return goods_.purchases(); }
};

TEST_F(PendingPurchasesTest, ProductsAreKeptInOrderAndTakenOffOldestFirst) {
    EXPECT_EQ(list().oldest(), -1);
    EXPECT_TRUE(list().add(12));
    EXPECT_TRUE(list().add(3));
    EXPECT_EQ(list().all(), (std::vector<int>{12, 3}));
    EXPECT_EQ(list().oldest(), 12);
    EXPECT_TRUE(list().removeOldest());
    EXPECT_EQ(list().oldest(), 3);
    EXPECT_TRUE(list().removeOldest());
    EXPECT_FALSE(list().removeOldest()) << "nothing left";
    EXPECT_TRUE(list().all().empty());
    EXPECT_TRUE(notices_.empty()) << "no display shows the list";
}

// The goods of the oldest product and its removal are one transaction: rolled back, both stay.
TEST_F(PendingPurchasesTest, TheGoodsAndTheRemovalCommitTogether) {
    list().add(5);
    storage_.failNextCommit();
    EXPECT_FALSE(list().removeOldest([&] { goods_.credit(Good::kCoins, 5000); }));
    EXPECT_EQ(list().all(), std::vector<int>{5});
    EXPECT_EQ(goods_.count(Good::kCoins), 0);
    EXPECT_TRUE(list().removeOldest([&] { goods_.credit(Good::kCoins, 5000); }));
    EXPECT_TRUE(list().all().empty());
    EXPECT_EQ(goods_.count(Good::kCoins), 5000);
    int credited = 0;
    EXPECT_FALSE(list().removeOldest([&] { ++credited; }));
    EXPECT_EQ(credited, 0) << "no product, no goods";
}

// 64 products wait: a 65th is refused and overwrites nothing, and it fits once one is credited.
TEST_F(PendingPurchasesTest, ASixtyFifthReportWaitsAndOverwritesNothing) {
    for (int product = 1; product <= kPendingPurchaseSlots; ++product) ASSERT_TRUE(list().add(product));
    EXPECT_TRUE(list().full());
    EXPECT_FALSE(list().add(65));
    ASSERT_EQ(list().all().size(), 64u);
    EXPECT_EQ(list().oldest(), 1) << "the oldest is kept";
    EXPECT_EQ(list().all().back(), 64);

    ASSERT_TRUE(list().removeOldest());
    EXPECT_TRUE(list().add(65));
    const std::vector<int> pending = list().all();
    ASSERT_EQ(pending.size(), 64u);
    EXPECT_EQ(pending.front(), 2);
    EXPECT_EQ(pending.back(), 65);
}

// Many purchases one after another keep their order, reuse the slots and keep the stored numbers
// small.
TEST_F(PendingPurchasesTest, AListUsedLongerThanItsSlotsKeepsItsOrderAndSmallNumbers) {
    std::vector<int> credited;
    for (int round = 0; round < 100; ++round) {
        for (int k = 1; k <= 3; ++k) list().add(round % 20 + k);
        while (list().oldest() != -1) {
            credited.push_back(list().oldest());
            list().removeOldest();
        }
        EXPECT_LT(storage_.stored(keys::kNextPendingPurchase.name), 2 * kPendingPurchaseSlots);
    }
    ASSERT_EQ(credited.size(), 300u);
    for (int round = 0; round < 100; ++round) {
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(credited[round * 3 + k - 1], round % 20 + k);
    }
}

// A player of an older build with a thousand purchases behind them, and numbers no build writes.
TEST_F(PendingPurchasesTest, StoredNumbersOfAnyRangeReadAsTheListTheyMean) {
    storage_.writeInt(keys::kFirstPendingPurchase.name, 1000);
    storage_.writeInt(keys::kNextPendingPurchase.name, 1002);
    storage_.writeInt(keys::pendingPurchaseSlot(1000 % 64), 7);
    storage_.writeInt(keys::pendingPurchaseSlot(1001 % 64), 9);
    EXPECT_EQ(list().all(), (std::vector<int>{7, 9}));
    list().add(4);
    EXPECT_EQ(list().all(), (std::vector<int>{7, 9, 4}));

    storage_.writeInt(keys::kFirstPendingPurchase.name, INT_MAX);
    storage_.writeInt(keys::kNextPendingPurchase.name, INT_MAX);
    EXPECT_TRUE(list().add(8)) << "no overflow past the largest number";
    EXPECT_EQ(list().all(), std::vector<int>{8});

    storage_.writeInt(keys::kFirstPendingPurchase.name, 10);
    storage_.writeInt(keys::kNextPendingPurchase.name, 3);
    EXPECT_TRUE(list().all().empty()) << "an end before the first is an empty list";
}

// A stored list as a damaged profile may hold it: its two numbers and the slots written (slot ->
// value; a slot left out reads as missing).
struct DamagedList {
    const char* name;
    int first;
    int end;
    std::map<int, int> slots;
    std::vector<int> pending;  // after dropGaps, oldest first
    int dropped;
};

void PrintTo(const DamagedList& list, std::ostream* out) {
    *out << list.name;
}

class DamagedListTest : public PendingPurchasesTest, public ::testing::WithParamInterface<DamagedList> {};

constexpr ProductRange kSold{1, 23};

// Only slots that hold a product count: the gaps are dropped, the products keep their order, the
// list reads no further than its 64 slots, and afterwards it takes reports again.
TEST_P(DamagedListTest, GapsAreDroppedAndTheListTakesReportsAgain) {
    const DamagedList& damaged = GetParam();
    storage_.writeInt(keys::kFirstPendingPurchase.name, damaged.first);
    storage_.writeInt(keys::kNextPendingPurchase.name, damaged.end);
    for (const auto& [slot, value] : damaged.slots) storage_.writeInt(keys::pendingPurchaseSlot(slot), value);
    EXPECT_LE(list().all().size(), size_t(kPendingPurchaseSlots));

    EXPECT_EQ(list().dropGaps(kSold), damaged.dropped);
    EXPECT_EQ(list().all(), damaged.pending);
    EXPECT_EQ(list().dropGaps(kSold), 0) << "mended once";
    ASSERT_TRUE(list().add(5));
    std::vector<int> withReport = damaged.pending;
    withReport.push_back(5);
    EXPECT_EQ(list().all(), withReport);
    EXPECT_EQ(list().oldest(), withReport.front());
    const int first = storage_.stored(keys::kFirstPendingPurchase.name);
    const int end = storage_.stored(keys::kNextPendingPurchase.name);
    EXPECT_TRUE(first >= 0 && first < kPendingPurchaseSlots && end - first == int(withReport.size()))
        << first << " " << end;
    EXPECT_TRUE(notices_.empty());
}

// Every slot holds `value` but `gap`, which holds 0.
std::map<int, int> everySlotBut(int gap, int value) {
    std::map<int, int> slots;
    for (int slot = 0; slot < kPendingPurchaseSlots; ++slot) slots[slot] = slot == gap ? 0 : value;
    return slots;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DamagedListTest,
    ::testing::Values(
        DamagedList{"sound", 3, 5, {{3, 7}, {4, 23}}, {7, 23}, 0},
        DamagedList{"a missing oldest slot", 0, 3, {{1, 9}, {2, 4}}, {9, 4}, 1},
        DamagedList{"a missing slot between two", 0, 3, {{0, 5}, {2, 7}}, {5, 7}, 1},
        DamagedList{"numbers that are no product", 0, 5, {{0, 0}, {1, 6}, {2, 24}, {3, -7}, {4, 99}}, {6}, 4},
        DamagedList{"gaps across the last slot", 62, 66, {{62, 1}, {0, 3}, {1, 4}}, {1, 3, 4}, 1},
        DamagedList{"end 1000 past first, nothing stored", 0, 1000, {}, {}, 64},
        DamagedList{"end 1000 past first, one gap in 64", 0, 1000, everySlotBut(10, 8),
                    std::vector<int>(kPendingPurchaseSlots - 1, 8), 1},
        DamagedList{"the ends of the int range", INT_MIN, INT_MAX, {{0, 2}}, {2}, 63}),
    [](const auto& info) {
        std::string name = info.param.name;
        std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

TEST_F(PendingPurchasesTest, TheSingleSlotOfAnOlderBuildJoinsTheListOnce) {
    list().add(2);
    storage_.writeInt(keys::kSingleSlotPurchase.name, 7);
    list().adoptSingleSlot();
    list().adoptSingleSlot();
    EXPECT_EQ(list().all(), (std::vector<int>{2, 7}));
    EXPECT_EQ(storage_.stored(keys::kSingleSlotPurchase.name), -1);
}

TEST_F(PendingPurchasesTest, TheSingleSlotWaitsWhileTheListIsFull) {
    for (int product = 1; product <= kPendingPurchaseSlots; ++product) list().add(product);
    storage_.writeInt(keys::kSingleSlotPurchase.name, 7);
    list().adoptSingleSlot();
    EXPECT_EQ(storage_.stored(keys::kSingleSlotPurchase.name), 7);
    EXPECT_EQ(list().all().front(), 1);
    list().removeOldest();
    list().adoptSingleSlot();
    EXPECT_EQ(list().all().back(), 7);
    EXPECT_EQ(storage_.stored(keys::kSingleSlotPurchase.name), -1);
}

}  // namespace
}  // namespace goods
