#pragma once
// The card table of one level in play, without the engine: the state, the few rule inputs that live
// beside it (pile slots, the selection, card size and pile places) and every rule that changes it.
// Each rule saves a snapshot first (through the change listener), changes the records, recounts,
// runs the special cards and the hint, and returns what happened (results.h).

#include <vector>

#include "common/base/random.h"
#include "level/deck_builder.h"
#include "level/level_tables.h"
#include "table/rules/boosters.h"
#include "table/rules/geometry.h"
#include "table/rules/results.h"
#include "table/rules/stage_state.h"

namespace rules {

// The level's constants the rules need besides the records.
struct TableLayout {
    Vec2 cardSize{90, 128};  // the card model's content size, its footprint before scaling
    float cardScale = 1;
    PilePositions piles;
    int reserveSlots = 1;  // 2 fills the reserve pile on every draw too
};

// The waste and the reserve: no level has more piles to draw into.
inline constexpr int kMaxReserveSlots = 2;

// Told before a rule changes the table, with the state as it was: the one place undo saves from.
class ChangeListener {
  public:
    virtual ~ChangeListener() = default;
    virtual void beforeChange(const StageState& current) = 0;
    // Told when the table changed in a way no undo may take back (the shuffle): every saved state
    // is void.
    virtual void forgetChanges() {}
};

// The card records of a level's start: table cards from the layout with the dealt codes, then the
// stock (its first code on top), turnovers from the stage row plus the booster, counters set.
StageState initStatus(const level::LevelRows& rows, const level::DealtDeck& deck, bool extraTurnover);
// The card scale the layout's header asks for.
float levelCardScale(const level::LevelRows& rows);
// The piles a draw fills at a level's start: two with the reserve booster and on levels 2 and 3.
int levelReserveSlots(int levelNumber, bool extraReserve);

// What a tap at a point of the table plane lands on (pile tops and the stock by their upright
// rectangle at the pile mark; table cards by their exact footprint).
struct TapTarget {
    enum class Kind { Nothing, TableCard, MossCard, PileTop, Stock, EmptyStock };
    Kind kind = Kind::Nothing;
    int index = -1;
};

// What a tap on a second card does while another card is selected.
struct Pairing {
    enum class Kind {
        Restart,    // no pair: the selection starts again from the tapped card (a king leaves)
        Reselect,   // the selection moves to the tapped card
        Match,      // the two leave as `title`
        Transform,  // a suit card takes its plain card
    };
    Kind kind = Kind::Restart;
    int title = kNoMatch;       // for Match
    bool firstIsPlain = false;  // for Transform: the card selected first is the plain one
};

class Table {
  public:
    // The footprints and the covering relation of the cards on the table are fixed here: table cards
    // never move and no card ever joins the table.
    Table(StageState state, const TableLayout& layout, common::Random& random);

    const StageState& state() const { return state_; }
    const TableLayout& layout() const { return layout_; }
    void setReserveSlots(int slots) { layout_.reserveSlots = slots; }
    // Whether a slot can still be bought: not once the level or the reserve booster opened both.
    bool canAddReserveSlot() const { return layout_.reserveSlots < kMaxReserveSlots; }
    void setPilePositions(const PilePositions& piles) { layout_.piles = piles; }
    void setChangeListener(ChangeListener* listener) { listener_ = listener; }
    // Puts back a saved state (undo). The selection is not part of it and stays.
    void restore(const StageState& saved) { state_ = saved; }

    int firstSelected() const { return firstSelected_; }
    int secondSelected() const { return secondSelected_; }

    // Covering: a card on the table is covered by any card on the table with a greater index whose
    // footprint meets its own.
    bool covers(int upper, int lower) const;
    bool isUncovered(int index) const;
    // The footprint of a card that lay on the table at set-up.
    const Footprint& footprint(int index) const { return footprints_[index]; }
    Vec3 restPosition(int index) const { return rules::restPosition(state_.cards[index], layout_.piles); }
    Vec3 restRotation(int index) const { return rules::restRotation(state_.cards[index]); }

    // Taps. `busy` holds the cards being animated, by index (missing entries are idle).
    TapTarget tapTarget(Vec2 point, const std::vector<bool>& busy) const;
    SelectResult tapCard(int index);
    // What tapping `tapped` would do while `first` is selected (two different cards); nothing changes.
    Pairing pairing(int first, int tapped) const;
    // Puts both selections down; answers the cards that were selected.
    std::array<int, 2> clearSelected();

