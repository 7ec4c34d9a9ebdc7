// The goods model over the game's real settings store: the keys every profile holds, a kill that
// leaves none of a transaction, the goods and the pending purchases across a restart, and the
// notifications the displays follow.

#include "common/goods_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "common/goods_display.h"
#include "common/profile.h"
#include "host/host_bridge.h"
#include "tests/common/posted_events.h"
#include "tests/common/profile_fixture.h"

namespace common {
namespace {

using goods::Good;
using goods::Shown;

class GoodsStoreTest : public testing::ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        host::resetHostFlags();
    }
    void TearDown() override {
        host::resetHostFlags();
        ProfileTest::TearDown();
    }
    static goods::Goods& goods() { return playerGoods(); }
};

TEST_F(GoodsStoreTest, TheGoodsAreTheProfilesKeys) {
    store().setInt("gold", 120);
    store().setInt("booster_num_2", 4);
    EXPECT_EQ(goods().count(Good::kCoins), 120);
    EXPECT_EQ(goods().count(Good::kPreLevelBooster3), 4);
    goods().credit(Good::kCoins, 30);
    EXPECT_EQ(store().getInt("gold", 0), 150);
}

// A process killed inside a transaction of the goods leaves neither the change nor the caller's
// writes: the next run finds the profile as it was.
TEST_F(GoodsStoreTest, AKillInsideATransactionLeavesNeitherTheGoodsNorTheCallersWrites) {
    goods().credit(Good::kCoins, 100);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        relaunch();
        playerGoods().trySpend(Good::kCoins, 75, Shown::kAtOnce, [] {
            playerGoods().credit(Good::kShuffles, 1);
            raise(SIGKILL);  // before the booster's bookkeeping
            setDefaultInt("bought_shuffles", 1);
        });
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    relaunch();
    EXPECT_EQ(goods().count(Good::kCoins), 100);
    EXPECT_EQ(goods().count(Good::kShuffles), 0);
    EXPECT_EQ(getDefaultInt("bought_shuffles", 0), 0);
}

// The profile's own transaction is the goods' too: what changes inside is told once, after it.
TEST_F(GoodsStoreTest, GoodsChangedInsideAProfileTransactionAreToldOnceAfterIt) {
    int told = 0;
    const int listener = goods().addListener([&](const goods::ChangeNotice&) { ++told; });
    commitTogether([&] {
        goods().credit(Good::kCoins, 10);
        goods().credit(Good::kJokers, 1);
        setDefaultBool(key::kNoAds, true);
        EXPECT_EQ(told, 0);
    });
    goods().removeListener(listener);
    EXPECT_EQ(told, 1);
}

