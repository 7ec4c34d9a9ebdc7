/*
 * Runs ScenarioRunner inside the test process on short scripts and checks the JSON lines it
 * prints, its exit code and its text on standard error. The fixture starts a scene and opens a
 * settings store before each test; a test adds the nodes, listeners or files it needs, hands a
 * script to the runner, then compares the lines or reads the engine and game singletons directly.
 * Those singletons outlive a test, so a script's effects would reach the next one without the
 * fixture's TearDown.
 */
#include "app/scenario_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/base/clock.h"
#include "common/base/random.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/services/audio.h"
#include "engine/services/settings_store.h"
#include "engine/studio/action_timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "host/desktop_host.h"
#include "host/host_bridge.h"
#include "level/level_file.h"
#include "level/level_tables.h"
#include "tests/engine/services/temp_dir.h"

namespace app {
namespace {

using engine::RefPtr;
using nlohmann::json;

// An empty running scene, a settings store of its own, and the process-wide state a script changes
// put back afterwards.
class ScenarioRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        RefPtr<engine::Scene> scene = engine::Scene::create();
        // A plain pointer, kept so that tests can hang nodes and listeners on the scene; it is of
        // use only while the director runs this scene, until the reset in TearDown.
        scene_ = scene.get();
        engine::Director::getInstance()->runWithScene(scene);
        engine::SettingsStore::setInstance(engine::SettingsStore::open(dir_.file("settings.sqlite")));
        // A copy of the rows, not a reference: the scripts overwrite the live rows, and TearDown
        // needs the old values.
        savedLevel_ = level::LevelTables::instance().rows(kLevel);
    }
    void TearDown() override {
        level::LevelTables::instance().mutableRows(kLevel) = savedLevel_;
        engine::Director::reset();
        engine::EventChannel::getInstance()->clear();
        // Done here rather than left to destruction: the store's file lies in dir_, which as a
        // member still exists until TearDown has returned.
        engine::SettingsStore::setInstance(nullptr);
        common::setClock(std::nullopt);
        host::setPurchaseKeeper(nullptr);
        host::DesktopHost::forgetReportsWaiting();
        host::resetHostFlags();
    }

    // Runs the script; the lines printed, each parsed (a line that is no JSON object fails the test).
    std::vector<json> run(const std::string& script, int expectedExit = 0) {
        // Plays the script to its end or to its first faulty line, leaving standard error in
        // errors_ and checking the exit code on the way. A script expected to stop passes 2 as
        // expectedExit; the lines printed before the stop are still returned.
        std::istringstream in(script);
        std::ostringstream out;
        ::testing::internal::CaptureStderr();
        {
            // The inner block destroys the runner before the capture ends, so anything written to
            // standard error up to then lands in errors_ and not in the test's own output.
            ScenarioRunner runner(out);
            EXPECT_EQ(runner.run(in), expectedExit) << script;
        }
        errors_ = ::testing::internal::GetCapturedStderr();
        std::vector<json> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) {
            // With exceptions off, a line that does not parse becomes a discarded value, which is
            // not an object, so the check below reports the line instead of the test ending in an
            // exception.
            lines.push_back(json::parse(line, nullptr, false));
            EXPECT_TRUE(lines.back().is_object()) << line;
        }
        return lines;
    }

    template <class T>
    T* add(RefPtr<T> node, const std::string& name, engine::Node* parent = nullptr) {
        // Names the node so that a script path can find it and puts it under `parent`, or straight
        // under the scene when that is null. The returned pointer holds no reference of its own:
        // the node lives on through its parent.
        node->setName(name);
        (parent ? parent : scene_)->addChild(node);
        return node.get();
    }

    // The one level whose rows are saved and restored. The scripts write it out as 5, so the two
    // must change together, and a script that changes another level's rows would leak into later
    // tests.
    static constexpr int kLevel = 5;
    engine::testing::TempDir dir_;
    engine::Scene* scene_ = nullptr;
    level::LevelRows savedLevel_;
    // Standard error of the latest run() only; each call replaces it.
    std::string errors_;
};

TEST_F(ScenarioRunnerTest, StopsAtAMalformedLineNamingItsNumber) {
    std::vector<json> lines = run("set a int 1\n\n# comment\nlevel 0\nset b int 2\n", 2);
    EXPECT_EQ(lines.size(), 1u);  // what came before the line has run, nothing after it
    EXPECT_EQ(errors_,
              "solitaire: script line 4: level: N (level) must be a whole number from 1 to 220, not \"0\"\n");
    EXPECT_EQ(engine::SettingsStore::getInstance()->getInt("b", 0), 0);
}

