// The goods model over the game's real settings store: the keys every profile holds, a kill that
// leaves none of a transaction, the goods and the pending purchases across a restart, and the
// notifications the displays follow.

#include "common/goods_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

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

// A report is in the store when the host's call returns: the next run finds it without the game
// having looked in between.
TEST_F(GoodsStoreTest, AReportIsInTheStoreWhenTheHostsCallReturns) {
    EXPECT_TRUE(host::onItemBought(5));
    EXPECT_TRUE(host::onItemBought(19));
    host::resetHostFlags();
    relaunch();
    EXPECT_EQ(reportedPurchases().all(), (std::vector<int>{5, 19}));
}

// With all 64 slots taken a 65th report is refused, overwriting nothing, and the host told; it is
// taken once a purchase is credited.
TEST_F(GoodsStoreTest, ASixtyFifthReportIsRefusedAndTheHostTold) {
    for (int product = 1; product <= goods::kPendingPurchaseSlots; ++product)
        ASSERT_TRUE(host::onItemBought(product % 23 + 1));
    EXPECT_FALSE(host::onItemBought(7));
    std::vector<int> pending = reportedPurchases().all();
    ASSERT_EQ(pending.size(), 64u);
    EXPECT_EQ(pending.front(), 2) << "the oldest is kept";
    reportedPurchases().removeOldest();
    EXPECT_TRUE(host::onItemBought(7));
    pending = reportedPurchases().all();
    ASSERT_EQ(pending.size(), 64u);
    EXPECT_EQ(pending.back(), 7);
}

// Another connection holds the database's write lock, so the store can read but not write: the
// report is refused, the host told, and the refusal logged once however often the host tries.
TEST_F(GoodsStoreTest, AStoreThatCannotWriteRefusesTheReportAndSaysSoOnce) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir_.file(engine::SettingsStore::kFileName).c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ::testing::internal::CaptureStderr();
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_FALSE(host::onItemBought(9));
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string refusal = "product 9 reported bought was not taken: the settings store could not write it";
    EXPECT_NE(log.find(refusal), std::string::npos) << log;
    EXPECT_EQ(log.find(refusal), log.rfind(refusal)) << "once: " << log;
    EXPECT_TRUE(reportedPurchases().all().empty());

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(host::onItemBought(9)) << "the host's next try is taken";
    EXPECT_EQ(reportedPurchases().all(), std::vector<int>{9});
}

// The host reports from its own thread, keeping what is refused and reporting it again as a store
// does, while the game thread credits the purchases with their goods and reads the list: every
// report is credited once, in order (run under ThreadSanitizer by scripts/tsan.sh).
TEST_F(GoodsStoreTest, ReportsFromTheHostThreadAreEachCreditedOnce) {
    constexpr int kReports = 200;
    std::vector<int> credited;
    auto creditAll = [&] {
        EXPECT_LE(reportedPurchases().all().size(), size_t(goods::kPendingPurchaseSlots));
        for (int product; (product = reportedPurchases().oldest()) != -1;) {
            credited.push_back(product);
            reportedPurchases().removeOldest([&] { playerGoods().credit(Good::kCoins, product); });
        }
    };
    std::atomic<bool> done{false};
    std::thread hostThread([&done] {
        for (int i = 0; i < kReports; ++i) {
            while (!host::onItemBought(i % 23 + 1)) std::this_thread::yield();
        }
        done = true;
    });
    while (!done) creditAll();
    hostThread.join();
    creditAll();
    ASSERT_EQ(credited.size(), size_t(kReports));
    int coins = 0;
    for (int i = 0; i < kReports; ++i) {
        EXPECT_EQ(credited[i], i % 23 + 1) << i;
        coins += i % 23 + 1;
    }
    EXPECT_EQ(goods().count(Good::kCoins), coins);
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
