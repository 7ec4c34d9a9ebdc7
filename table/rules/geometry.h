#pragma once
// Card footprints in the table plane and where a card rests in 3D, as pure functions of its record.
// A footprint is the model's content size centred on the card, scaled, and turned clockwise on
// screen by the card's rotation; the 3D tilt and the height never matter for covering.

#include "table/rules/card.h"

namespace rules {

struct Vec2 {
    float x = 0;
    float y = 0;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

// An oriented rectangle: centre, the unit directions of its local x and y axes, half extents.
class Footprint {
  public:
    Footprint() = default;
    // Size (w, h) before scaling; rotation in degrees, clockwise on screen with y pointing up.
    Footprint(Vec2 centre, Vec2 size, float scale, float rotationDegrees);

    // Separating axes on the four edge directions; boxes that only touch overlap.
    bool intersects(const Footprint& other) const;
    // Edges included.
    bool contains(Vec2 point) const;

  private:
    // The extent of this rectangle projected on the unit axis `axis`, as half a length.
    float projectedHalfLength(Vec2 axis) const;
    bool separatedAlong(Vec2 axis, const Footprint& other) const;

    Vec2 centre_;
    Vec2 axisX_{1, 0};
    Vec2 axisY_{0, 1};
    float halfWidth_ = 0;
    float halfHeight_ = 0;
};

// The world places of the head-up display's three pile marks.
struct PilePositions {
    Vec2 stock;
    Vec2 waste;
    Vec2 reserve;
};

// Where matched-away cards wait, and the height of a card in flight above every resting card.
inline constexpr Vec3 kMatchedAwayPosition{-300, 640, 900};
inline constexpr float kFlightHeight = 900;

// A card's resting 3D position and rotation by its location.
Vec3 restPosition(const CardRecord& card, const PilePositions& piles);
Vec3 restRotation(const CardRecord& card);
// Kinds that lie face down on the table whatever their faceUp flag says.
bool showsBackOnTable(int kind);

}  // namespace rules
