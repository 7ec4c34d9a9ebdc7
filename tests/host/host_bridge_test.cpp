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

// Everything queued since the last look, oldest first, taken as the game thread takes it.
std::vector<int> takeAll() {
    std::vector<int> taken;
    host::takeQueuedReports([&](int product) {
        taken.push_back(product);
        return true;
    });
    return taken;
}

TEST_F(HostBridgeTest, ReportsWaitInOrderUntilTheGameThreadTakesThem) {
    host_.reportBought(12);
    host_.reportBought(3);
    EXPECT_EQ(store().getInt("game_bought_end", 0), 0) << "the host thread never writes the store";
    EXPECT_EQ(takeAll(), (std::vector<int>{12, 3}));
    EXPECT_TRUE(takeAll().empty()) << "each report is taken once";
}

TEST_F(HostBridgeTest, MinusOneIsNoReport) {
    host_.reportBought(-1);
    EXPECT_TRUE(takeAll().empty());
}

// The list that keeps the reports is full: the one it refuses and those after it wait.
TEST_F(HostBridgeTest, AReportRefusedWaitsForTheNextLook) {
    for (int product : {4, 5, 6}) host_.reportBought(product);
    std::vector<int> kept;
    host::takeQueuedReports([&](int product) {
        if (!kept.empty()) return false;
        kept.push_back(product);
        return true;
    });
    EXPECT_EQ(kept, std::vector<int>{4});
    EXPECT_EQ(takeAll(), (std::vector<int>{5, 6}));
}

TEST_F(HostBridgeTest, ANewProcessForgetsWhatWasNotTaken) {
    host_.reportBought(5);
    host::resetHostFlags();
    EXPECT_TRUE(takeAll().empty());
}

// The host reports from its own thread while the game thread takes the reports. (No more than the
// queue holds: a host never reports dozens of purchases within one frame.)
TEST_F(HostBridgeTest, ReportsFromTheHostThreadAreEachTakenOnce) {
    constexpr int kReports = 60;
    std::vector<int> taken;
    std::atomic<bool> done{false};
    std::thread hostThread([&done] {
        for (int i = 0; i < kReports; ++i) host::onItemBought(i % 23 + 1);
        done = true;
    });
    while (!done) {
        for (int product : takeAll()) taken.push_back(product);
    }
    hostThread.join();
    for (int product : takeAll()) taken.push_back(product);
    ASSERT_EQ(taken.size(), size_t(kReports));
    for (int i = 0; i < kReports; ++i) EXPECT_EQ(taken[i], i % 23 + 1) << i;
}

}  // namespace
