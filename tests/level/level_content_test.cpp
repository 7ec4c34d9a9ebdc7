// A walk over all 220 shipped levels: the layouts fit the table, the special cards can always be
// freed, the special kinds arrive one at a time on easy levels, and the largest level uses every card
// record the table holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "common/base/cards.h"
#include "common/base/random.h"
#include "level/deck_builder.h"
#include "level/hard_levels.h"
#include "level/level_tables.h"
#include "table/rules/geometry.h"

namespace level {
namespace {

// Face size before scaling: at scale 0.8 a card measures 72 by 102.4.
constexpr float kCardWidth = 90;
constexpr float kCardHeight = 128;
constexpr float kScreenWidth = 1280;
constexpr float kScreenHeight = 720;
constexpr float kPileCentreY = 96;  // the stock, waste and reserve marks
// The exact size of the largest deal, not a cap: the last test fails when the biggest level uses
// fewer records as well as when it uses more.
constexpr int kMostRecords = 104;

using cards::Kind;
using enum cards::Kind;

// One layout record, in the order in which cards() fills the braces. The members are all ints, so
// y and x swapped in one of the two places would still compile and mix up the coordinates.
struct TableCard {
    int kind, rank, layer, y, x, rotation, suit;
};

class LevelContent : public ::testing::Test {
  protected:
    // Runs once for the suite; the path is relative, so the tests must start in the directory that
    // holds res. A failed load is only noted here, and SetUp then fails each test with the
    // loader's message before its body can walk unloaded rows.
    static void SetUpTestSuite() {
        loaded_ = LevelTables::instance().loadFromFile("res/levels/levels.json", &error_);
    }
    void SetUp() override { ASSERT_TRUE(loaded_) << error_; }

    static const LevelRows& rows(int level) { return LevelTables::instance().rows(level); }
    // Record 0 of a layout is a header that carries the scale code, not a card.
    static float scale(int level) {
        return cardScaleFromCode(layoutField(rows(level).layout, 0, kHeaderScaleCode));
    }

    // Reading starts at record 1 to skip the header, so index i of the result is record i + 1.
    // Table order must be kept: covered() and the layer test take the later of two cards to be the
    // one on top.
    static std::vector<TableCard> cards(int level) {
        const LayoutRow& layout = rows(level).layout;
        std::vector<TableCard> result;
        for (int record = 1; record <= tableCardCount(layout); ++record) {
            auto field = [&](int f) { return layoutField(layout, record, f); };
            result.push_back({field(kFieldKind), field(kFieldRank), field(kFieldLayer), field(kFieldY),
                              field(kFieldX), field(kFieldRotation), field(kFieldSuit)});
        }
        return result;
    }

    static rules::Footprint footprint(const TableCard& card, float cardScale) {
        return rules::Footprint({static_cast<float>(card.x), static_cast<float>(card.y)},
                                {kCardWidth, kCardHeight}, cardScale, static_cast<float>(card.rotation));
    }

    // covered[i]: a later card lies on card i.
    static std::vector<bool> covered(const std::vector<TableCard>& table, float cardScale) {
        std::vector<bool> result(table.size(), false);
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Only later cards are tried, and the search ends at the first one found on top. The
            // last card has no later one, so it stays uncovered.
            for (std::size_t j = i + 1; j < table.size() && !result[i]; ++j) {
                result[i] = footprint(table[i], cardScale).intersects(footprint(table[j], cardScale));
            }
        }
        return result;
    }

    static inline bool loaded_ = false;
    static inline std::string error_;
};

TEST_F(LevelContent, EveryCardLiesOnTheScreenAboveThePiles) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const float s = scale(level);
        // Upper edge of an unturned pile card at the level's scale: 96 + 128 * 0.8 / 2 = 147.2 at
        // scale 0.8. Y grows upwards, so table cards need larger values.
        const float pileTop = kPileCentreY + kCardHeight * s / 2;
        for (const TableCard& card : cards(level)) {
            const double turn = card.rotation * std::numbers::pi / 180;
            // Half the width of the upright box around the turned card. At scale 0.8 the half
            // sides are 36 and 51.2; a turn of 90 degrees swaps them, giving halfX 51.2 and halfY
            // 36. The absolute values keep negative turns from shrinking the box.
            const double halfX = std::abs(kCardWidth * s / 2 * std::cos(turn)) +
                                 std::abs(kCardHeight * s / 2 * std::sin(turn));
            const double halfY = std::abs(kCardWidth * s / 2 * std::sin(turn)) +
                                 std::abs(kCardHeight * s / 2 * std::cos(turn));
            SCOPED_TRACE("level " + std::to_string(level) + ", card at " + std::to_string(card.x) + ", " +
                         std::to_string(card.y));
            EXPECT_GE(card.x - halfX, 0);
            EXPECT_LE(card.x + halfX, kScreenWidth);
            // Strict, unlike the screen limits: a card may touch the screen's edge but not the top
            // of the piles.
            EXPECT_GT(card.y - halfY, pileTop);
            EXPECT_LE(card.y + halfY, kScreenHeight);
        }
    }
}

