/*
 * Draws small pictures by filling shapes from back to front, each later fill covering part of what
 * lies below. The coin is a badge with a rim and a star added, and measures follow the given
 * radius or canvas size.
 */
#include "tools/contentgen/art.h"

#include <cmath>
#include <numbers>

namespace contentgen {

const char* suitSymbol(int suit) {
    static const char* const kSymbols[] = {"\u2660", "\u2665", "\u2663", "\u2666"};
    // The mask keeps the index within the four symbols, so 5 gives the same one as 1.
    return kSymbols[suit & 3];
}

Color suitColor(int suit) {
    return suit % 2 ? kRed : kInk;
}

Shape star(Point centre, float outerRadius, float innerRadius, int points) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners alternate between the two radii, starting at centre.y minus outerRadius. Five
        // points give ten corners, 36 degrees apart.
        float angle = static_cast<float>(std::numbers::pi * i / points - std::numbers::pi / 2);
        float radius = i % 2 ? innerRadius : outerRadius;
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return polygon(std::move(corners));
}

Canvas goldStar(int size) {
    // Coordinates are laid out on a 120-unit square: at size 60 a unit is half a pixel.
    const float unit = static_cast<float>(size) / 120;
    Canvas canvas(size, size);
    canvas.fill(star({60 * unit, 64 * unit}, 58 * unit, 25 * unit), kDarkGold);
    canvas.fill(star({60 * unit, 64 * unit}, 50 * unit, 21 * unit), kGold);
    canvas.fill(star({60 * unit, 58 * unit}, 24 * unit, 10 * unit), {255, 240, 170});
    return canvas;
}

void drawBadge(Canvas& canvas, Point centre, float radius, Color fill, Color ring) {
    canvas.fill(circle({centre.x + radius * 0.05f, centre.y + radius * 0.08f}, radius), kShadow);
    canvas.fill(circle(centre, radius), ring);
    canvas.fill(circle(centre, radius * 0.86f), fill);
}

void drawCoin(Canvas& canvas, Point centre, float radius) {
    drawBadge(canvas, centre, radius, kGold, kDarkGold);
    canvas.fill(circle(centre, radius * 0.68f) - circle(centre, radius * 0.6f), kDarkGold);
    canvas.fill(star(centre, radius * 0.45f, radius * 0.2f), {255, 235, 140});
}

}  // namespace contentgen