TEST_F(ScenarioRunnerTest, AnOverlongLineIsMalformedAndTheLastLineNeedsNoNewline) {
    // The six characters of "deck 1" put the line past the limit whatever kMaxLineLength is, and
    // the padding is blanks, so the length alone is at fault.
    run("deck 1" + std::string(scenario::kMaxLineLength, ' ') + "\n", 2);
    EXPECT_NE(errors_.find("script line 1: the line is longer"), std::string::npos);
    EXPECT_EQ(run("set a int 1\nset b int 2").size(), 2u);
}

TEST_F(ScenarioRunnerTest, SetStoresEachTypeAndGetReadsItBack) {
    std::vector<json> lines =
        run("set gold int 250\nset music bool 0\nset volume float 0.3\n"
            "get gold int\nget music bool\nget volume float\n");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].dump(), R"({"key":"gold","type":"set"})");  // parsed lines sort their keys
    EXPECT_EQ(lines[3]["value"], 250);
    EXPECT_EQ(lines[4]["value"], false);
    // Compared as a double: had the runner widened the float before printing, the parsed value
    // would differ from 0.3.
    EXPECT_EQ(lines[5]["value"], 0.3);  // the float's shortest form, not 0.30000001192092896
    EXPECT_EQ(engine::SettingsStore::getInstance()->getInt("gold", 0), 250);
}

TEST_F(ScenarioRunnerTest, GetOfAMissingKeyGivesTheTypesDefault) {
    // Uses the runner directly because run() parses the lines, which loses the order of the keys
    // and the spelling 0.0. The keys are missing since the store was opened on a new file.
    std::ostringstream out;
    std::istringstream in("get a int\nget b bool\nget c float\n");
    ScenarioRunner runner(out);
    EXPECT_EQ(runner.run(in), 0);
    EXPECT_EQ(out.str(),
              "{\"type\":\"value\",\"key\":\"a\",\"value\":0}\n"
              "{\"type\":\"value\",\"key\":\"b\",\"value\":false}\n"
              "{\"type\":\"value\",\"key\":\"c\",\"value\":0.0}\n");
}

TEST_F(ScenarioRunnerTest, NodeTellsWhatItFindsAndAllNullsForNothing) {
    // The panel's scale is there to show how positions are reported: the title at (10, 5) in a
    // panel at (100, 50) scaled by 2 lies at 100 + 2 * 10 = 120 and 50 + 2 * 5 = 60. Its reported
    // scale stays 1.0, so that is the node's own and not multiplied by its parent's.
    engine::Node* panel = add(engine::Node::create(), "panel");
    panel->setPosition(100, 50);
    panel->setScale(2);
    engine::Text* title = add(engine::Text::create("Hello"), "title", panel);
    title->setPosition(10, 5);
    title->setOpacity(128);
    title->setVisible(false);
    add(engine::LoadingBar::create("", 40), "bar");
    engine::Button* button = add(engine::Button::create(), "play");
    button->setTitleText("Play");
    button->setEnabled(false);

    std::vector<json> lines = run("node panel/title\nnode */bar\nnode play\nnode panel/missing\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              json::parse(R"({"type":"node","path":"panel/title","found":true,"visible":false,"text":"Hello",
                  "x":120.0,"y":60.0,"scale":1.0,"opacity":128,"percent":null,"enabled":null,"frame":null})"));
    EXPECT_EQ(lines[1]["percent"], 40.0);
    EXPECT_EQ(lines[2]["text"], "Play");
    EXPECT_EQ(lines[2]["enabled"], false);
    EXPECT_EQ(lines[3],
              json::parse(R"({"type":"node","path":"panel/missing","found":false,"visible":false,"text":null,
                  "x":0.0,"y":0.0,"scale":0.0,"opacity":0,"percent":null,"enabled":null,"frame":null})"));
}

TEST_F(ScenarioRunnerTest, NodeGivesTheFrameOfTheTimelineOnIt) {
    auto data = std::make_shared<engine::TimelineData>();
    data->duration = 60;
    engine::Node* root = add(engine::Node::create(), "dialog");
    RefPtr<engine::ActionTimeline> timeline = engine::ActionTimeline::create(data);
    root->runAction(engine::DelayTime::create(5));  // another action first: the timeline is found by type
    root->runAction(timeline);
    // Set after runAction, so the frame asked for is that of a timeline already attached to the
    // node.
    timeline->gotoFrameAndPause(12);
    EXPECT_EQ(run("node dialog\n").at(0)["frame"], 12);
}

TEST_F(ScenarioRunnerTest, TapsKeysAndTheWheelReachTheListeners) {
    std::vector<engine::Vec2> touches;
    int backs = 0;
    auto touch = engine::EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [&](const engine::Touch& t) {
        touches.push_back(t.getLocation());
        // Returning true claims the touch, as a one-by-one listener must to go on receiving it.
        return true;
    };
    auto back = engine::EventListenerBackKey::create();
    back->onBackPressed = [&] { ++backs; };
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    events->addEventListenerWithSceneGraphPriority(touch, scene_);
    events->addEventListenerWithSceneGraphPriority(back, scene_);
    engine::Node* target = add(engine::Node::create(), "target");
    target->setPosition(200, 100);
    target->setContentSize({40, 20});

    std::vector<std::string> keys;
    auto keyboard = engine::EventListenerKeyboard::create();
    // Records names through keyName, so the expected list can use the words of the script. "key
    // back" must not show up in it: that key goes to the back listener, counted in `backs`.
    keyboard->onKeyPressed = [&](engine::KeyCode key) { keys.emplace_back(scenario::keyName(key)); };
    auto wheel = engine::EventListenerMouse::create();
    wheel->onMouseScroll = [&](float dy) { keys.push_back("wheel " + std::to_string(dy)); };
    events->addEventListenerWithSceneGraphPriority(keyboard, scene_);
    events->addEventListenerWithSceneGraphPriority(wheel, scene_);

    run("tap 640 360\ntap-node target\nkey back\nkey right\nkey f12\nwheel -0.5\n");
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0], (engine::Vec2{640, 360}));
    // From the node's corner at (200, 100) and its size of 40 by 20: 200 + 40 / 2 and 100 + 20 /
    // 2.
    EXPECT_EQ(touches[1], (engine::Vec2{220, 110}));  // the centre of the node's box
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(keys, (std::vector<std::string>{"right", "f12", "wheel -0.500000"}));
}

