#include "tools/levelcheck/level_deal.h"

#include "level/deck_builder.h"
#include "table/rules/scoring.h"

namespace levelcheck {
namespace {

constexpr uint64_t kSeedPrime = 1'000'003;
constexpr int kFirstAttempt = 1;

rules::StageState dealtState(int levelNumber, const level::LevelRows& rows, common::Random& random) {
    const level::DealtDeck deck = level::buildDeck(levelNumber, rows, /*twoJokers=*/false, {}, random);
    return rules::initStatus(rows, deck, /*extraTurnover=*/false);
}

rules::TableLayout levelLayout(int levelNumber, const level::LevelRows& rows) {
    rules::TableLayout layout;
    layout.cardScale = rules::levelCardScale(rows);
    layout.reserveSlots = rules::levelReserveSlots(levelNumber, /*extraReserve=*/false);
    return layout;
}

}  // namespace

uint32_t levelDealSeed(long runSeed, int levelNumber, int deal) {
    const uint64_t level = (static_cast<uint64_t>(runSeed) * kSeedPrime + static_cast<uint64_t>(levelNumber));
    return static_cast<uint32_t>(level * kSeedPrime + static_cast<uint64_t>(deal));
}

LevelDeal::LevelDeal(int levelNumber, uint32_t seed)
    : LevelDeal(levelNumber, level::LevelTables::instance().rows(levelNumber), seed) {}

LevelDeal::LevelDeal(int levelNumber, const level::LevelRows& rows, uint32_t seed)
    : random_(seed), table_(dealtState(levelNumber, rows, random_), levelLayout(levelNumber, rows), random_) {
    // The set-up draws the joker bonus card even though only boosters care about it, so that the
    // hints and labels after it draw the numbers they draw in the game.
    rules::pickJokerBonusCard(table_.state(), levelNumber, kFirstAttempt, random_);
    // The end of the opening deal.
    table_.updateCardFlipData();
    table_.findHint();
}

rules::MovePlayed playAndLand(rules::Table& table, const rules::Move& move) {
    const rules::MovePlayed played = rules::playMove(table, move);
    if (played.perfectBonusCard >= 0) table.landExtraScore(played.perfectBonusCard);
    return played;
}

int finalScore(const rules::Table& table) {
    const rules::StageState& state = table.state();
    return state.score + (state.tableCount == 0 ? table.pileCashIn() : 0);
}

}  // namespace levelcheck
