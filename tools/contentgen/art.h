#pragma once
// Colours and small motifs that several families of pictures share.

#include "tools/contentgen/canvas.h"

namespace contentgen {

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kInk{30, 30, 40};
inline constexpr Color kRed{205, 30, 40};
inline constexpr Color kGold{245, 195, 45};
inline constexpr Color kDarkGold{165, 115, 15};
inline constexpr Color kShadow{0, 0, 0, 90};

// Suits in card-code order: 0 spade, 1 heart, 2 club, 3 diamond.
const char* suitSymbol(int suit);
Color suitColor(int suit);

// A star with `points` tips; the first tip points up.
Shape star(Point centre, float outerRadius, float innerRadius, int points = 5);
// A gold star on a square canvas of `size` pixels: a dark rim and a light on its upper side.
Canvas goldStar(int size);
// A round badge: a disc with a ring around it, the ground for a symbol.
void drawBadge(Canvas& canvas, Point centre, float radius, Color fill, Color ring);
// A gold coin with a rim and a star stamped in it.
void drawCoin(Canvas& canvas, Point centre, float radius);

}  // namespace contentgen