// A card lying on another is drawn higher, so what the player sees on top is what covers.
TEST_F(LevelContent, ACardLyingOnAnotherIsOnAHigherLayer) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::vector<TableCard> table = cards(level);
        for (std::size_t i = 0; i < table.size(); ++i) {
            for (std::size_t j = i + 1; j < table.size(); ++j) {
                if (!footprint(table[i], scale(level)).intersects(footprint(table[j], scale(level))))
                    continue;
                // Equal layers fail too. Cards that do not touch were skipped above and may have
                // layers in any order.
                EXPECT_GT(table[j].layer, table[i].layer)
                    << "level " << level << ", cards " << i << " and " << j;
            }
        }
    }
}

// Nothing can lie on a key or a moss root: a lock or a moss-covered card over the card that frees it
// would stay shut for good. Pairs come whole, and suit cards find their suit in the deck.
TEST_F(LevelContent, EverySpecialCardCanBeFreed) {
    // Translates a suit card's kind into the index of its generator flag. at() throws on a missing
    // kind, so a kind added to the range test below needs an entry here.
    const std::map<int, int> genSuitOfSuitCard = {{kSpadeCard, kGenSpades},
                                                  {kHeartCard, kGenHearts},
                                                  {kClubCard, kGenClubs},
                                                  {kDiamondCard, kGenDiamonds}};
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<TableCard> table = cards(level);
        const std::vector<bool> under = covered(table, scale(level));
        std::map<int, int> count;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const TableCard& card = table[i];
            ++count[card.kind];
            if (card.kind == kKey || card.kind == kRedKey || card.kind == kMossRoot) {
                EXPECT_FALSE(under[i]) << "card " << i << " of kind " << card.kind << " lies under another";
            }
            if (card.kind >= kSpadeCard && card.kind <= kDiamondCard) {
                EXPECT_EQ(rows(level).gen[genSuitOfSuitCard.at(card.kind)], 1) << "suit card " << i;
            }
            if (card.kind != kPlain) {
                // One sum checks both fields: the loader refuses negative ranks and suits, so it
                // is zero only when both are.
                EXPECT_EQ(card.rank + card.suit, 0) << "constraint on special card " << i;
            }
        }
        // Spare keys are fine, spare locks are not: two keys and one lock pass, one key and two
        // locks fail. A kind the level lacks counts as 0.
        EXPECT_LE(count[kLock], count[kKey]);
        EXPECT_LE(count[kRedLock], count[kRedKey]);
        EXPECT_EQ(count[kHiddenTwin], count[kTwinCover]);
        if (count[kMossCovered] > 0) {
            EXPECT_GT(count[kMossRoot], 0);
        }
    }
}

// The mechanics as the player meets them: the kinds that come together count as one.
int mechanicOf(int kind) {
    switch (kind) {
        case kKey:
        case kLock:
            return kLock;
        case kRedKey:
        case kRedLock:
            return kRedLock;
        case kHiddenTwin:
        case kTwinCover:
            return kHiddenTwin;
        case kMossRoot:
        case kMossCovered:
            return kMossCovered;
        default:
            return kind;
    }
}

TEST_F(LevelContent, SpecialKindsArriveOneAtATimeOnEasyLevels) {
    std::map<int, int> firstLevel;  // mechanic -> the level it is first met on
    for (int level = 1; level <= kLevelCount; ++level) {
        int newMechanics = 0;
        for (const TableCard& card : cards(level)) {
            if (card.kind == kPlain || firstLevel.contains(mechanicOf(card.kind))) continue;
            // Entered at once, so a key and its lock on the same level, or a second card of the
            // kind, add one mechanic and not two.
            firstLevel[mechanicOf(card.kind)] = level;
            ++newMechanics;
        }
        EXPECT_LE(newMechanics, 1) << "level " << level;
    }
    for (const auto& [mechanic, level] : firstLevel) {
        EXPECT_FALSE(isHardLevel(level)) << "kind " << mechanic << " first met on hard level " << level;
    }
    // These must be values that mechanicOf returns: kKey, for example, is entered as kLock and
    // would never be found.
    for (int kind : {kLock, kRedLock, kHiddenTwin, kBandaged, kMossCovered, kSpadeCard, kHeartCard, kClubCard,
                     kDiamondCard}) {
        EXPECT_TRUE(firstLevel.contains(kind)) << "kind " << kind << " never met";
    }
}

TEST_F(LevelContent, TheLargestLevelFillsEveryCardRecord) {
    std::size_t most = 0;
    for (int level = 1; level <= kLevelCount; ++level) {
        // Seeding with the level number makes each run deal the same cards.
        common::Random random(level);
        const DealtDeck dealt = buildDeck(level, rows(level), false, {}, random);
        // tableCodes has an entry for each table card, even one without a value, so the sum counts
        // records and not just dealt codes.
        most = std::max(most, dealt.tableCodes.size() + dealt.stock.size());
    }
    EXPECT_EQ(most, static_cast<std::size_t>(kMostRecords));
}

}  // namespace
}  // namespace level
