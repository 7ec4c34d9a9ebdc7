#pragma once
// The fixture of the card table's end-to-end tests: a small level with a fixed deck, started headless
// and played by taps through the event dispatcher as a player would.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/base/random.h"
#include "engine/core/director.h"
#include "engine/core/test_driver.h"
#include "hud/display_text.h"
#include "level/level_file.h"
#include "level/level_tables.h"
#include "table/cards_cache.h"
#include "table/game_layer.h"
#include "tests/common/content_fixture.h"

namespace table::testing {

inline constexpr int kLevel = 5;  // past the quick hints of the first levels, before the card bonuses
// Three cards side by side: the 5 of spades and 8 of hearts pair, the king of clubs leaves alone.
// The stock holds the 8 of clubs (it pairs with the 5 of spades too) on top of the queen of spades.
inline constexpr const char* kDeck = "{1, 5, 21, 39, 34, 12,}";
inline constexpr int kSpadeFive = 0;
inline constexpr int kHeartEight = 1;
inline constexpr int kClubKing = 2;
inline constexpr int kStockTop = 3;
inline constexpr int kStockBottom = 4;
// The deal waits a second, then each card flies in well under a second.
inline constexpr double kDealSeconds = 4.0;
// The cards of the level with a lock and a suit card.
inline constexpr int kLock = 0, kKey = 1, kLockHeartEight = 2, kSuitCard = 3, kSpadeSeven = 4;

struct LevelCard {
    int kind;
    int x;
    int y;
};

inline void setLevel(std::initializer_list<LevelCard> cards, int levelNumber = kLevel) {
    level::LevelRows& rows = level::LevelTables::instance().mutableRows(levelNumber);
    rows = level::LevelRows{};
    int record = 0;
    for (const LevelCard& card : cards) {
        int* fields = &rows.layout[++record * level::kRecordFields];
        fields[level::kFieldKind] = card.kind;
        fields[level::kFieldLayer] = 1;
        fields[level::kFieldX] = card.x;
        fields[level::kFieldY] = card.y;
    }
    rows.stage[level::kStageTurnovers] = 1;
    rows.stage[level::kStageStar1] = 10;
    rows.stage[level::kStageStar2] = 20;
    rows.stage[level::kStageStar3] = 30;
}

// A headless card-table scene: the content test's set-up, the card models, and the level rows a
// test changes, put back after it.
class TableSceneTest : public common::testing::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        while (!table::CardsCache::getInstance()->initOneCard(1)) {
        }
    }

    void TearDown() override {
        level::ConvertStageData::getInstance()->setFileLoader(nullptr);
        for (const auto& [level, rows] : savedRows_) level::LevelTables::instance().mutableRows(level) = rows;
        ContentTest::TearDown();
    }

    // The rows of `level`, to be changed by the test; they are put back afterwards.
    level::LevelRows& levelRowsToChange(int level) {
        savedRows_.emplace(level, level::LevelTables::instance().rows(level));
        return level::LevelTables::instance().mutableRows(level);
    }

    void tapCard(const GameLayer& game, int index) { driver_.tapAt(game.cardScreenPosition(index)); }

    engine::TestDriver driver_;

  private:
    std::map<int, level::LevelRows> savedRows_;
};

class GameLayerTest : public TableSceneTest {
  protected:
    void SetUp() override {
        TableSceneTest::SetUp();
        levelRowsToChange(kLevel);
        setLevel({{rules::kPlain, 400, 400}, {rules::kPlain, 640, 400}, {rules::kPlain, 880, 400}});
        useDeck(kDeck);
        common::gameRandom().seed(11);
        // A player who has met the undo guide: the first draw beside an open pair would stop the table.
        common::setDefaultBool(common::key::kGuide3, true);
    }

    static void useDeck(std::string deck, int levelNumber = kLevel) {
        level::ConvertStageData::getInstance()->setFileLoader(
            [deck, levelNumber](const std::string& name) -> std::optional<std::string> {
                if (name != level::levelFileName(levelNumber)) return std::nullopt;
                return level::scrambleLevelText(deck);
            });
    }

    // A lock opened by its key beside a pair, and a spade card that takes in a spade.
    static void useLockAndSuitCardLevel() {
        setLevel({{rules::kLock, 400, 400},
                  {rules::kKey, 640, 400},
                  {rules::kPlain, 880, 400},
                  {rules::kSpadeCard, 640, 230},
                  {rules::kPlain, 880, 230}});
        // The suit card takes no value: the 7 of spades goes to card 4.
        useDeck("{1, 2, 5, 21, 7, 34, 12,}");
    }

    GameLayer& startLevel(int levelNumber = kLevel) {
        auto scene = GameLayer::createScene({.level = levelNumber, .skipHudIntro = true});
        EXPECT_TRUE(scene);
        engine::Director::getInstance()->runWithScene(scene);
        return *scene->findLayer<GameLayer>();
    }

    GameLayer& dealtLevel(int levelNumber = kLevel) {
        GameLayer& game = startLevel(levelNumber);
        driver_.advance(kDealSeconds);
        return game;
    }

    std::string shown(const char* name) const { return displayText(driver_.find("*/" + std::string(name))); }
};

}  // namespace table::testing
