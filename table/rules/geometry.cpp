/*
 * Tests turned card rectangles for overlap or for holding a point, and derives a card's resting
 * place and turn from its record. The constructor fixes a rectangle's axes once, and the tests
 * then only project onto those axes. The resting functions keep no state, so the result depends on
 * the record and the pile positions alone.
 */
#include "table/rules/geometry.h"

#include <cmath>
#include <numbers>

namespace rules {

namespace {

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Slack for float rounding, so that rectangles placed edge to edge still count as touching.
constexpr float kTouchEpsilon = 1e-3f;

}  // namespace

// A turn of 90 degrees gives the x axis (0, -1) and the y axis (1, 0). Both axes keep unit length
// and stay at right angles, which the projections rely on.
Footprint::Footprint(Vec2 centre, Vec2 size, float scale, float rotationDegrees)
    : centre_(centre), halfWidth_(size.x * scale / 2), halfHeight_(size.y * scale / 2) {
    const double radians = rotationDegrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    // Clockwise on screen: the local x axis turns towards -y.
    axisX_ = {c, -s};
    axisY_ = {s, c};
}

// At 90 degrees, half extents of 50 and 70 projected on (1, 0) give 50 * 0 + 70 * 1 = 70.
float Footprint::projectedHalfLength(Vec2 axis) const {
    return halfWidth_ * std::fabs(dot(axisX_, axis)) + halfHeight_ * std::fabs(dot(axisY_, axis));
}

// One axis with a gap is enough to prove the rectangles apart.
bool Footprint::separatedAlong(Vec2 axis, const Footprint& other) const {
    const float distance = std::fabs(dot({other.centre_.x - centre_.x, other.centre_.y - centre_.y}, axis));
    return distance > projectedHalfLength(axis) + other.projectedHalfLength(axis) + kTouchEpsilon;
}

// Opposite edges are parallel, so two axes from each rectangle cover all the edge directions.
bool Footprint::intersects(const Footprint& other) const {
    return !separatedAlong(axisX_, other) && !separatedAlong(axisY_, other) &&
           !separatedAlong(other.axisX_, other) && !separatedAlong(other.axisY_, other);
}

bool Footprint::contains(Vec2 point) const {
    const Vec2 offset{point.x - centre_.x, point.y - centre_.y};
    return std::fabs(dot(offset, axisX_)) <= halfWidth_ + kTouchEpsilon &&
           std::fabs(dot(offset, axisY_)) <= halfHeight_ + kTouchEpsilon;
}

bool showsBackOnTable(int kind) {
    switch (kind) {
        case kHiddenTwin:
        case kTwinCover:
        case kLock:
        case kSpadeCard:
        case kHeartCard:
        case kClubCard:
        case kDiamondCard:
        case kRedLock:
            return true;
        default:
            return false;
    }
}

namespace {

// Pile cards lie stacked with a small slant, each a little higher than the one below.
Vec3 pilePlace(Vec2 pile, int order) {
    // Order 10 lies 2 to the right of the mark, 3 below it and 50 up.
    return {pile.x + order * 0.2f, pile.y + order * -0.3f, order * 5.0f};
}

}  // namespace

Vec3 restPosition(const CardRecord& card, const PilePositions& piles) {
    switch (card.location()) {
        case kOnTable:
            return {static_cast<float>(card.x()), static_cast<float>(card.y()), card.order() * 5.0f};
        case kInStock:
            return pilePlace(piles.stock, card.order());
        case kOnWaste:
            return pilePlace(piles.waste, card.order());
        case kOnReserve:
            return pilePlace(piles.reserve, card.order());
        default:
            return kMatchedAwayPosition;
    }
}

Vec3 restRotation(const CardRecord& card) {
    const float rotation = static_cast<float>(card.rotation());
    switch (card.location()) {
        case kOnTable: {
            // A suit card whose flag is 1 still shows its back, so the flag alone cannot decide
            // the angle.
            const bool back = showsBackOnTable(card.kind()) || !card.faceUp();
            return {0, back ? 180.0f : 0.0f, rotation};
        }
        case kInStock:
            return {0, 180, 0};
        case kOnWaste:
        case kOnReserve:
            return {0, 0, 0};
        default:
            return {0, 180, rotation};
    }
}

}  // namespace rules
