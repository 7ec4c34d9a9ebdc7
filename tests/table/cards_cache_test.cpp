/*
 * Prepares card models through CardsCache one call at a time and checks how many calls a card back
 * takes, what its slots hold afterwards and how numbers out of range are answered. The cache is a
 * single shared instance, so the fixture resets it around each test and puts back the search paths
 * it extends. Most tests first fill a back with callsUntilDone and then ask getCard or
 * getLoadedCount.
 */
#include "table/cards_cache.h"

#include <gtest/gtest.h>

#include "engine/core/file_utils.h"

namespace table {
namespace {

class CardsCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CardsCache::reset();
        engine::FileUtils::getInstance()->addSearchPath("res", true);
    }
    void TearDown() override {
        CardsCache::reset();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }

    // Calls initOneCard until it reports done; how many calls that took (at most `limit`).
    static int callsUntilDone(int backType, int limit = 1000) {
        for (int call = 1; call <= limit; ++call) {
            if (CardsCache::getInstance()->initOneCard(backType)) return call;
        }
        // One more than the limit tells "never done" from "done at the last call", and the loop
        // cannot hang.
        return limit + 1;
    }

    static CardsCache& cache() { return *CardsCache::getInstance(); }

  private:
    // Initialised when the fixture is constructed, before SetUp adds "res", so it holds the
    // untouched paths.
    std::vector<std::string> savedSearchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
};

TEST_F(CardsCacheTest, EachBackTakesOneCallPerModelAndThenStaysDone) {
    for (int backType : {1, 2, 3}) {
        // The call that prepares the last model already reports done; no extra call is needed.
        EXPECT_EQ(callsUntilDone(backType), CardsCache::kCardCount) << "back " << backType;
        EXPECT_TRUE(cache().initOneCard(backType)) << "back " << backType;
        EXPECT_EQ(cache().getLoadedCount(backType), CardsCache::kCardCount) << "back " << backType;
    }
}

TEST_F(CardsCacheTest, BacksCountApart) {
    for (int i = 0; i < 10; ++i) cache().initOneCard(2);
    EXPECT_EQ(cache().getLoadedCount(2), 10);
    EXPECT_EQ(cache().getLoadedCount(1), 0);
    EXPECT_EQ(cache().getLoadedCount(3), 0);
}

TEST_F(CardsCacheTest, OnlyBackOneHoldsModels) {
    callsUntilDone(1);
    callsUntilDone(2);
    engine::Sprite3D* first = cache().getCard(0, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getModelFile(), "card/card1.c3b");
    EXPECT_NE(cache().getCard(CardsCache::kCardCount - 1, 1), nullptr);
    EXPECT_NE(cache().getCard(CardsCache::kCardCount - 1, 1), first);
    EXPECT_EQ(cache().getCard(0, 2), nullptr);
}

TEST_F(CardsCacheTest, GivesNoModelOutsideItsSlots) {
    callsUntilDone(1);
    struct Case {
        int index;
        int backType;
    };
    // Index -1 and kCardCount lie just outside the slots, backs 0 and 4 just outside the backs;
    // back 3 is valid but was not prepared.
    for (Case c : {Case{-1, 1}, Case{CardsCache::kCardCount, 1}, Case{0, 0}, Case{0, 3}, Case{0, 4}}) {
        EXPECT_EQ(cache().getCard(c.index, c.backType), nullptr) << c.index << ", back " << c.backType;
    }
}

TEST_F(CardsCacheTest, ASlotNotPreparedYetHoldsNoModel) {
    cache().initOneCard(1);
    EXPECT_NE(cache().getCard(0, 1), nullptr);
    EXPECT_EQ(cache().getCard(1, 1), nullptr);
}

// Done is reported at once, so a caller looping until done stops.
TEST_F(CardsCacheTest, ABackOutsideOneToThreeHasNothingToPrepare) {
    for (int backType : {0, 4, -1}) {
        EXPECT_TRUE(cache().initOneCard(backType)) << "back " << backType;
        EXPECT_EQ(cache().getLoadedCount(backType), 0) << "back " << backType;
    }
}

}  // namespace
}  // namespace table
