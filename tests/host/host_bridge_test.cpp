#include "host/host_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/services/settings_store.h"
#include "host/desktop_host.h"
#include "host/pending_purchases.h"

namespace {

class HostBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("host_bridge_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::SettingsStore::setInstance(engine::SettingsStore::open((dir_ / "settings.sqlite").string()));
        ASSERT_NE(engine::SettingsStore::getInstance(), nullptr);
        host::resetHostFlags();
        host::setAdGate(nullptr);
        host::setHostChannel(&host_);
    }
    void TearDown() override {
        host::setHostChannel(nullptr);
        host::setAdGate(nullptr);
        engine::SettingsStore::setInstance(nullptr);
        std::filesystem::remove_all(dir_);
    }
    engine::SettingsStore& store() { return *engine::SettingsStore::getInstance(); }

    std::filesystem::path dir_;
    host::DesktopHost host_;
};

struct FilterCase {
    int code;
    bool noAds;
    bool sent;
};

TEST_F(HostBridgeTest, MessageFilteringDropsCodes20To25AndAdBreaksWithNoAds) {
    const FilterCase cases[] = {
        {1, false, true},     {2, false, true},    {3, false, true},     {3, true, false},
        {7, true, true},      {19, false, true},   {20, false, false},   {21, false, false},
        {23, false, false},   {25, false, false},  {26, false, true},    {51, false, true},
        {20001, false, true}, {30220, true, true}, {40005, false, true},
    };
    for (const auto& c : cases) {
        store().setBool("noads", c.noAds);
        sendHostMessage(static_cast<host::HostMessage>(c.code));
        auto events = host_.takeEvents();
        EXPECT_EQ(events.messages.size(), c.sent ? 1u : 0u) << "code " << c.code << " noads " << c.noAds;
        if (c.sent && !events.messages.empty()) {
            EXPECT_EQ(events.messages[0], c.code);
        }
    }
}

TEST_F(HostBridgeTest, StatisticsAndLinksReachTheHost) {
    sendStatistics("level_start");
    openURL("https://example.invalid/game");
    sendStatistics(nullptr);
    auto events = host_.takeEvents();
    EXPECT_EQ(events.statistics, std::vector<std::string>{"level_start"});
    EXPECT_EQ(events.urls, std::vector<std::string>{"https://example.invalid/game"});
}

TEST_F(HostBridgeTest, NothingIsSentWithoutAChannel) {
    host::setHostChannel(nullptr);
    sendHostMessage(host::HostMessage::kShare);  // must not crash
    host::setHostChannel(&host_);
    EXPECT_TRUE(host_.takeEvents().messages.empty());
}

TEST_F(HostBridgeTest, VideoReadyNeedsTheFlagAndTheAdGate) {
    EXPECT_FALSE(isVideoReady());
    host_.reportVideoReady(true);
    EXPECT_TRUE(isVideoReady());
    int askedPlace = -1;
    host::setAdGate([&](int place) {
        askedPlace = place;
        return false;
    });
    EXPECT_FALSE(isVideoReady());
    EXPECT_EQ(askedPlace, 7);
    host::setAdGate(nullptr);
    host_.reportVideoReady(false);
    EXPECT_FALSE(isVideoReady());
}

TEST_F(HostBridgeTest, VideoWatchedStaysUntilRead) {
    EXPECT_FALSE(isVideoWatched());
    host_.reportVideoWatched();
    EXPECT_TRUE(isVideoWatched());
    EXPECT_TRUE(isVideoWatched());
    setVideoWatchedRead();
    EXPECT_FALSE(isVideoWatched());
}

TEST_F(HostBridgeTest, ReportsAreKeptInOrderFromThePollThatSeesThem) {
    EXPECT_EQ(getBoughtItemParm(), -1);
    host_.reportBought(12);
    host_.reportBought(3);
    EXPECT_EQ(store().getInt("game_bought_end", 0), 0) << "the host thread never writes the store";
    EXPECT_EQ(getBoughtItemParm(), 12);
    EXPECT_EQ(host::pendingProducts(), (std::vector<int>{12, 3}));
    resetBoughtItemParam();
    EXPECT_EQ(getBoughtItemParm(), 3);
    resetBoughtItemParam();
    EXPECT_EQ(getBoughtItemParm(), -1);
    resetBoughtItemParam();  // nothing left: nothing happens
    EXPECT_TRUE(host::pendingProducts().empty());
}

TEST_F(HostBridgeTest, MinusOneIsNoReport) {
    host_.reportBought(-1);
    EXPECT_TRUE(host::pendingProducts().empty());
}

TEST_F(HostBridgeTest, PendingProductsSurviveANewProcess) {
    host_.reportBought(5);
    host_.reportBought(19);
    host::pendingProducts();  // the game thread has seen them
    engine::SettingsStore::setInstance(nullptr);
    host::resetHostFlags();
    engine::SettingsStore::setInstance(engine::SettingsStore::open((dir_ / "settings.sqlite").string()));
    initBoughtItemParam();
    EXPECT_EQ(host::pendingProducts(), (std::vector<int>{5, 19}));
}

TEST_F(HostBridgeTest, TheSlotOfAnOlderBuildJoinsTheListOnce) {
    host_.reportBought(2);
    host::pendingProducts();
    store().setInt("game_bought_item", 7);
    EXPECT_EQ(getBoughtItemParm(), 2) << "start-up adopts it, not a poll";
    initBoughtItemParam();
    initBoughtItemParam();
    EXPECT_EQ(host::pendingProducts(), (std::vector<int>{2, 7}));
    EXPECT_EQ(store().getInt("game_bought_item", 0), -1);
}

// The slots of the list are reused: many purchases credited one after another keep their order and
// leave a bounded number of keys.
TEST_F(HostBridgeTest, AListLongerThanItsSlotsOverTimeKeepsItsOrder) {
    std::vector<int> credited;
    for (int round = 0; round < 50; ++round) {
        for (int k = 1; k <= 3; ++k) host_.reportBought(round % 20 + k);
        while (getBoughtItemParm() != -1) {
            credited.push_back(getBoughtItemParm());
            resetBoughtItemParam();
        }
    }
    ASSERT_EQ(credited.size(), 150u);
    for (int round = 0; round < 50; ++round) {
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(credited[round * 3 + k - 1], round % 20 + k);
    }
}

// The host reports from its own thread while the game thread polls and credits. (No more than the
// queue holds: a host never reports dozens of purchases within one frame.)
TEST_F(HostBridgeTest, ReportsFromTheHostThreadAreEachKeptOnce) {
    constexpr int kReports = 60;
    std::vector<int> credited;
    auto creditAll = [&] {
        for (int product; (product = getBoughtItemParm()) != -1;) {
            credited.push_back(product);
            resetBoughtItemParam();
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

}  // namespace
