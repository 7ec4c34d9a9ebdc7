// The game killed (SIGKILL) at any moment between the host's report of a purchase and its credit,
// then started again, credits every purchase it had seen exactly once.
//
// A child process plays both sides: it starts as the game does (what is pending is credited first),
// then has products reported by "the host", which tells the parent through a pipe each report the
// host's call took (answered true: it is in the store) and reports a refused one again, as a store
// does, after a credit has freed a slot; it credits them now and then, until the parent kills it. Next to the goods, each credit writes the product into a ledger in the same transaction,
// so the parent can read what was credited, in which order, and that the goods match.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/goods_store.h"
#include "common/profile.h"
#include "engine/services/settings_store.h"
#include "host/host_bridge.h"
#include "shop/product_goods.h"
#include "shop/purchase_receiver.h"
#include "tests/engine/services/temp_dir.h"

namespace store {
namespace {

constexpr const char* kCreditCount = "test_credits";

// The products reported in turn: the extra-coins packs, whose coins tell them apart.
int productOfReport(int index) {
    return 21 + index % 3;
}

std::string ledgerKey(int index) {
    return "test_credit_" + std::to_string(index);
}

void credit(int product) {
    storeProductGoods(*productGoods(product), 0);
    const int credits = common::getDefaultInt(kCreditCount, 0);
    common::setDefaultInt(ledgerKey(credits), product);
    common::setDefaultInt(kCreditCount, credits + 1);
}

void creditAllPending() {
    while (creditOldestPurchase(credit) != -1) {
    }
}

[[noreturn]] void playUntilKilled(const std::string& path, int ackFd, unsigned seed) {
    engine::SettingsStore::setInstance(engine::SettingsStore::open(path));
    if (!engine::SettingsStore::getInstance()) _exit(1);
    host::resetHostFlags();
    common::playerGoods().purchases().adoptSingleSlot();
    common::acceptPurchaseReports();
    creditAllPending();
    std::mt19937 random(seed);
    // Every report so far is either credited or still pending.
    const auto keptSoFar = [] {
        return common::getDefaultInt(kCreditCount, 0) + int(common::reportedPurchases().all().size());
    };
    for (int report = keptSoFar(), round = 0; round < 100'000; ++round, ++report) {
        while (!host::onItemBought(productOfReport(report))) {
            if (creditOldestPurchase(credit) == -1) _exit(4);  // refused with nothing pending
        }
        if (write(ackFd, &report, sizeof report) != sizeof report) _exit(3);
        if (random() % 2) creditOldestPurchase(credit);
    }
    _exit(0);
}

TEST(PurchaseKillTest, EveryPurchaseSeenIsCreditedExactlyOnceAcrossKills) {
    engine::testing::TempDir dir;
    const std::string path = dir.file(engine::SettingsStore::kFileName);
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int acknowledged = 0;  // the host's calls took reports 0 .. acknowledged - 1
    for (int round = 0; round < 8; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const unsigned childSeed = random();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            playUntilKilled(path, fds[1], childSeed);
        }
        close(fds[1]);
        // Some rounds are killed while the start-up still credits, others after some reports.
        const int acksBeforeKill = random() % 3 == 0 ? 0 : 1 + int(random() % 60);
        int report = 0;
        for (int acks = 0; acks < acksBeforeKill && read(fds[0], &report, sizeof report) == sizeof report;
             ++acks) {
            acknowledged = std::max(acknowledged, report + 1);
        }
        if (acksBeforeKill == 0) std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        while (read(fds[0], &report, sizeof report) == sizeof report)
            acknowledged = std::max(acknowledged, report + 1);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
    }

    // The last start: everything still pending is credited.
    engine::SettingsStore::setInstance(engine::SettingsStore::open(path));
    host::resetHostFlags();
    common::playerGoods().purchases().adoptSingleSlot();
    creditAllPending();
    const int credits = common::getDefaultInt(kCreditCount, 0);
    EXPECT_GE(credits, acknowledged) << "a purchase the host's call took was lost";
    int coins = 0;
    for (int i = 0; i < credits; ++i) {
        ASSERT_EQ(common::getDefaultInt(ledgerKey(i), -1), productOfReport(i)) << "credit " << i;
        coins += productGoods(productOfReport(i))->coins;
    }
    EXPECT_EQ(common::getDefaultInt(common::key::kGold), coins) << "the goods commit with their ledger entry";
    EXPECT_TRUE(common::reportedPurchases().all().empty());
    engine::SettingsStore::setInstance(nullptr);
}

}  // namespace
}  // namespace store
