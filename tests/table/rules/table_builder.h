#pragma once
// Small hand-made tables for the rule tests: cards are placed on a grid far enough apart that they
// only cover each other when a test puts them on the same spot on purpose.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/base/random.h"
#include "table/rules/table.h"

namespace rules::testing {

// Card codes by suit and rank.
inline int spade(int rank) {
    return cards::codeOf(cards::kSpades, rank);
}
inline int heart(int rank) {
    return cards::codeOf(cards::kHearts, rank);
}
inline int club(int rank) {
    return cards::codeOf(cards::kClubs, rank);
}
inline int diamond(int rank) {
    return cards::codeOf(cards::kDiamonds, rank);
}

class TableBuilder {
  public:
    // A face-up table card at grid cell `cell` (200 px apart), or at an exact place.
    TableBuilder& table(int code, int kind = kPlain, int cell = -1) {
        const int at = cell < 0 ? nextCell_++ : cell;
        return tableAt(code, kind, 100 + 200 * (at % 6), 100 + 200 * (at / 6), 0);
    }
    TableBuilder& tableAt(int code, int kind, int x, int y, int rotation, int layer = 1) {
        CardRecord card = tableCard(kind, layer, y, x, rotation, code);
        card[kFieldFaceUp] = 1;
        state_.cards.push_back(card);
        return *this;
    }
    TableBuilder& faceDown() {
        state_.cards.back()[kFieldFaceUp] = 0;
        return *this;
    }
    TableBuilder& withBonus(int extraScore, int extraGold = 0) {
        state_.cards.back()[kFieldExtraScore] = extraScore;
        state_.cards.back()[kFieldExtraGold] = extraGold;
        return *this;
    }
    // Pile cards are stacked in the order they are added: the last one added is on top.
    TableBuilder& stock(int code) { return pile(code, kInStock, 0); }
    TableBuilder& waste(int code) { return pile(code, kOnWaste, 1); }
    TableBuilder& reserve(int code) { return pile(code, kOnReserve, 1); }
    TableBuilder& turnovers(int count) {
        state_.turnoversLeft = count;
        return *this;
    }
    TableBuilder& chain(int comboChain) {
        state_.comboChain = comboChain;
        return *this;
    }
    TableBuilder& reserveSlots(int slots) {
        layout_.reserveSlots = slots;
        return *this;
    }

    StageState state() const {
        StageState built = state_;
        recount(built);
        return built;
    }
    std::unique_ptr<Table> build(common::Random& random) const {
        return std::make_unique<Table>(state(), layout_, random);
    }

  private:
    TableBuilder& pile(int code, int location, int faceUp) {
        int order = 0;
        for (const CardRecord& card : state_.cards) order += card.location() == location;
        CardRecord card = stockCard(code, order);
        card[kFieldLocation] = location;
        card[kFieldFaceUp] = faceUp;
        state_.cards.push_back(card);
        return *this;
    }

    StageState state_;
    TableLayout layout_;
    int nextCell_ = 0;
};

// The counters must always agree with the records.
inline bool countersAgree(const StageState& state) {
    StageState recounted = state;
    recount(recounted);
    return recounted == state;
}

// A table under test, built from a TableBuilder, with a seeded random source.
class TableTest : public ::testing::Test {
  protected:
    Table& build(const TableBuilder& builder) {
        table_ = builder.build(random_);
        return *table_;
    }
    const CardRecord& card(int index) const { return table_->state().cards[index]; }
    const StageState& state() const { return table_->state(); }
    // Taps two cards one after the other; answers what the second tap did.
    SelectResult tapPair(int first, int second) {
        table_->tapCard(first);
        return table_->tapCard(second);
    }

    common::Random random_{7};
    std::unique_ptr<Table> table_;
};

}  // namespace rules::testing

// The rule tests name their cards and build their tables with these, unqualified.
namespace rules {
using testing::club;
using testing::diamond;
using testing::heart;
using testing::spade;
using testing::TableBuilder;
}  // namespace rules
