#include "host/host_bridge.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/settings_store.h"
#include "host/desktop_host.h"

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
        sendMesseageToAndroid(c.code);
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
    sendMesseageToAndroid(1);  // must not crash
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

TEST_F(HostBridgeTest, BoughtItemIsStoredAtThePollAndClearedWhenCredited) {
    EXPECT_EQ(getBoughtItemParm(), -1);
    host_.reportBought(12);
    EXPECT_EQ(store().getInt("game_bought_item", -1), -1) << "the host thread never writes the store";
    EXPECT_EQ(getBoughtItemParm(), 12);
    EXPECT_EQ(store().getInt("game_bought_item", -1), 12);
    resetBoughtItemParam();
    EXPECT_EQ(getBoughtItemParm(), -1);
    EXPECT_EQ(store().getInt("game_bought_item", 0), -1);
}

TEST_F(HostBridgeTest, InitBoughtItemReloadsAnUncreditedPurchase) {
    store().setInt("game_bought_item", 7);
    EXPECT_EQ(getBoughtItemParm(), -1) << "start-up does not reload it";
    initBoughtItemParam();
    EXPECT_EQ(getBoughtItemParm(), 7);
}

}  // namespace