    // Removals. matching takes the selected pair (or lone king) as `title`; removeSingleCard takes one
    // card off as a mixed-colour match (the fireworks booster).
    RemovalResult matching(int title);
    RemovalResult removeSingleCard(int index);
    // A suit card takes a plain card of its suit; `firstIsPlain` tells which selection is which.
    RemovalResult transform(bool firstIsPlain);

    // Stock, waste and reserve.
    DrawResult drawFromStock();
    TurnoverResult turnOverWaste();
    // One more turnover, bought for coins. It is no table change to undo: a later undo brings back
    // the count of its snapshot.
    void addTurnover() { ++state_.turnoversLeft; }
    // True when a pair lay open as the player drew: the missed-pair warning is due.
    bool missedPairOpen() const { return state_.pairAvailable; }

    // Boosters (boosters.cpp). The shuffle deals new values to every card in play and cannot be
    // undone; like the set-up it leaves the cards face down for the re-deal, whose end turns the
    // uncovered ones (updateCardFlipData) and searches the hint. The joker is undone like a move.
    ShuffleResult shuffle();
    JokerResult addJoker();
    // The fireworks' targets. The caller fires them in order: a pair through two tapCard taps,
    // so that it scores as the player's match, a single card through removeSingleCard.
    FireworkTargets chooseFireworkTargets();

    // Special cards, run after every removal in this order. a and b are the removed cards, -1 none.
    std::vector<CardPair> updateCardLockData(int a, int b);
    std::vector<CardPair> updateCardRiveData();
    std::vector<int> updateMossCardData();
    int updateBandageCardData(int a, int b);
    std::vector<int> updateCardFlipData();

    // Searches the hint pair into tipFirst / tipSecond / pairAvailable.
    void findHint();

    // Points for the cards left in the piles when the table is cleared.
    int pileCashIn() const;
    // The cards left in the piles when the table is cleared, in the rows they leave in: row k holds
    // the k-th card from the top of the stock, of the waste and of the reserve, of each pile that has one.
    std::vector<std::vector<int>> pileRunOffRows() const;
    // Cashes in one card left in a pile: its points join the score. Cards elsewhere are ignored. The
    // level is over, so no undo snapshot is taken.
    void cashInPileCard(int index);

    // Bonuses landing on a card after their flight: the +10 label of a perfect match (on the card
    // matching chose) and the coin bonus of a card turned face up.
    void landExtraScore(int index);
    void landExtraGold(int index);

  private:
    void buildCovering();
    void beforeChange();
    // Location moves that keep the six counters right.
    void moveCard(int index, int location, int order);
    void leavePile(int index);
    void takeCard(int index, int location);
    int pileCard(int location, int order) const;
    Footprint uprightFootprint(int index) const;

    SelectResult selectFirst(int index, SelectResult result);
    SelectResult selectSecond(int index, SelectResult result);
    SelectResult reselect(int index, SelectResult result);
    RemovalResult removeCards(int title, int a, int b);
    void collectBonuses(RemovalResult& result, int a, int b);
    void applyScore(RemovalResult& result);
    void returnJokerPartner(RemovalResult& result, int index);
    void runSpecialCards(RemovalResult& result, int a, int b);
    void afterChange(RemovalResult& result);
    int pickPerfectBonusCard();
    void turnFromStock(int index, int pile);
    bool isHiddenByUnlisted(int index, int scan) const;

    CardPair findHintPair(int startA, int startB);
    CardPair findSuitCardHint(int startA, int startB) const;
    CardPair findPileTopHint(int startA, int startB) const;

    StageState state_;
    TableLayout layout_;
    common::Random* random_;
    ChangeListener* listener_ = nullptr;
    int firstSelected_ = -1;
    int secondSelected_ = -1;

    // Footprints of the table cards at set-up (other records get an empty one), and for each table
    // card the greater-indexed table cards whose footprint meets it (coveredBy_[coverStart_[k] ..
    // coverStart_[k + 1]]).
    std::vector<Footprint> footprints_;
    std::vector<int> coverStart_;
    std::vector<int> coveredBy_;
    // Scratch lists of the hint search and the twin scan, kept to spare allocations.
    std::vector<int> scratchA_;
    std::vector<int> scratchB_;
    std::vector<int> listed_;
};

}  // namespace rules
