#pragma once
// A TableController on the game's own level tables, dealt from a seeded random source, with its
// records and the player's goods in memory: no engine, no settings store, no scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/base/random.h"
#include "goods/goods.h"
#include "level/level_tables.h"
#include "table/control/table_controller.h"
#include "tests/goods/memory_storage.h"
#include "tests/table/control/memory_records.h"

class ControllerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(level::LevelTables::instance().loadFromFile(
            std::string(SOLITAIRE_SOURCE_DIR) + "/res/levels/levels.json", &error))
            << error;
    }

    TableController& start(TableStart how) {
        controller_ = std::make_unique<TableController>(how, records, goods, random);
        controller_->deal(rules::TableLayout{});
        controller_->table().updateCardFlipData();
        controller_->table().findHint();
        return *controller_;
    }
    TableController& start(int level) { return start(TableStart{.level = level}); }

    // Plays the hint's pair, or draws when the table shows none; false when neither is possible.
    bool playHintedMove(TableController& table) {
        const rules::StageState& state = table.state();
        if (state.pairAvailable) {
            const int second = state.tipSecond;
            if (table.select(state.tipFirst).action == rules::SelectResult::Action::Removed) return true;
            return table.select(second).action == rules::SelectResult::Action::Removed;
        }
        return table.draw().done;
    }

    // Plays hinted moves until the undo history holds one.
    void makeAMove(TableController& table) {
        while (table.history().empty()) ASSERT_TRUE(playHintedMove(table));
    }

    int coins() const { return goods.count(goods::Good::kCoins); }
    void give(goods::Good good, int count) { ASSERT_TRUE(goods.credit(good, count)); }

    MemoryRecords records;
    goods::testing::MemoryStorage storage;
    goods::Goods goods{storage};
    common::Random random{1};

  private:
    std::unique_ptr<TableController> controller_;
};
