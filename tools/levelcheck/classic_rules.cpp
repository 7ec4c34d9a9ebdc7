#include "tools/levelcheck/classic_rules.h"

namespace levelcheck {
namespace {

constexpr int rowStart(int row) {
    return row * (row + 1) / 2;
}

constexpr uint32_t rowBits(uint32_t pyramid, int row) {
    return (pyramid >> rowStart(row)) & ((1u << (row + 1)) - 1);
}

// The highest stock number below `from` still in play, or -1.
int lastInPlayBelow(uint32_t inPlay, int from) {
    const uint32_t below = inPlay & ((1u << from) - 1);
    return below != 0 ? 31 - std::countl_zero(below) : -1;
}

uint8_t firstInPlayFrom(uint32_t inPlay, int from) {
    const uint32_t rest = from < kStockCards ? inPlay >> from : 0;
    return static_cast<uint8_t>(rest != 0 ? from + std::countr_zero(rest) : kStockCards);
}

constexpr std::array<uint32_t, kPyramidCards> buildUnpairable() {
    // Cards covering i, directly or through others, built from the bottom row up.
    std::array<uint32_t, kPyramidCards> covering{};
    for (int row = kPyramidRows - 2; row >= 0; --row) {
        for (int i = rowStart(row); i < rowStart(row + 1); ++i) {
            const int left = i + row + 1;
            const int right = left + 1;
            covering[i] = (1u << left) | (1u << right) | covering[left] | covering[right];
        }
    }
    std::array<uint32_t, kPyramidCards> unpairable = covering;
    for (int i = 0; i < kPyramidCards; ++i) {
        for (int j = 0; j < kPyramidCards; ++j) {
            if (covering[j] & (1u << i)) unpairable[i] |= 1u << j;
        }
    }
    return unpairable;
}

constexpr int kNextShift = kPyramidCards + kStockCards;
constexpr int kRecyclesShift = kNextShift + 5;

}  // namespace

const std::array<uint32_t, kPyramidCards> ClassicRules::unpairable_ = buildUnpairable();

uint64_t ClassicState::key() const {
    return uint64_t{pyramid} | uint64_t{inPlay} << kPyramidCards | uint64_t{next} << kNextShift |
           uint64_t{recycles} << kRecyclesShift;
}

ClassicState ClassicState::fromKey(uint64_t key) {
    ClassicState state;
    state.pyramid = static_cast<uint32_t>(key & ((1u << kPyramidCards) - 1));
    state.inPlay = static_cast<uint32_t>((key >> kPyramidCards) & ((1u << kStockCards) - 1));
    state.next = static_cast<uint8_t>((key >> kNextShift) & 31);
    state.recycles = static_cast<uint8_t>(key >> kRecyclesShift);
    return state;
}

ClassicRules::ClassicRules(const ClassicDeck& deck) : deck_(deck) {
    for (int i = 0; i < kPyramidCards; ++i) pyramidOfRank_[pyramidRank(i)] |= 1u << i;
    for (int j = 0; j < kStockCards; ++j) stockOfRank_[stockRank(j)] |= 1u << j;
}

ClassicState ClassicRules::start() const {
    return ClassicState{(1u << kPyramidCards) - 1, (1u << kStockCards) - 1, 0, 0};
}

uint32_t ClassicRules::uncovered(uint32_t pyramid) {
    uint32_t open = rowBits(pyramid, kPyramidRows - 1) << rowStart(kPyramidRows - 1);
    for (int row = 0; row < kPyramidRows - 1; ++row) {
        const uint32_t below = rowBits(pyramid, row + 1);
        open |= (rowBits(pyramid, row) & ~(below | below >> 1)) << rowStart(row);
    }
    return open;
}

int ClassicRules::wasteTop(const ClassicState& state) {
    return lastInPlayBelow(state.inPlay, state.next);
}

ClassicState ClassicRules::removed(ClassicState state, uint32_t pyramidCards, uint32_t stockCards) {
    state.pyramid &= ~pyramidCards;
    state.inPlay &= ~stockCards;
    state.next = firstInPlayFrom(state.inPlay, state.next);
    return state;
}

ClassicState ClassicRules::drawn(ClassicState state) {
    state.next = firstInPlayFrom(state.inPlay, state.next + 1);
    return state;
}

ClassicState ClassicRules::recycled(ClassicState state) {
    state.next = firstInPlayFrom(state.inPlay, 0);
    ++state.recycles;
    return state;
}

}  // namespace levelcheck
