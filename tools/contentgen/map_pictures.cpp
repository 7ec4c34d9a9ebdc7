// The pictures of the level map: the round level buttons (a calm blue one and a fiery one for the
// hard levels), the padlock of a level still closed, the small stars a button wears, the page points,
// the plates of the status bar and the target panel, and the round buttons of the meta game (rating,
// starter pack, free gift, daily bonus, ranking list, piggy bank) with the light that turns behind one.

#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

constexpr float kButtonSize = 110;

// A round shell with a darker rim and a light on its upper half, so it reads as a pressable stone.
Canvas levelButton(Color rim, Color face, Color light) {
    Canvas canvas(kButtonSize, kButtonSize);
    const Point centre{kButtonSize / 2, kButtonSize / 2};
    canvas.fill(circle({centre.x, centre.y + 4}, 52), kShadow);
    canvas.fill(circle(centre, 50), rim);
    canvas.fill(circle(centre, 43), face);
    canvas.fill(roundedRect(24, 16, 62, 26, 13), light);
    return canvas;
}

Canvas padlock() {
    Canvas canvas(56, 64);
    // The shackle: the rounded frame without its inside.
    canvas.fill(
        masked(roundedRect(12, 4, 32, 40, 16), [](float x, float y) { return x < 19 || x > 37 || y < 11; }),
        {90, 80, 70});
    canvas.fill(roundedRect(4, 26, 48, 36, 8), {120, 105, 90});
    canvas.fill(roundedRect(8, 29, 40, 30, 6), {215, 185, 110});
    canvas.fill(circle({28, 41}, 5) | roundedRect(25, 41, 6, 11, 3), {90, 70, 40});
    return canvas;
}

Canvas smallStar() {
    return goldStar(40);
}

Canvas pagePoint(Color fill) {
    Canvas canvas(28, 28);
    canvas.fill(circle({14, 15}, 12), kShadow);
    canvas.fill(circle({14, 14}, 11), fill);
    return canvas;
}

Canvas statusPlate(float width) {
    Canvas canvas(width, 56);
    canvas.fill(roundedRect(0, 2, width, 54, 27), {0, 0, 0, 70});
    canvas.fill(roundedRect(3, 0, width - 6, 50, 25), {20, 50, 100, 200});
    canvas.fill(roundedRect(6, 3, width - 12, 44, 22), {35, 85, 150, 220});
    return canvas;
}

// The hard levels' panel: the medium panel's shape in warm reds, so the warning shows at a glance.
Canvas hardPanel() {
    constexpr float kW = 640, kH = 440;
    Canvas canvas(kW, kH);
    canvas.fill(roundedRect(0, 6, kW, kH - 6, 40), kShadow);
    canvas.fill(roundedRect(0, 0, kW, kH - 6, 40), {150, 30, 40});
    canvas.fill(roundedRect(12, 12, kW - 24, kH - 30, 30), {255, 236, 228});
    return canvas;
}

// Every meta-game button is a coin-like disc of its own colour with its motif on it, so the row
// reads as one family and each button by its picture alone, in every language.
constexpr float kMetaButtonSize = 92;
constexpr Point kMetaCentre{kMetaButtonSize / 2, kMetaButtonSize / 2 - 2};

Canvas metaButton(Color face, Color ring) {
    Canvas canvas(kMetaButtonSize, kMetaButtonSize);
    drawBadge(canvas, kMetaCentre, 42, face, ring);
    canvas.fill(ellipse({kMetaCentre.x, kMetaCentre.y - 22}, 24, 10), {255, 255, 255, 60});
    return canvas;
}

Canvas ratingButton() {
    Canvas canvas = metaButton({150, 70, 200}, {90, 30, 130});
    canvas.fill(star({kMetaCentre.x, kMetaCentre.y + 3}, 30, 13), kDarkGold);
    canvas.fill(star({kMetaCentre.x, kMetaCentre.y + 2}, 26, 11), kGold);
    return canvas;
}

