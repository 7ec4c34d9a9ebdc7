/*
 * Builds the bit masks the rules are looked up in: once for all deals, the pyramid cards that can
 * never pair with each other, and per deck, the cards of each rank.
 */
#include "tools/levelcheck/classic_rules.h"

namespace levelcheck {
namespace {

constexpr int rowStart(int row) {
    return row * (row + 1) / 2;
}

constexpr std::array<uint32_t, kPyramidCards> buildUnpairable() {
    // Cards covering i, directly or through others, built from the bottom row up.
    std::array<uint32_t, kPyramidCards> covering{};
    // The bottom row keeps empty masks; going upwards, both covering cards' masks are complete
    // before they are merged.
    for (int row = kPyramidRows - 2; row >= 0; --row) {
        for (int i = rowStart(row); i < rowStart(row + 1); ++i) {
            // Card 4, in row 2, lies under cards 7 and 8.
            const int left = i + row + 1;
            const int right = left + 1;
            covering[i] = (1u << left) | (1u << right) | covering[left] | covering[right];
        }
    }
    std::array<uint32_t, kPyramidCards> unpairable = covering;
    for (int i = 0; i < kPyramidCards; ++i) {
        for (int j = 0; j < kPyramidCards; ++j) {
            // Makes the relation mutual: a card also cannot pair with those it covers.
            if (covering[j] & (1u << i)) unpairable[i] |= 1u << j;
        }
    }
    return unpairable;
}

}  // namespace

const std::array<uint32_t, kPyramidCards> ClassicRules::unpairable_ = buildUnpairable();

ClassicRules::ClassicRules(const ClassicDeck& deck) : deck_(deck) {
    for (int i = 0; i < kPyramidCards; ++i) pyramidOfRank_[pyramidRank(i)] |= 1u << i;
    for (int j = 0; j < kStockCards; ++j) stockOfRank_[stockRank(j)] |= 1u << j;
}

ClassicState ClassicRules::start() const {
    return ClassicState{(1u << kPyramidCards) - 1, (1u << kStockCards) - 1, 0, 0};
}

}  // namespace levelcheck
