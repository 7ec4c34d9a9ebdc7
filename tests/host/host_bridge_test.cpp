/*
 * Drives the bridge between game and host in both directions, with a DesktopHost as the channel.
 * Messages, statistics and links go out through the bridge and are read back with takeEvents;
 * video and purchase reports come in through the host and end in flags the game polls, or in a
 * keeper that writes to the settings store. Channel, ad gate, flags, keeper and waiting reports
 * are shared by the whole process, so the fixtures set them up and clear them around each test.
 * The last tests add frames, for repeated reports, and a second thread.
 */
#include "host/host_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "engine/services/settings_store.h"
#include "host/desktop_host.h"

namespace {

class HostBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name keeps tests apart within a run. The seed is 0 unless gtest shuffles, so
        // the next run can meet the same path; whatever an interrupted run left there is removed
        // before the store opens.
        dir_ = std::filesystem::temp_directory_path() /
               ("host_bridge_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::SettingsStore::setInstance(engine::SettingsStore::open((dir_ / "settings.sqlite").string()));
        // A fatal failure here makes gtest skip the test body, so no test reaches store() with a
        // null instance.
        ASSERT_NE(engine::SettingsStore::getInstance(), nullptr);
        host::resetHostFlags();
        host::setAdGate(nullptr);
        host::setHostChannel(&host_);
    }
    void TearDown() override {
        // The channel points at a member of this fixture, so it is taken out before host_ is
        // destroyed. The store instance is likewise cleared before its directory is deleted.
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
    // 19 and 26 are the nearest codes outside the dropped range and must pass. Code 3 appears
    // twice: it is sent with "noads" off and dropped with it on, while 7 and 30220 pass even with
    // it on.
    const FilterCase cases[] = {
        {1, false, true},     {2, false, true},    {3, false, true},     {3, true, false},
        {7, true, true},      {19, false, true},   {20, false, false},   {21, false, false},
        {23, false, false},   {25, false, false},  {26, false, true},    {51, false, true},
        {20001, false, true}, {30220, true, true}, {40005, false, true},
    };
    for (const auto& c : cases) {
        // The setting changes between sends, so the filter has to follow its present value rather
        // than one read at the start.
        store().setBool("noads", c.noAds);
        sendHostMessage(static_cast<host::HostMessage>(c.code));
        // Taking the events also empties the host's record; otherwise the count for one code would
        // include the codes before it.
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
    // A null name is dropped: the list below holds "level_start" alone, with no empty entry after
    // it.
    sendStatistics(nullptr);
    auto events = host_.takeEvents();
    EXPECT_EQ(events.statistics, std::vector<std::string>{"level_start"});
    EXPECT_EQ(events.urls, std::vector<std::string>{"https://example.invalid/game"});
}

TEST_F(HostBridgeTest, NothingIsSentWithoutAChannel) {
    host::setHostChannel(nullptr);
    sendHostMessage(host::HostMessage::kShare);  // must not crash
    // The host is attached again before looking, which shows that the message was lost and not
    // held back for the next channel.
    host::setHostChannel(&host_);
    EXPECT_TRUE(host_.takeEvents().messages.empty());
}

TEST_F(HostBridgeTest, VideoReadyNeedsTheFlagAndTheAdGate) {
    EXPECT_FALSE(isVideoReady());
    host_.reportVideoReady(true);
    EXPECT_TRUE(isVideoReady());
    int askedPlace = -1;
    // The ready flag is still set here, so the refusal can come only from the gate. askedPlace
    // starts at -1 to show that the gate was really asked.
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
    // Asking twice gives the same answer: a poll does not use the flag up, setVideoWatchedRead
    // does.
    EXPECT_TRUE(isVideoWatched());
    setVideoWatchedRead();
    EXPECT_FALSE(isVideoWatched());
}

// The keeper the game would install, with its answers set by the test. It runs on whichever thread
// reports, so what it keeps goes into the settings store, whose lock serves both threads.
struct ScriptedKeeper {
    // Atomic because the test's thread sets it while a host thread may be reading it.
    static inline std::atomic<host::PurchaseReport> answer{host::PurchaseReport::kKept};
    static host::PurchaseReport keep(int product) {
        if (answer != host::PurchaseReport::kKept) return answer;
        auto* store = engine::SettingsStore::getInstance();
        // The count is also the next free index: with 2 kept, the product goes to "test_kept_2"
        // and the count becomes 3. Both are written in one transaction, so a reader never finds a
        // count that includes an unwritten product. The count is read before the transaction,
        // which relies on one thread reporting at a time.
        const int count = store->getInt("test_kept", 0);
        store->commitTogether([&] {
            store->setInt("test_kept_" + std::to_string(count), product);
            store->setInt("test_kept", count + 1);
        });
        return host::PurchaseReport::kKept;
    }
};

class PurchaseReportTest : public HostBridgeTest {
  protected:
    void SetUp() override {
        // The base opens the store first, since the keeper uses it without a null check. The
        // answer and the waiting reports are static and would otherwise carry over from the test
        // before.
        HostBridgeTest::SetUp();
        ScriptedKeeper::answer = host::PurchaseReport::kKept;
        host::setPurchaseKeeper(ScriptedKeeper::keep);
        host::DesktopHost::forgetReportsWaiting();
    }
    void TearDown() override {
        host::DesktopHost::forgetReportsWaiting();
        // The keeper goes before the base clears the store it writes to.
        host::setPurchaseKeeper(nullptr);
        engine::Director::reset();
        HostBridgeTest::TearDown();
    }
    std::vector<int> kept() {
        std::vector<int> products;
        // The default of -1 makes a counted but missing entry show up as a wrong product.
        for (int i = 0; i < store().getInt("test_kept", 0); ++i)
            products.push_back(store().getInt("test_kept_" + std::to_string(i), -1));
        return products;
    }
};

TEST_F(PurchaseReportTest, AReportIsKeptBeforeTheEntryReturnsAndMinusOneIsNone) {
    EXPECT_TRUE(host::onItemBought(12));
    EXPECT_EQ(kept(), std::vector<int>{12}) << "in the store as the host's call returns";
    // The answer is still true, so a host that repeats refused reports has no reason to repeat
    // this one.
    EXPECT_TRUE(host::onItemBought(-1));
    EXPECT_EQ(kept(), std::vector<int>{12}) << "-1 reports nothing";
}

struct RefusalCase {
    host::PurchaseReport answer;  // none: no keeper installed
    const char* reason;
};

// Each refusal tells the host false and says why, once for a run of them; a report taken ends the
// run, so the next refusal is told again.
TEST_F(PurchaseReportTest, ARefusalIsToldToTheHostAndLoggedOncePerRun) {
    const RefusalCase cases[] = {
        {host::PurchaseReport::kNoStore, "no settings store"},
        {host::PurchaseReport::kNotStored, "could not write it"},
        {host::PurchaseReport::kListFull, "all 64 pending purchase slots are taken"},
    };
    for (const RefusalCase& c : cases) {
        ScriptedKeeper::answer = c.answer;
        ::testing::internal::CaptureStderr();
        for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(host::onItemBought(7)) << c.reason;
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        // Equal first and last positions mean that the text does not occur twice in the five
        // refusals.
        EXPECT_EQ(log.find("not taken"), log.rfind("not taken")) << "logged once: " << log;
        ScriptedKeeper::answer = host::PurchaseReport::kKept;
        EXPECT_TRUE(host::onItemBought(8));
    }
    // One 8 from each of the three cases; the refused 7s left nothing behind.
    EXPECT_EQ(kept(), (std::vector<int>{8, 8, 8}));
    host::setPurchaseKeeper(nullptr);
    EXPECT_FALSE(host::onItemBought(9)) << "before the game takes reports, none is taken";
}

// The desktop host, as a store does, reports a refused purchase again until it is taken, in order,
// and a later report never overtakes it.
TEST_F(PurchaseReportTest, TheDesktopHostReportsARefusedPurchaseAgainFromTheFrames) {
    engine::Director::reset();
    // The repeated tries come from the frames, so a scene has to run for the driver to advance.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::TestDriver driver;
    ScriptedKeeper::answer = host::PurchaseReport::kListFull;
    ::testing::internal::CaptureStderr();
    host_.reportBought(4);
    host_.reportBought(5);
    driver.advance(3);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("not taken"), log.rfind("not taken")) << "logged once: " << log;
    EXPECT_EQ(host::DesktopHost::reportsWaiting(), (std::vector<int>{4, 5}));
    EXPECT_TRUE(kept().empty());

    ScriptedKeeper::answer = host::PurchaseReport::kKept;
    // This call itself delivers 4 and 5 ahead of 6; no frame runs between it and the check.
    host_.reportBought(6);
    EXPECT_EQ(kept(), (std::vector<int>{4, 5, 6})) << "the waiting ones first";
    EXPECT_TRUE(host::DesktopHost::reportsWaiting().empty());

    ScriptedKeeper::answer = host::PurchaseReport::kNotStored;
    host_.reportBought(7);
    driver.advance(0.5);
    // Changing the answer delivers nothing by itself: 7 waits for a try made from a frame, which
    // comes during the next advance.
    ScriptedKeeper::answer = host::PurchaseReport::kKept;
    EXPECT_EQ(kept(), (std::vector<int>{4, 5, 6})) << "not before its next try";
    driver.advance(1);
    EXPECT_EQ(kept(), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_TRUE(host::DesktopHost::reportsWaiting().empty());
}

// The host's entries from its own thread against the game's polls of the flags, and its purchase
// reports written into the store the game thread reads (run under ThreadSanitizer by
// scripts/tsan.sh).
TEST_F(PurchaseReportTest, TheHostsThreadReportsWhileTheGameThreadPolls) {
    constexpr int kReports = 200;
    std::atomic<bool> done{false};
    std::thread hostThread([&done] {
        for (int i = 0; i < kReports; ++i) {
            host::onVideoStatus(i % 2);
            if (i % 5 == 0) host::onVideoWatched();
            // Products run from 1 to 23 and start over: report 22 is product 23, report 23 is
            // product 1. The check at the end uses the same formula to prove that none was lost or
            // moved.
            EXPECT_TRUE(host::onItemBought(i % 23 + 1));
        }
        // Set after the last report, so the polling overlaps the reports for as long as they run.
        done = true;
    });
    int watched = 0;
    while (!done) {
        (void)isVideoReady();
        if (isVideoWatched()) {
            ++watched;
            setVideoWatchedRead();
        }
        EXPECT_LE(store().getInt("test_kept", 0), kReports);
    }
    hostThread.join();
    // Watched is reported 40 times (0, 5, up to 195), but reports that fall between two polls
    // merge into one flag, so only the upper limit is certain.
    EXPECT_LE(watched, kReports / 5);
    const std::vector<int> products = kept();
    // Fatal, because the loop below indexes up to kReports.
    ASSERT_EQ(products.size(), size_t(kReports));
    for (int i = 0; i < kReports; ++i) EXPECT_EQ(products[i], i % 23 + 1) << i;
}

}  // namespace