// A present: a box with a lid and a ribbon crossing both.
void drawPresent(Canvas& canvas, Color box, Color ribbon) {
    const float x = kMetaCentre.x, y = kMetaCentre.y;
    canvas.fill(circle({x - 9, y - 20}, 8) | circle({x + 9, y - 20}, 8), ribbon);
    canvas.fill(roundedRect(x - 24, y - 2, 48, 30, 4), box);
    canvas.fill(roundedRect(x - 28, y - 14, 56, 14, 4), box);
    canvas.fill(rect(x - 28, y - 2, 56, 3), {0, 0, 0, 50});
    canvas.fill(rect(x - 5, y - 14, 10, 42), ribbon);
}

Canvas starterPackButton() {
    Canvas canvas = metaButton({240, 130, 40}, {170, 70, 10});
    drawPresent(canvas, {220, 40, 50}, kGold);
    return canvas;
}

// The free gift comes from watching a video: a present with a play sign on it.
Canvas giftButton() {
    Canvas canvas = metaButton({60, 170, 90}, {20, 110, 50});
    drawPresent(canvas, {130, 70, 200}, {255, 230, 120});
    canvas.fill(polygon({{kMetaCentre.x - 4, kMetaCentre.y + 5},
                         {kMetaCentre.x - 4, kMetaCentre.y + 21},
                         {kMetaCentre.x + 9, kMetaCentre.y + 13}}),
                kWhite);
    return canvas;
}

// The dark plate under an offer's countdown, so the time reads on any button.
Canvas countdownPlate() {
    Canvas canvas(92, 24);
    canvas.fill(roundedRect(0, 0, 92, 24, 12), {70, 25, 5, 210});
    return canvas;
}

// A calendar sheet with its rings and a coin: come back every day.
Canvas dailyButton() {
    Canvas canvas = metaButton({40, 150, 220}, {20, 80, 150});
    const float x = kMetaCentre.x, y = kMetaCentre.y;
    canvas.fill(roundedRect(x - 25, y - 20, 50, 46, 6), kWhite);
    canvas.fill(roundedRect(x - 25, y - 20, 50, 14, 6) | rect(x - 25, y - 12, 50, 6), kRed);
    for (float ringX : {x - 13, x + 13}) canvas.fill(roundedRect(ringX - 3, y - 27, 6, 14, 3), {80, 80, 90});
    drawCoin(canvas, {x, y + 10}, 12);
    return canvas;
}

// A cup on a stand: the players' ranking.
Canvas rankingButton() {
    Canvas canvas = metaButton({30, 160, 160}, {10, 100, 100});
    const float x = kMetaCentre.x, y = kMetaCentre.y;
    const Shape handles = (circle({x - 20, y - 10}, 9) - circle({x - 20, y - 10}, 5)) |
                          (circle({x + 20, y - 10}, 9) - circle({x + 20, y - 10}, 5));
    canvas.fill(handles, kDarkGold);
    const std::vector<Point> cup = {{x - 20, y - 22}, {x + 20, y - 22}, {x + 14, y},
                                    {x + 5, y + 8},   {x - 5, y + 8},   {x - 14, y}};
    canvas.fill(polygon(cup), kGold);
    canvas.fill(rect(x - 4, y + 6, 8, 10), kDarkGold);
    canvas.fill(roundedRect(x - 15, y + 15, 30, 9, 3), kDarkGold);
    canvas.fill(star({x, y - 10}, 8, 3.5f), {255, 245, 190});
    return canvas;
}

// A pink pig with a coin slot, under a plate that carries the coins saved; the button's "gold" and
// "tx_gold_num" sit on the plate.
constexpr float kPiggyW = 130, kPiggyH = 170;

