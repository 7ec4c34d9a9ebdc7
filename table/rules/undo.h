#pragma once
// Undo: the table states saved before every table change, and what putting the newest one back
// changes, so that the table can bring each card back to where the saved state has it. Also the
// coin price of an undo paid for without an undo booster.

#include <array>
#include <cstddef>
#include <vector>

#include "table/rules/table.h"

namespace rules {

// The step an undo took back, told apart by comparing the table's counters with the saved ones.
enum class UndoKind { Nothing, Draw, Turnover, Removal, Joker, Shuffle };

// A card that goes back to another place: another location, or another order in its pile.
struct CardMove {
    int card = -1;
    int from = 0;  // its location before the undo
    int to = 0;    // its location in the restored state
    friend bool operator==(const CardMove&, const CardMove&) = default;
};

// What an undo changed. The table already holds the restored state, hint pair included: the hint
// is not searched again.
struct UndoResult {
    UndoKind kind = UndoKind::Nothing;   // Nothing: the history was empty and nothing changed
    std::array<int, 2> dropped{-1, -1};  // selections put down
    // Records that are gone: the joker of the booster, the stock copy of a bandaged joker partner.
    // Their indices lie past the end of the restored list; their sprites go.
    std::vector<int> removedCards;
    std::vector<CardMove> moves;      // in card order
    std::vector<int> turnedFaceDown;  // table cards that lie face down again
    // Cards whose kind or value comes back (locks, twins, moss, bandages, a transformed suit card):
    // they show their restored look.
    std::vector<int> looksChanged;
    // Cards whose waiting bonus comes back, or goes when it landed after the saved state: their
    // label and coin icon follow the restored record.
    std::vector<int> bonusesChanged;
};

// The snapshots of one level, newest last, without a size limit. Set it as the table's change
// listener and it saves one before every table change.
class UndoHistory : public ChangeListener {
  public:
    void beforeChange(const StageState& current) override { snapshots_.push_back(current); }
    // The shuffle cannot be undone, nor anything before it.
    void forgetChanges() override { snapshots_.clear(); }

    bool empty() const { return snapshots_.empty(); }
    size_t size() const { return snapshots_.size(); }

    // Takes back the newest table change: puts its snapshot back on `table` and drops it. With an
    // empty history nothing changes, so the caller must charge nothing either.
    UndoResult backStep(Table& table);

  private:
    std::vector<StageState> snapshots_;
};

// The coins an undo costs when no undo booster is left: 20 at the start of a level, 10 more after
// every press of the undo button made without one (whether the undo went through or not), up to
// 50. Profiles from before version 7 keep the first price.
class UndoPrice {
  public:
    explicit UndoPrice(int profileVersion) : rises_(profileVersion > kLastFixedPriceVersion) {}

    int coins() const { return coins_; }
    // After an undo that took a step back; `hadFreeUndo`: an undo booster paid for it. A press that
    // took nothing back (nothing to take back, too few coins) leaves the price alone.
    void afterPress(bool hadFreeUndo);

  private:
    static constexpr int kLastFixedPriceVersion = 6;
    static constexpr int kFirstPrice = 20;
    static constexpr int kStep = 10;
    static constexpr int kHighestPrice = 50;

    bool rises_;
    int coins_ = kFirstPrice;
};

}  // namespace rules