TEST_F(GoodsStoreTest, GoodsAndTheirBookkeepingSurviveARestart) {
    goods().credit(Good::kCoins, 40);
    goods().chest().collect(3, 2);
    goods().lives().lose(1'700'000'000, Shown::kByCaller);
    relaunch();
    EXPECT_EQ(goods().count(Good::kCoins), 40);
    EXPECT_EQ(goods().chest().stars(), 3);
    EXPECT_EQ(goods().chest().collectedBelow(), 2);
    EXPECT_EQ(goods().lives().current(1'700'000'000), 4);
}

// Reports are kept from the look that sees them: a new process forgets the host's queue, not them.
TEST_F(GoodsStoreTest, ReportedPurchasesAreKeptFromTheFirstLook) {
    host::onItemBought(5);
    host::onItemBought(19);
    EXPECT_EQ(store().getInt("game_bought_end", 0), 0) << "the host thread never writes the store";
    EXPECT_EQ(reportedPurchases().all(), (std::vector<int>{5, 19}));
    host::resetHostFlags();
    relaunch();
    EXPECT_EQ(reportedPurchases().all(), (std::vector<int>{5, 19}));
}

// With all 64 slots taken a 65th report stays in the host's queue, overwriting nothing, and joins
// the list at the first look after a purchase is credited.
TEST_F(GoodsStoreTest, ASixtyFifthReportWaitsInTheHostsQueue) {
    for (int product = 1; product <= goods::kPendingPurchaseSlots; ++product) {
        host::onItemBought(product % 23 + 1);
        reportedPurchases();
    }
    host::onItemBought(7);
    std::vector<int> pending = reportedPurchases().all();
    ASSERT_EQ(pending.size(), 64u);
    EXPECT_EQ(pending.front(), 2) << "the oldest is kept";
    reportedPurchases().removeOldest();
    pending = reportedPurchases().all();
    ASSERT_EQ(pending.size(), 64u);
    EXPECT_EQ(pending.back(), 7);
}

// The host reports from its own thread while the game thread looks and credits. (No more than the
// queue holds: a host never reports dozens of purchases within one frame.)
TEST_F(GoodsStoreTest, ReportsFromTheHostThreadAreEachKeptOnce) {
    constexpr int kReports = 60;
    std::vector<int> credited;
    auto creditAll = [&] {
        for (int product; (product = reportedPurchases().oldest()) != -1;) {
            credited.push_back(product);
            reportedPurchases().removeOldest();
        }
    };
    std::atomic<bool> done{false};
    std::thread hostThread([&done] {
        for (int i = 0; i < kReports; ++i) host::onItemBought(i % 23 + 1);
        done = true;
    });
    while (!done) creditAll();
    hostThread.join();
    creditAll();
    ASSERT_EQ(credited.size(), size_t(kReports));
    for (int i = 0; i < kReports; ++i) EXPECT_EQ(credited[i], i % 23 + 1) << i;
}

TEST_F(GoodsStoreTest, WithoutAStoreGoodsReadTheirDefaultsAndNothingBreaks) {
    engine::SettingsStore::setInstance(nullptr);
    EXPECT_EQ(goods().count(Good::kCoins), 0);
    EXPECT_EQ(goods().lives().current(1'700'000'000), 5);
    EXPECT_TRUE(goods().credit(Good::kCoins, 10)) << "the writes are dropped";
    EXPECT_EQ(goods().count(Good::kCoins), 0);
}

// What the displays hear of each kind of change.
TEST_F(GoodsStoreTest, EachChangeReachesTheDisplaysByTheirEvents) {
    struct Case {
        const char* what;
        goods::ChangeNotice notice;
        PostedEvents posted;
    };
    const Case cases[] = {
        {"coins paid", {{{Good::kCoins, Shown::kAtOnce}}, {}}, postsOf<events::ShowCoinBalance>()},
        {"coins won", {{{Good::kCoins, Shown::kCountingUp}}, {}}, postsOf<events::CountToCoinBalance>()},
        {"coins in flight", {{{Good::kCoins, Shown::kByCaller}}, {}}, {}},
        {"boosters bought",
         {{{Good::kCoins, Shown::kAtOnce},
           {Good::kJokers, Shown::kAtOnce},
           {Good::kPreLevelBooster1, Shown::kAtOnce}},
          {}},
         postsOf<events::ShowCoinBalance, events::BoostersChanged>()},
        {"a chest's rewards",
         {{{Good::kChestStars, Shown::kAtOnce},
           {Good::kCoins, Shown::kCountingUp},
           {Good::kShuffles, Shown::kCountingUp}},
          {}},
         postsOf<events::CountToCoinBalance, events::BoostersChanged>()},
        {"lives", {{}, Shown::kAtOnce}, postsOf<events::LivesChanged>()},
        {"lives shown later", {{}, Shown::kByCaller}, {}},
        {"the piggy bank", {{{Good::kPiggyBankCoins, Shown::kAtOnce}}, {}}, {}},
    };
    PostedEvents posted;
    PostRecording recording(posted);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        posted.clear();
        showGoodsChange(c.notice);
        EXPECT_EQ(posted, c.posted);
    }
}

}  // namespace
}  // namespace common