Canvas piggyBankButton() {
    Canvas canvas(kPiggyW, kPiggyH);
    const Color pink{245, 150, 175}, darkPink{200, 90, 120};
    const float x = kPiggyW / 2, y = 112;
    canvas.fill(ellipse({x, y + 6}, 50, 42), kShadow);
    for (float legX : {x - 28, x - 10, x + 10, x + 28})
        canvas.fill(roundedRect(legX - 7, y + 22, 14, 20, 5), darkPink);
    canvas.fill(polygon({{x - 30, y - 30}, {x - 12, y - 44}, {x - 8, y - 24}}) |
                    polygon({{x + 30, y - 30}, {x + 12, y - 44}, {x + 8, y - 24}}),
                darkPink);
    canvas.fill(ellipse({x, y}, 48, 38), pink);
    canvas.fill(ellipse({x - 8, y - 16}, 22, 10), {255, 210, 220});
    canvas.fill(ellipse({x + 36, y + 4}, 13, 11), darkPink);
    canvas.fill(circle({x + 33, y + 4}, 2.5f) | circle({x + 40, y + 4}, 2.5f), {120, 40, 60});
    canvas.fill(circle({x + 16, y - 8}, 4), kInk);
    canvas.fill(roundedRect(x - 14, y - 36, 28, 6, 3), {120, 40, 60});
    // The plate for the saved coins.
    canvas.fill(roundedRect(4, 4, kPiggyW - 8, 36, 18), {0, 0, 0, 80});
    canvas.fill(roundedRect(6, 2, kPiggyW - 12, 32, 16), {60, 30, 90, 220});
    return canvas;
}

constexpr float kRays = 12;
// The share of each ray's turn that it lights.
constexpr float kRayWidth = 0.42f;

bool onRay(Point centre, float x, float y) {
    const float turn = std::atan2(y - centre.y, x - centre.x) / (2 * std::numbers::pi_v<float>);
    const float rays = kRays * turn;
    return rays - std::floor(rays) < kRayWidth;
}

// Soft rays of light around a centre, fading outwards, to be turned slowly behind a button.
Canvas rotatingLight(float size) {
    Canvas canvas(size, size);
    const Point centre{size / 2, size / 2};
    for (int ring = 0; ring < 4; ++ring) {
        const float radius = size / 2 - ring * size / 12;
        const uint8_t alpha = static_cast<uint8_t>(40 + ring * 30);
        canvas.fill(
            masked(circle(centre, radius), [centre](float x, float y) { return onRay(centre, x, y); }),
            {255, 240, 170, alpha});
    }
    canvas.fill(circle(centre, size / 4), {255, 245, 200, 90});
    return canvas;
}

}  // namespace

void addMapPictures(Content& content) {
    const Picture kPictures[] = {
        {"scene_level/level_button.png",
         [] {
             return levelButton({30, 90, 160}, {70, 160, 230}, {255, 255, 255, 70});
         }},
        {"scene_level/level_button_hard.png",
         [] {
             return levelButton({150, 30, 40}, {235, 80, 60}, {255, 220, 160, 90});
         }},
        {"scene_level/lock.png", padlock},
        {"scene_level/star_small.png", smallStar},
        {"scene_level/page_point.png",
         [] {
             return pagePoint({200, 215, 235, 200});
         }},
        {"scene_level/page_current.png", [] { return pagePoint(kGold); }},
        {"scene_level/status_plate.png", [] { return statusPlate(220); }},
        {"scene_level/panel_hard.png", hardPanel},
        {"scene_level/btn_good.png", ratingButton},
        {"scene_level/btn_starter_pack.png", starterPackButton},
        {"scene_level/countdown_plate.png", countdownPlate},
        {"scene_level/btn_gift.png", giftButton},
        {"scene_level/btn_daily.png", dailyButton},
        {"scene_level/btn_ranking_list.png", rankingButton},
        {"scene_level/btn_piggy_bank.png", piggyBankButton},
        {"scene_level/rotate_light.png", [] { return rotatingLight(170); }},
        // The free gift's light swells to 1.8 times on the gift's own timeline.
        {"scene_level/rotate_light_small.png", [] { return rotatingLight(100); }},
    };
    content.pictures.insert(content.pictures.end(), std::begin(kPictures), std::end(kPictures));
}

}  // namespace contentgen
