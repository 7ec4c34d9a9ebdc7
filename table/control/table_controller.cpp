/*
 * Turns the player's moves and purchases into changes of the rules' table, the goods and the
 * records, and answers what happened so that the caller can show it. deal() has to run first: it
 * counts the attempt and builds the table that taps, draws, undos and purchases then work on.
 * Table changes reach the undo history through its listener, and undo() plays them back from
 * there. Payments come before the effects they buy, so a refused payment leaves the table as it
 * was.
 */
#include "table/control/table_controller.h"

#include <vector>

#include "level/deck_builder.h"
#include "level/level_file.h"
#include "level/level_tables.h"

namespace {

// Profiles made since the first-run defaults hold version 7: they are never offered turnovers.
constexpr int kLastVersionOfferingTurnovers = 6;
// The first level from this one on that is cleared unlocks the fireworks booster.
constexpr int kFireworksUnlockLevel = 20;

}  // namespace

TableController::TableController(const TableStart& start, TableRecords& records, goods::Goods& goods,
                                 common::Random& random)
    : start_(start),
      records_(records),
      goods_(goods),
      random_(random),
      undoPrice_(records.profileVersion()),
      hintTimer_(start.level) {
    const level::LevelRows& rows = level::LevelTables::instance().rows(start_.level);
    cardScale_ = rules::levelCardScale(rows);
    starScores_ = {rows.stage[level::kStageStar1], rows.stage[level::kStageStar2],
                   rows.stage[level::kStageStar3]};
}

// The attempt is counted before anything else because its number picks the card sequence here, and
// later the joker bonus card and the coin bonus rolls.
void TableController::deal(rules::TableLayout layout) {
    const level::LevelRows& rows = level::LevelTables::instance().rows(start_.level);
    attempt_ = records_.startAttempt(start_.level);
    const std::vector<int> sequence =
        level::ConvertStageData::getInstance()->readCardSeq(start_.level, attempt_);
    const level::DealtDeck deck = level::buildDeck(start_.level, rows, start_.twoJokers, sequence, random_);
    // Overwrites whatever slot count the caller put in the layout, and must do so before the table
    // is built from it.
    layout.reserveSlots = rules::levelReserveSlots(start_.level, start_.extraReserve);
    table_ =
        std::make_unique<rules::Table>(rules::initStatus(rows, deck, start_.extraTurnover), layout, random_);
    // The history hears of changes from here on, so setting up the table is not something an undo
    // can take back.
    table_->setChangeListener(&history_);
    initialTableCards_ = state().tableCount;
    jokerBonusCard_ = rules::pickJokerBonusCard(state(), start_.level, attempt_, random_);
}

rules::SelectResult TableController::select(int index) {
    const rules::SelectResult result = table_->tapCard(index);
    if (result.action == rules::SelectResult::Action::Removed) countMatch(result.removal.title);
    return result;
}

// A match of any title feeds the quick run, while a colour match also raises the profile's total.
// That new total decides which achievements are reached, so one match may reach several or none.
void TableController::countMatch(int title) {
    if (title == rules::kNoMatch) return;
    if (matchBurst_.match()) records_.reachAchievement(rules::kBurstAchievement);
    if (!rules::isColourMatch(title)) return;
    for (int achievement : rules::colourMatchAchievements(records_.addColourMatch()))
        records_.reachAchievement(achievement);
}

rules::DrawResult TableController::draw() {
    const rules::DrawResult result = table_->drawFromStock();
    if (result.done) deckTouched_ = true;
    return result;
}

bool TableController::rollCoinBonus(int card) {
    if (!rules::rollCoinBonus(start_.level, attempt_, random_)) return false;
    table_->landExtraGold(card);
    return true;
}

bool TableController::spendBooster(goods::Good booster) {
    return goods_.trySpend(booster, 1, goods::Shown::kByCaller);
}

void TableController::bonusJokerLanded() {
    // The floor at zero keeps jokersShown() from exceeding the number of jokers owned.
    if (jokersFlying_ > 0) --jokersFlying_;
}

TableController::Undo TableController::undo() {
    // Checked before any payment, so pressing undo on an untouched table costs nothing.
    if (history_.empty()) return {};
    Undo undo;
    if (spendBooster(goods::Good::kUndos)) {
        undo.payment = UndoPayment::kUndoBooster;
    } else if (payCoins(undoPrice_.coins())) {
        undo.payment = UndoPayment::kCoins;
    } else {
        undo.payment = UndoPayment::kCoinsShort;
        return undo;
    }
    undo.result = history_.backStep(*table_);
    // The price must learn how this undo was paid, since coins raise it and a booster does not.
    undoPrice_.afterPress(undo.payment == UndoPayment::kUndoBooster);
    return undo;
}

int TableController::creditCoinBonus(const rules::BonusCollected& bonus) {
    goods_.credit(goods::Good::kCoins, bonus.extraGold, goods::Shown::kByCaller);
    return goods_.count(goods::Good::kCoins);
}

bool TableController::takeJokerBonus(int card) {
    // The test for a negative card is needed because -1 also means that no card carries the bonus;
    // without it, -1 would match and win a joker.
    if (card < 0 || card != jokerBonusCard_) return false;
    jokerBonusCard_ = -1;
    goods_.credit(goods::Good::kJokers, 1, goods::Shown::kByCaller);
    // With 3 jokers owned before, the count is now 4 but jokersShown() still answers 3, until
    // bonusJokerLanded() brings it to 4.
    ++jokersFlying_;
    return true;
}

bool TableController::buyReserveSlot() {
    if (!payCoins(kAddReservePrice)) return false;
    table_->setReserveSlots(rules::kMaxReserveSlots);
    return true;
}

bool TableController::buyTurnover() {
    if (!payCoins(kAddReservePrice)) return false;
    table_->addTurnover();
    return true;
}

bool TableController::offersTurnovers() const {
    return records_.profileVersion() <= kLastVersionOfferingTurnovers;
}

bool TableController::unlockFireworks() {
    // A win at level 19 unlocks nothing; one at 20 or later does, unless the profile has the
    // fireworks already.
    if (start_.level < kFireworksUnlockLevel || records_.fireworksUnlocked()) return false;
    records_.unlockFireworks();
    return true;
}

LevelOutcome TableController::outcome() const {
    return {start_.level, state().score, starScores_, state().tableCount, initialTableCards_, deckTouched_};
}

std::optional<LevelResult> TableController::settleLevel(std::int64_t now) {
    if (settled_) return std::nullopt;
    // Set before settling, so a second request gets null and cannot settle the records and goods
    // again.
    settled_ = true;
    return settleLevelResult(outcome(), records_, goods_, now);
}

void TableController::giveUp() {
    records_.countLevelGivenUp();
    if (records_.fireworksUnlocked()) records_.countLevelGivenUpWithFireworks();
}
