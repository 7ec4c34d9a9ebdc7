// Pictures of the pre-level boosters on the target panel: a slot for each booster with its sign
// (the stock turning over, a second reserve pile, the joker), the shade and tick of a chosen one, and
// the badge that carries the stock.

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

constexpr int kSlotSize = 108;
constexpr Color kSlotRim{150, 95, 30};
constexpr Color kSlotFill{255, 236, 190};

Canvas slot() {
    Canvas canvas(kSlotSize, kSlotSize);
    canvas.fill(roundedRect(3, 5, kSlotSize - 6, kSlotSize - 6, 20), kShadow);
    canvas.fill(roundedRect(2, 2, kSlotSize - 6, kSlotSize - 6, 20), kSlotRim);
    canvas.fill(roundedRect(8, 8, kSlotSize - 18, kSlotSize - 18, 15), kSlotFill);
    return canvas;
}

Canvas chosenShade() {
    Canvas canvas(kSlotSize, kSlotSize);
    canvas.fill(roundedRect(2, 2, kSlotSize - 6, kSlotSize - 6, 20), {20, 40, 20, 130});
    return canvas;
}

// A small card, white with a coloured rim.
void drawCard(Canvas& canvas, float x, float y, float w, float h, Color rim) {
    canvas.fill(roundedRect(x + 2, y + 3, w, h, 8), kShadow);
    canvas.fill(roundedRect(x, y, w, h, 8), rim);
    canvas.fill(roundedRect(x + 4, y + 4, w - 8, h - 8, 5), kWhite);
}

Canvas turnover() {
    Canvas canvas(76, 76);
    drawCard(canvas, 16, 8, 44, 60, {40, 120, 200});
    canvas.fitText("\u21bb", {38, 38}, 34, 34, {{40, 120, 200}});
    return canvas;
}

Canvas reserve() {
    Canvas canvas(76, 76);
    drawCard(canvas, 6, 12, 40, 56, {60, 150, 70});
    drawCard(canvas, 30, 6, 40, 56, {60, 150, 70});
    canvas.fitText("+", {50, 34}, 26, 26, {{60, 150, 70}});
    return canvas;
}

Canvas joker() {
    Canvas canvas(76, 76);
    drawCard(canvas, 8, 10, 40, 56, {120, 50, 160});
    drawCard(canvas, 28, 6, 40, 56, {120, 50, 160});
    canvas.fill(star({48, 34}, 15, 6.5f), kGold);
    return canvas;
}

Canvas check() {
    Canvas canvas(56, 56);
    drawBadge(canvas, {28, 28}, 26, {70, 180, 60}, kWhite);
    canvas.fill(stroke({16, 29}, {25, 38}, 7) | stroke({25, 38}, {41, 19}, 7), kWhite);
    return canvas;
}

Canvas stockBadge() {
    Canvas canvas(40, 40);
    drawBadge(canvas, {20, 20}, 19, {210, 50, 50}, kWhite);
    return canvas;
}

}  // namespace

void addBoosterPictures(Content& content) {
    content.pictures.push_back({"target_booster/slot.png", slot});
    content.pictures.push_back({"target_booster/chosen.png", chosenShade});
    content.pictures.push_back({"target_booster/turnover.png", turnover});
    content.pictures.push_back({"target_booster/reserve.png", reserve});
    content.pictures.push_back({"target_booster/joker.png", joker});
    content.pictures.push_back({"target_booster/check.png", check});
    content.pictures.push_back({"target_booster/stock.png", stockBadge});
}

}  // namespace contentgen
