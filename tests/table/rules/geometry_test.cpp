/*
 * Checks where cards lie and which of them overlap. The first half builds rotated, scaled
 * rectangles and asks whether two of them meet or whether one holds a point, with touching edges
 * counted as meeting. The second half takes a card record and the pile positions and compares the
 * resting position and rotation computed from them with rows of expected values. No table is
 * built, so each case stands on its own.
 */
#include "table/rules/geometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rules {
namespace {

// Half of this is 45 by 64, the reach from the centre that the numbers in the cases are worked out
// from.
constexpr Vec2 kCard{90, 128};

struct OverlapCase {
    // This becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    Vec2 other;
    float rotation;
    bool overlaps;
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class FootprintOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(FootprintOverlapTest, SeparatingAxes) {
    const OverlapCase& c = GetParam();
    const Footprint base({0, 0}, kCard, 1, 0);
    const Footprint other(c.other, kCard, 1, c.rotation);
    EXPECT_EQ(base.intersects(other), c.overlaps);
    // The question is asked both ways round because the answer must not depend on which card is
    // the turned one.
    EXPECT_EQ(other.intersects(base), c.overlaps);
}

// Two upright cards touch at a distance of 90 sideways, so 90.1 is a miss. A card turned by 45
// degrees reaches (45 + 64) * 0.7071 = 77.07 sideways, so it just touches the base's edge at 45 +
// 77.07. For the corner miss, the centres are 220 * 0.7071 = 155.6 apart along the diagonal, while
// the two cards together reach at most 77.07 + 64 = 141.07.
INSTANTIATE_TEST_SUITE_P(
    Cases, FootprintOverlapTest,
    ::testing::Values(OverlapCase{"SameSpot", {0, 0}, 0, true}, OverlapCase{"TouchingSide", {90, 0}, 0, true},
                      OverlapCase{"TouchingTop", {0, 128}, 0, true},
                      OverlapCase{"TouchingCorner", {90, 128}, 0, true},
                      OverlapCase{"JustApart", {90.1f, 0}, 0, false},
                      // Upright this card would reach x = 45 - 1; turned a quarter it reaches 64 - 1.
                      OverlapCase{"TurnedQuarterReachesFurther", {108, 0}, 90, true},
                      OverlapCase{"UprightAtSameSpotMisses", {108, 0}, 0, false},
                      // Diagonal neighbours whose bounding boxes meet but whose turned shapes do not.
                      OverlapCase{"TurnedCornersMiss", {100, 120}, 45, false},
                      OverlapCase{
                          "TurnedEdgesTouch", {45 + 64 * 0.70710678f + 45 * 0.70710678f, 0}, 45, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FootprintTest, ContainsPointsEdgesIncluded) {
    // At scale 0.5 the half size is 22.5 by 32, so the corner is at (122.5, 132) and x = 123 is
    // already outside.
    const Footprint upright({100, 100}, kCard, 0.5f, 0);
    EXPECT_TRUE(upright.contains({100, 100}));
    EXPECT_TRUE(upright.contains({122.5f, 132}));  // the corner of a half-size card
    EXPECT_FALSE(upright.contains({123, 100}));

    // A quarter turn swaps the reaches to 64 sideways and 45 upwards, so 60 is inside on x and
    // outside on y.
    const Footprint turned({0, 0}, kCard, 1, 90);
    EXPECT_TRUE(turned.contains({60, 0}));
    EXPECT_FALSE(turned.contains({0, 60}));
}

TEST(FootprintTest, TurnsClockwiseOnScreen) {
    // A tall card turned 30 degrees clockwise leans its top to the right.
    const Footprint leaning({0, 0}, {10, 200}, 1, 30);
    // The long axis points along (0.5, 0.866). The point (45, 80) lies about 92 along it, under
    // the half length of 100, and about 1 beside it, under the half width of 5. Its mirror image
    // is some 79 off the axis.
    EXPECT_TRUE(leaning.contains({45, 80}));
    EXPECT_FALSE(leaning.contains({-45, 80}));
}

struct PlaceCase {
    int location;
    int kind;
    int faceUp;
    Vec3 position;
    Vec3 rotation;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << "location " << c.location << ", kind " << c.kind << (c.faceUp ? ", face up" : ", face down");
}

class RestPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(RestPlaceTest, ByLocation) {
    const PlaceCase& c = GetParam();
    const PilePositions piles{{100, 50}, {300, 50}, {500, 50}};
    // The 400 ends up as y and the 600 as x, as the expected position (600, 400) shows. The 3 is
    // the order on the table, which gives height 15, and 25 is the tilt.
    CardRecord card = tableCard(c.kind, 3, 400, 600, 25, 1);
    card[kFieldLocation] = c.location;
    card[kFieldFaceUp] = c.faceUp;
    // Order 10 moves a pile card by (2, -3) from its pile and lifts it to 50, so the stock at
    // (100, 50) gives (102, 47, 50).
    if (c.location != kOnTable) card[kFieldOrder] = 10;
    const Vec3 position = restPosition(card, piles);
    EXPECT_NEAR(position.x, c.position.x, 1e-3);
    EXPECT_NEAR(position.y, c.position.y, 1e-3);
    EXPECT_NEAR(position.z, c.position.z, 1e-3);
    EXPECT_EQ(restRotation(card), c.rotation);
}

// A y rotation of 180 shows the back. Matched cards get it even when marked face up, and they keep
// their tilt of 25, while cards on the three piles lie straight.
INSTANTIATE_TEST_SUITE_P(
    Locations, RestPlaceTest,
    ::testing::Values(PlaceCase{kMatched, kPlain, 1, {-300, 640, 900}, {0, 180, 25}},
                      PlaceCase{kOnTable, kPlain, 1, {600, 400, 15}, {0, 0, 25}},
                      PlaceCase{kOnTable, kPlain, 0, {600, 400, 15}, {0, 180, 25}},
                      PlaceCase{kOnTable, kKey, 1, {600, 400, 15}, {0, 0, 25}},
                      PlaceCase{
                          kOnTable, kHeartCard, 1, {600, 400, 15}, {0, 180, 25}},  // suit mark face down
                      PlaceCase{kOnTable, kRedLock, 0, {600, 400, 15}, {0, 180, 25}},
                      PlaceCase{kInStock, kPlain, 0, {102, 47, 50}, {0, 180, 0}},
                      PlaceCase{kOnWaste, kPlain, 1, {302, 47, 50}, {0, 0, 0}},
                      PlaceCase{kOnReserve, kPlain, 1, {502, 47, 50}, {0, 0, 0}}));

}  // namespace
}  // namespace rules