TEST_F(ScenarioRunnerTest, ATapOnNoNodeStopsTheRun) {
    run("tap-node */missing\nset a int 1\n", 2);
    EXPECT_EQ(errors_, "solitaire: script line 1: tap-node: no node at \"*/missing\"\n");
}

TEST_F(ScenarioRunnerTest, TableCommandsWithoutATableStopTheRun) {
    // Each command gets a run of its own, since the first failure would end a shared script before
    // the others were tried.
    for (const char* command : {"dump", "tap-card 0", "tap-stock"}) {
        run(std::string(command) + "\n", 2);
        EXPECT_NE(errors_.find("card table is running"), std::string::npos) << command;
    }
}

TEST_F(ScenarioRunnerTest, WaitReadyGivesUpAfterTwoMinutesOfGameTime) {
    const uint64_t before = engine::Director::getInstance()->getTotalFrames();
    run("wait-ready\n", 2);
    // Counted in frames at 60 a second: 120 * 60 = 7200. The scene is empty, so nothing ever
    // becomes ready and the limit is what ends the wait.
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames() - before, 120u * 60);
    EXPECT_NE(errors_.find("script line 1: wait-ready:"), std::string::npos);
}

TEST_F(ScenarioRunnerTest, AdvanceRunsFramesOfTheVirtualClock) {
    const uint64_t before = engine::Director::getInstance()->getTotalFrames();
    run("advance 0.5\nadvance 1\n");
    // 0.5 s gives 30 frames and 1 s gives 60; the two add up, as both advance the same director.
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames() - before, 90u);
}

