// The star chest's pictures: the chest button on the map's status bar with the arrow that calls for
// it when full, and the chest dialog's light, the rays behind each reward and the six reward icons
// (coins, joker, shuffle and the three pre-level boosters).

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

constexpr Color kChestBlue{40, 95, 185};
constexpr Color kChestDark{20, 50, 110};

// A small chest seen from the front: a rounded lid over a box, two gold bands and a lock.
void drawChest(Canvas& canvas, float x, float y, float w, float h) {
    const float lidH = h * 0.4f;
    canvas.fill(roundedRect(x, y + 3, w, h, 6), kShadow);
    canvas.fill(roundedRect(x, y, w, lidH + 4, w * 0.25f), kChestDark);
    canvas.fill(roundedRect(x + 3, y + 3, w - 6, lidH - 2, w * 0.22f), kChestBlue);
    canvas.fill(rect(x, y + lidH, w, h - lidH), kChestDark);
    canvas.fill(rect(x + 3, y + lidH + 3, w - 6, h - lidH - 6), kChestBlue);
    for (float band : {x + w * 0.18f, x + w * 0.72f}) canvas.fill(rect(band, y, w * 0.1f, h), kGold);
    canvas.fill(rect(x, y + lidH - 2, w, 5), kGold);
    canvas.fill(roundedRect(x + w * 0.4f, y + lidH - 6, w * 0.2f, h * 0.3f, 3), kDarkGold);
    canvas.fill(circle({x + w * 0.5f, y + lidH + 2}, w * 0.05f), kInk);
}

// The status bar's chest button: a plate like its neighbours, the chest on the left and the star
// the flying stars aim at on the right; the count sits between them.
Canvas boxButton() {
    constexpr float kW = 190, kH = 58;
    Canvas canvas(kW, kH);
    canvas.fill(roundedRect(0, 2, kW, kH - 2, 28), {0, 0, 0, 70});
    canvas.fill(roundedRect(3, 0, kW - 6, kH - 6, 26), {20, 50, 100, 200});
    canvas.fill(roundedRect(6, 3, kW - 12, kH - 12, 23), {35, 85, 150, 220});
    drawChest(canvas, 8, 4, 52, 44);
    Canvas star = goldStar(40);
    canvas.draw(star, 150, 6);
    return canvas;
}

// Points up at the chest button, gold with a dark edge so it shows on any page.
Canvas tipArrow() {
    Canvas canvas(64, 78);
    const std::vector<Point> arrow = {{32, 2}, {62, 36}, {44, 36}, {44, 76}, {20, 76}, {20, 36}, {2, 36}};
    canvas.fill(polygon(arrow), kDarkGold);
    canvas.fill(polygon({{32, 9}, {54, 33}, {40, 33}, {40, 72}, {24, 72}, {24, 33}, {10, 33}}), kGold);
    return canvas;
}

// A warm light of rings that fade out, behind the full chest button and the open chest.
Canvas glow(int width, int height, Color color) {
    Canvas canvas(width, height);
    constexpr int kRings = 14;
    for (int i = 0; i < kRings; ++i) {
        const float f = 1 - static_cast<float>(i) / kRings;
        canvas.fill(ellipse({width / 2.0f, height / 2.0f}, width / 2.0f * f, height / 2.0f * f),
                    {color.r, color.g, color.b, static_cast<uint8_t>(color.a / kRings)});
    }
    return canvas;
}

// Rays of light turning behind a reward.
Canvas rays() {
    constexpr int kSize = 240;
    Canvas canvas = glow(kSize, kSize, {255, 230, 140, 200});
    const Point o{kSize / 2.0f, kSize / 2.0f};
    constexpr int kCount = 12;
    for (int i = 0; i < kCount; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kCount;
        const float half = 0.11f;
        const float r = kSize / 2.0f;
        canvas.fill(polygon({o,
                             {o.x + r * std::cos(a - half), o.y + r * std::sin(a - half)},
                             {o.x + r * std::cos(a + half), o.y + r * std::sin(a + half)}}),
                    {255, 240, 170, 70});
    }
    return canvas;
}

// A round badge with a symbol: every reward reads at a glance, whatever the language.
Canvas rewardIcon(Color fill, const char* symbol) {
    Canvas canvas(120, 120);
    drawBadge(canvas, {60, 58}, 52, fill, kWhite);
    canvas.fitText(symbol, {60, 58}, 70, 64, {kWhite, {0, 0, 0, 90}, 6});
    return canvas;
}

Canvas coinsIcon() {
    Canvas canvas(120, 120);
    drawCoin(canvas, {42, 72}, 30);
    drawCoin(canvas, {80, 70}, 30);
    drawCoin(canvas, {60, 44}, 32);
    return canvas;
}

Canvas tapsPlate() {
    Canvas canvas(150, 60);
    canvas.fill(roundedRect(0, 3, 150, 57, 28), kShadow);
    canvas.fill(roundedRect(0, 0, 150, 56, 28), {20, 50, 100, 220});
    drawChest(canvas, 14, 10, 40, 36);
    return canvas;
}

}  // namespace

void addChestPictures(Content& content) {
    const Picture kPictures[] = {
        {"scene_level/box_button.png", boxButton},
        {"scene_level/box_tip_arrow.png", tipArrow},
        {"scene_level/box_ready_glow.png",
         [] {
             return glow(300, 140, {255, 220, 90, 255});
         }},
        {"layer_game_treasure_box/light.png",
         [] {
             return glow(480, 480, {255, 225, 120, 230});
         }},
        {"layer_game_treasure_box/rays.png", rays},
        {"layer_game_treasure_box/chest_area.png", [] { return Canvas(260, 220); }},
        {"layer_game_treasure_box/taps_plate.png", tapsPlate},
        {"layer_game_treasure_box/tool_1.png", coinsIcon},
        {"layer_game_treasure_box/tool_2.png",
         [] {
             return rewardIcon({120, 50, 160}, "\u2605");
         }},
        {"layer_game_treasure_box/tool_3.png",
         [] {
             return rewardIcon({40, 120, 200}, "\u21c4");
         }},
        {"layer_game_treasure_box/tool_4.png",
         [] {
             return rewardIcon({60, 160, 70}, "\u21bb");
         }},
        {"layer_game_treasure_box/tool_5.png",
         [] {
             return rewardIcon({230, 130, 30}, "+");
         }},
        {"layer_game_treasure_box/tool_6.png",
         [] {
             return rewardIcon({200, 50, 90}, "\u2605\u2605");
         }},
    };
    content.pictures.insert(content.pictures.end(), std::begin(kPictures), std::end(kPictures));
}

}  // namespace contentgen
