#pragma once
// The decisions of one level in play, without the engine: it owns the table rules' state and its
// undo history, and decides what the player's moves and presses cost and earn (spending and
// crediting the player's goods as they do), when the idle hint is due, which matches count towards
// the achievements and how the level ends. GameLayer is its view: it asks the controller, then shows
// the answer with sprites, flights, sounds and dialogs.

#include <cstdint>
#include <memory>
#include <optional>

#include "common/base/random.h"
#include "goods/goods.h"
#include "table/control/hint_timer.h"
#include "table/control/level_result.h"
#include "table/control/table_records.h"
#include "table/control/table_start.h"
#include "table/rules/achievement_counts.h"
#include "table/rules/scoring.h"
#include "table/rules/table.h"
#include "table/rules/undo.h"

class TableController {
  public:
    TableController(const TableStart& start, TableRecords& records, goods::Goods& goods, common::Random& random);
    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;

    const TableStart& start() const { return start_; }
    int level() const { return start_.level; }
    float cardScale() const { return cardScale_; }
    const rules::StarScores& starScores() const { return starScores_; }

    // --- the deal ---
    // Counts the attempt, deals the level's deck on a table of `layout` (its reserve slots are the
    // level's and the start's) and draws the card that carries the joker bonus.
    void deal(rules::TableLayout layout);
    // The table rules, for what they decide alone (what lies under a tap, a turnover, a booster's
    // effect); there are none before the deal, so ask only after it.
    rules::Table& table() { return *table_; }
    const rules::Table& table() const { return *table_; }
    const rules::StageState& state() const { return table_->state(); }
    const rules::UndoHistory& history() const { return history_; }
    int attempt() const { return attempt_; }
    int initialTableCards() const { return initialTableCards_; }

    // --- moves ---
    // The player's tap on card `index`; a match counts towards the quick-run and colour-match
    // achievements.
    rules::SelectResult select(int index);
    // A draw from the stock; the first one marks the deck touched, which an undo leaves set.
    rules::DrawResult draw();
    bool deckTouched() const { return deckTouched_; }
    // Table time, for the quick run of matches.
    void elapse(float seconds) { matchBurst_.elapse(seconds); }
    HintTimer& hintTimer() { return hintTimer_; }

    // --- boosters ---
    // The table's boosters are the goods kShuffles, kJokers, kUndos and kFireworks.
    int boosterCount(goods::Good booster) const { return goods_.count(booster); }
    // Spends one `booster`; false, and nothing is spent, when none is left. The view shows the count.
    bool spendBooster(goods::Good booster);
    // The jokers their button shows: a joker won from the joker bonus is the player's at once but
    // shows only when its flight lands on the button.
    int jokersShown() const { return boosterCount(goods::Good::kJokers) - jokersFlying_; }
    void bonusJokerLanded();

    // --- undo ---
    enum class UndoPayment { kNothingToUndo, kCoinsShort, kUndoBooster, kCoins };
    struct Undo {
        UndoPayment payment = UndoPayment::kNothingToUndo;
        rules::UndoResult result;  // what went back, when it was paid
        bool taken() const { return payment == UndoPayment::kUndoBooster || payment == UndoPayment::kCoins; }
    };
    // Takes back the last table change, paid with an undo booster while one is left, else with
    // undoPrice() coins, which rises after an undo paid with coins. With nothing to take back, or too
    // few coins, nothing is charged and nothing changes.
    Undo undo();
    int undoPrice() const { return undoPrice_.coins(); }

    // --- card bonuses ---
    // The card that carries the joker bonus, -1 when none does (any more).
    int jokerBonusCard() const { return jokerBonusCard_; }
    // Card `card` was turned face up: on a first attempt it may win a coin bonus, which lands on it.
    bool rollCoinBonus(int card);
    // A removed card's coins are the player's now; answers the balance the coin counter counts up
    // to when the coin arrives.
    int creditCoinBonus(const rules::BonusCollected& bonus);
    // Removed card `card` gives the joker bonus when it carries it: true, once, and the joker is the
    // player's now, flying to its button.
    bool takeJokerBonus(int card);

    // --- the add-reserve offer ---
    static constexpr int kAddReservePrice = 50;
    bool offersTurnovers() const;
    // A second reserve slot, or one more turnover, for kAddReservePrice coins; false, and nothing
    // changes, when the coins fall short.
    bool buyReserveSlot();
    bool buyTurnover();

    // --- the end of the level ---
    // The settings bar answers until the level is over.
    bool settingsBarAllowed() const { return !levelOver_; }
    // The table is cleared, or the result is shown: the level takes no more input.
    void endLevel() { levelOver_ = true; }
    // A cleared level from level 20 on unlocks the fireworks booster the first time: true when this
    // one did.
    bool unlockFireworks();
    // The player gave up: the counts the offers read go up.
    void giveUp();
    // The table as it ends.
    LevelOutcome outcome() const;
    // Settles the level's result at `now` (a cleared table, or the player gave up) the first time it
    // is asked: a level has one result. Null after that.
    std::optional<LevelResult> settleLevel(std::int64_t now);

  private:
    void countMatch(int title);
    bool payCoins(int coins) { return goods_.trySpend(goods::Good::kCoins, coins); }

    TableStart start_;
    TableRecords& records_;
    goods::Goods& goods_;
    common::Random& random_;
    float cardScale_ = 1;
    rules::StarScores starScores_;
    rules::UndoHistory history_;  // the table's change listener: it outlives the table
    std::unique_ptr<rules::Table> table_;
    rules::UndoPrice undoPrice_;
    HintTimer hintTimer_;
    rules::MatchBurst matchBurst_;
    int attempt_ = 0;
    int initialTableCards_ = 0;
    int jokerBonusCard_ = -1;
    int jokersFlying_ = 0;  // won, credited, and not yet shown on their button
    bool deckTouched_ = false;
    bool levelOver_ = false;
    bool settled_ = false;
};