TEST_F(ScenarioRunnerTest, EventsListWhatWasSentSinceTheLastEvents) {
    engine::AudioEngine::getInstance()->effects().play("sound/before");  // before the run: not listed
    // The sends must happen while the script runs to be listed, so they are scheduled at 0.1 s,
    // inside the 0.2 s that the script advances.
    scene_->scheduleOnce(
        [](float) {
            engine::AudioEngine::getInstance()->effects().play("sound/combo1");
            sendHostMessage(host::HostMessage::kShowMoreGames);
            sendStatistics("level_start");
            openURL("https://example.org/game");
            engine::postEvent(events::OpenCoinStore{});
        },
        0.1f, "send");
    std::vector<json> lines = run("advance 0.2\nevents\nevents\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], json::parse(R"({"type":"events","sounds":["sound/combo1"],"host":[7],
        "stats":["level_start"],"urls":["https://example.org/game"],"notifications":["showGoldShop"]})"));
    // The first "events" emptied the lists, and no frame has run since, so the second finds
    // nothing. Every key is still printed, with an empty array.
    EXPECT_EQ(lines[1], json::parse(R"({"type":"events","sounds":[],"host":[],"stats":[],"urls":[],
        "notifications":[]})"));
}

TEST_F(ScenarioRunnerTest, HostReportsReachTheGame) {
    common::acceptPurchaseReports();  // as the game's start-up does
    run("host video-ready 1\nhost video-watched\nhost bought 4\n");
    EXPECT_TRUE(isVideoReady());
    EXPECT_TRUE(isVideoWatched());
    EXPECT_EQ(common::reportedPurchases().oldest(), 4);
}

TEST_F(ScenarioRunnerTest, SeedAndClockSetTheGamesSources) {
    run("seed 7\nclock 1000\nclock +60\n");
    // A new source seeded with 7 gives the same first number only if the script's seed reached the
    // game's source and nothing has drawn from it since.
    EXPECT_EQ(common::gameRandom().next(), common::Random(7).next());
    EXPECT_EQ(common::getTimeSec(), 1060);
}

// A move stays within the moments --clock takes: one that would leave them stops the run at its line,
// the clock left where it was.
TEST_F(ScenarioRunnerTest, AClockMoveOutOfTheRangeIsRefused) {
    // An empty `error` marks a move that must succeed. Each script first sets the clock outright,
    // so no case depends on where the one before left it.
    struct Case {
        const char* script;
        std::int64_t clockAfter;
        const char* error;
    };
    // Both ends belong to the range: 1000 - 1000 = 0 is taken and 1000 - 1001 = -1 refused;
    // 253402300000 + 799 is the last moment taken and + 800 is one past it.
    const Case cases[] = {
        {"clock 1000\nclock -1000\n", 0, ""},
        {"clock 1000\nclock -1001\n", 1000,
         "solitaire: script line 2: clock: the move to -1 leaves the moments from 0 to 253402300799\n"},
        {"clock 253402300000\nclock +799\n", 253'402'300'799, ""},
        {"clock 253402300000\nclock +800\n", 253'402'300'000,
         "solitaire: script line 2: clock: the move to 253402300800 leaves the moments from 0 to "
         "253402300799\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        run(c.script, *c.error ? 2 : 0);
        EXPECT_EQ(common::getTimeSec(), c.clockAfter);
        EXPECT_EQ(errors_, c.error);
    }
}

TEST_F(ScenarioRunnerTest, LevelRowsAndDecksAreOverriddenForTheRun) {
    const std::string layoutFile = dir_.file("layout.json");
    // Record 0 is the header, with the scale code 2 in its sixth place; record 1 is the single
    // card, with X = 400 in its fifth. That is why the card count below is 1 and not 2.
    std::ofstream(layoutFile) << "[[0,0,0,0,0,2,0],[1,10,0,300,400,0,0]]";
    // "stage" and "gen" take level, field and value, so "stage 5 3 2" writes 2 to field 3, the
    // turnovers. "predefined" has no field number, and "deck" takes the level and then the codes
    // in order.
    run("layout 5 " + layoutFile + "\nstage 5 3 2\ngen 5 4 1\npredefined 5 36\ndeck 5 1 14 27\n");
    const level::LevelRows& rows = level::LevelTables::instance().rows(kLevel);
    EXPECT_EQ(level::layoutField(rows.layout, 0, level::kHeaderScaleCode), 2);
    EXPECT_EQ(level::layoutField(rows.layout, 1, level::kFieldX), 400);
    EXPECT_EQ(level::tableCardCount(rows.layout), 1);
    EXPECT_EQ(rows.stage[level::kStageTurnovers], 2);
    EXPECT_EQ(rows.gen[level::kGenFirstRank], 1);
    EXPECT_EQ(rows.predefined[level::kPredefinedStockSize], 36);
    EXPECT_EQ(level::ConvertStageData::getInstance()->readCardSeq(kLevel, 1), (std::vector<int>{1, 14, 27}));
}

TEST_F(ScenarioRunnerTest, ABadLayoutFileStopsTheRunAndLeavesTheLevelAlone) {
    const std::string layoutFile = dir_.file("layout.json");
    // The record has three numbers instead of seven. Records are counted from 0 in the message,
    // unlike script lines, which are counted from 1.
    std::ofstream(layoutFile) << "[[0,0,0]]";
    run("layout 5 " + layoutFile + "\n", 2);
    EXPECT_NE(errors_.find("layout.json: record 0 is not 7 whole numbers"), std::string::npos) << errors_;
    // The layout must equal the saved copy in full: a row filled record by record before the check
    // failed would show up here.
    EXPECT_EQ(level::LevelTables::instance().rows(kLevel).layout, savedLevel_.layout);
    run("layout 5 " + dir_.file("absent.json") + "\n", 2);
    EXPECT_NE(errors_.find("layout: cannot read"), std::string::npos) << errors_;
}

}  // namespace
}  // namespace app
