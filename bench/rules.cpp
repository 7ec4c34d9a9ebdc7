// The table rules at the sizes the solver meets: one match with everything it sets off on the
// largest level, the rules' share of that level's set-up (BM_RulesSetup; the whole set-up with its
// sprites is BM_LevelSetup in game_table.cpp), and one undo snapshot saved and put back.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "level/deck_builder.h"
#include "level/level_tables.h"
#include "table/rules/table.h"
#include "table/rules/undo.h"

namespace {

struct LargestLevel {
    int number = 0;
    level::LevelRows rows;
    level::DealtDeck deck;
};

// The level whose start has the most card records, over every level of the data file.
LargestLevel findLargestLevel() {
    std::string error;
    level::LevelTables& tables = level::LevelTables::instance();
    if (!tables.loadFromFile(std::string(SOLITAIRE_SOURCE_DIR) + "/res/levels/levels.json", &error)) {
        std::fprintf(stderr, "level data: %s\n", error.c_str());
    }
    LargestLevel largest;
    size_t mostRecords = 0;
    for (int number = 1; number <= level::kLevelCount; ++number) {
        common::Random random(number);
        level::DealtDeck deck = level::buildDeck(number, tables.rows(number), false, {}, random);
        const size_t records = deck.tableCodes.size() + deck.stock.size();
        if (records <= mostRecords) continue;
        mostRecords = records;
        largest = {number, tables.rows(number), std::move(deck)};
    }
    return largest;
}

const LargestLevel& largestLevel() {
    static const LargestLevel level = findLargestLevel();
    return level;
}

rules::TableLayout layoutOf(const level::LevelRows& rows) {
    rules::TableLayout layout;
    layout.cardScale = rules::levelCardScale(rows);
    layout.piles = {{110, 80}, {250, 80}, {390, 80}};
    return layout;
}

// Keeps snapshots the way undo will, so that their cost is measured too.
class History : public rules::ChangeListener {
  public:
    void beforeChange(const rules::StageState& current) override { saved.push_back(current); }
    std::vector<rules::StageState> saved;
};

void BM_RulesSetup(benchmark::State& bench) {
    const LargestLevel& level = largestLevel();
    common::Random random(1);
    for (auto _ : bench) {
        rules::Table table(rules::initStatus(level.rows, level.deck, false), layoutOf(level.rows), random);
        table.updateCardFlipData();
        table.findHint();
        benchmark::DoNotOptimize(table.state().pairAvailable);
    }
    bench.SetLabel("level " + std::to_string(level.number) + ", " +
                   std::to_string(level.deck.tableCodes.size() + level.deck.stock.size()) + " cards");
}
BENCHMARK(BM_RulesSetup)->Unit(benchmark::kMicrosecond);

void BM_MatchLargestLevel(benchmark::State& bench) {
    const LargestLevel& level = largestLevel();
    common::Random random(1);
    rules::Table table(rules::initStatus(level.rows, level.deck, false), layoutOf(level.rows), random);
    table.updateCardFlipData();
    table.findHint();
    // Draw until the hint has a pair to play, as a player would.
    while (!table.state().pairAvailable && table.drawFromStock().done) {
    }
    if (!table.state().pairAvailable) {
        bench.SkipWithError("no pair to play on the largest level");
        return;
    }
    const rules::StageState start = table.state();
    History history;
    table.setChangeListener(&history);
    for (auto _ : bench) {
        table.tapCard(start.tipFirst);
        if (start.tipSecond != start.tipFirst) table.tapCard(start.tipSecond);
        // Undo it, so that every round plays the same match.
        table.restore(history.saved.back());
        history.saved.pop_back();
    }
    bench.SetLabel("level " + std::to_string(level.number));
}
BENCHMARK(BM_MatchLargestLevel)->Unit(benchmark::kMicrosecond);

// What undo adds to every move and every undo on the largest level (104 card records, as many as the
// table holds): one snapshot saved, then put back with the report of what changed.
void BM_UndoLargestLevel(benchmark::State& bench) {
    const LargestLevel& level = largestLevel();
    common::Random random(1);
    rules::Table table(rules::initStatus(level.rows, level.deck, false), layoutOf(level.rows), random);
    table.updateCardFlipData();
    table.findHint();
    rules::UndoHistory history;
    for (auto _ : bench) {
        history.beforeChange(table.state());
        benchmark::DoNotOptimize(history.backStep(table));
    }
    bench.SetLabel("level " + std::to_string(level.number) + ", " +
                   std::to_string(table.state().cardCount()) + " cards");
}
BENCHMARK(BM_UndoLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
