/*
 * Builds a display wired to a recording table and runs it in a scene, so a test can tap a button
 * and compare the calls that came out. A test calls showDisplay() first, since the lookups search
 * the running scene. The driver then moves time and taps, and presses gather in one list in the
 * order they arrive.
 */
#pragma once
// The head-up display in a headless scene of its own, with a stand-in for the table that records the
// presses handed to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "hud/display_text.h"
#include "hud/game_ui_layer.h"
#include "tests/common/content_fixture.h"

namespace hud::testing {

using Strings = std::vector<std::string>;

class RecordingTable : public TableControls {
  public:
    void undoPressed() override { calls.push_back("undo"); }
    void shufflePressed() override { calls.push_back("shuffle"); }
    void jokerPressed() override { calls.push_back("joker"); }
    void fireworksPressed() override { calls.push_back("fireworks"); }
    void addReservePressed() override { calls.push_back("addReserve"); }
    void bonusJokerLanded() override { calls.push_back("jokerLanded"); }
    void settingsBarPressed() override { calls.push_back("settingsBar"); }
    void quitPressed() override { calls.push_back("quit"); }
    void achievementsPressed() override { calls.push_back("achievements"); }
    void giftPressed() override { calls.push_back("gift"); }
    void watchGiftPressed() override { calls.push_back("watchGift"); }

    Strings calls;
};

class GameUILayerTest : public common::testing::ContentTest {
  protected:
    // Defaults for tests that don't care about the setup; others pass their own to the overload.
    GameUILayer& showDisplay() {
        GameUISetup setup;
        setup.level = 12;
        setup.starScores = {10, 20, 30};
        setup.showFireworks = true;
        return showDisplay(setup);
    }
    // The display of `setup`, past its entrance, as the only thing in a running scene.
    GameUILayer& showDisplay(GameUISetup setup) {
        // Set on the overload's own copy, so the entrance is skipped whatever the caller asked
        // for.
        setup.skipIntro = true;
        auto display = GameUILayer::create(&table_, setup);
        EXPECT_TRUE(display);
        auto scene = engine::Scene::create();
        scene->addChild(display);
        engine::Director::getInstance()->runWithScene(scene);
        return *display;
    }

    std::string shown(const std::string& name) const { return displayText(driver_.find("*/" + name)); }
    bool visible(const std::string& path) const {
        engine::Node* node = driver_.find(path);
        // A missing node counts as not visible, so a mistyped path passes any check that expects
        // something hidden.
        return node && node->isVisibleInTree();
    }

    // The display gets this object's address, so it belongs to the fixture and not to
    // showDisplay(), whose locals end while the display is still in use.
    RecordingTable table_;
    engine::TestDriver driver_;
};

}  // namespace hud::testing
