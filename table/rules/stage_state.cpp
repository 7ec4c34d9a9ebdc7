/*
 * Keeps one counter per card location in step with the card records and finds pile tops from both.
 * A pile's orders must run without gaps from 0 at the bottom, because the top is looked up as the
 * card whose order is the count minus one.
 */
#include "table/rules/stage_state.h"

namespace rules {

namespace {

// The counters in the order of Location.
constexpr int StageState::*kCounters[kLocationCount] = {
    &StageState::matchedCount, &StageState::tableCount,   &StageState::stockCount,
    &StageState::wasteCount,   &StageState::reserveCount, &StageState::absorbedCount,
};

bool isLocation(int location) {
    return location >= 0 && location < kLocationCount;
}

}  // namespace

int StageState::countAt(int location) const {
    return isLocation(location) ? this->*kCounters[location] : 0;
}

int& StageState::counterAt(int location) {
    return this->*kCounters[location];
}

int StageState::pileTop(int location) const {
    const int top = countAt(location) - 1;
    if (top < 0) return -1;
    for (int i = 0; i < cardCount(); ++i) {
        if (cards[i].location() == location && cards[i].order() == top) return i;
    }
    return -1;
}

bool StageState::isPileTop(int index) const {
    const CardRecord& card = cards[index];
    const int location = card.location();
    return (location == kOnWaste || location == kOnReserve) && card.order() == countAt(location) - 1;
}

void recount(StageState& state) {
    for (int location = 0; location < kLocationCount; ++location) state.counterAt(location) = 0;
    for (const CardRecord& card : state.cards) {
        // A record whose location is none of the six is left out of every counter, so the counters
        // can add up to less than cardCount().
        if (isLocation(card.location())) ++state.counterAt(card.location());
    }
}

}  // namespace rules
