// The pictures of the level's result dialog: the stars it awards, the light behind them, the marks of
// a goal met or missed, the piggy bank, the panels the score sits on and the coin counter's button.

#include <cmath>
#include <iterator>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

constexpr Color kNavy{30, 60, 120};
constexpr Color kPiggyPink{245, 150, 175};
constexpr Color kPiggyDark{200, 90, 120};

Canvas resultStar() {
    return goldStar(120);
}

// The empty place of a star not earned.
Canvas starSlot() {
    Canvas canvas(120, 120);
    canvas.fill(star({60, 64}, 58, 25), {90, 100, 130, 200});
    canvas.fill(star({60, 64}, 50, 21), {160, 170, 195, 220});
    return canvas;
}

// Soft rays turning around a centre, behind the stars.
Canvas lightRays() {
    constexpr int kSize = 420;
    Canvas canvas(kSize, kSize);
    const Point centre{kSize / 2.0f, kSize / 2.0f};
    auto rays = masked(circle(centre, kSize / 2.0f), [centre](float x, float y) {
        const float angle = std::atan2(y - centre.y, x - centre.x);
        return std::fmod(angle + 7 * 3.14159265f, 3.14159265f / 6) < 3.14159265f / 12;
    });
    canvas.fill(rays, {255, 235, 150, 70});
    canvas.fill(circle(centre, 110), {255, 240, 180, 60});
    return canvas;
}

Canvas checkMark() {
    Canvas canvas(56, 56);
    drawBadge(canvas, {28, 28}, 25, {70, 170, 60}, kWhite);
    canvas.fill(stroke({16, 29}, {25, 38}, 7) | stroke({25, 38}, {41, 18}, 7), kWhite);
    return canvas;
}

Canvas crossMark() {
    Canvas canvas(56, 56);
    drawBadge(canvas, {28, 28}, 25, {215, 65, 55}, kWhite);
    canvas.fill(stroke({19, 19}, {37, 37}, 7) | stroke({37, 19}, {19, 37}, 7), kWhite);
    return canvas;
}

// A pink piggy bank seen from the side, with its coin slot on the back.
Canvas piggy() {
    Canvas canvas(130, 104);
    canvas.fill(ellipse({66, 58}, 54, 38), kPiggyDark);
    canvas.fill(ellipse({66, 56}, 50, 34), kPiggyPink);
    canvas.fill(rect(30, 82, 14, 18) | rect(86, 82, 14, 18), kPiggyDark);
    canvas.fill(ellipse({116, 58}, 12, 14), kPiggyDark);
    canvas.fill(ellipse({116, 58}, 9, 11), kPiggyPink);
    canvas.fill(circle({113, 55}, 2.5f) | circle({119, 55}, 2.5f), kPiggyDark);
    canvas.fill(polygon({{86, 26}, {100, 6}, {104, 30}}), kPiggyDark);
    canvas.fill(circle({94, 44}, 5), kInk);
    canvas.fill(roundedRect(50, 22, 30, 7, 3), {120, 40, 70});
    return canvas;
}

// A dark rounded plate the score and the coins are written on.
Canvas plate(int width, int height) {
    Canvas canvas(width, height);
    canvas.fill(roundedRect(0, 0, width, height, height / 2.0f), {20, 40, 90, 200});
    canvas.fill(roundedFrame(0, 0, width, height, height / 2.0f, 3), {120, 160, 220});
    return canvas;
}

// The round window the sad creature of a failed level sits in.
Canvas failedWindow() {
    Canvas canvas(240, 240);
    canvas.fill(circle({120, 120}, 118), kNavy);
    canvas.fill(circle({120, 120}, 110), {120, 170, 225});
    return canvas;
}

Canvas addButton() {
    Canvas canvas(52, 52);
    drawBadge(canvas, {26, 26}, 23, {80, 190, 70}, kWhite);
    canvas.fill(stroke({26, 15}, {26, 37}, 7) | stroke({15, 26}, {37, 26}, 7), kWhite);
    return canvas;
}

}  // namespace

void addResultPictures(Content& content) {
    const Picture kPictures[] = {
        {"layer_win/star.png", resultStar},
        {"layer_win/star_slot.png", starSlot},
        {"layer_win/light.png", lightRays},
        {"layer_win/piggy.png", piggy},
        {"layer_win/score_plate.png", [] { return plate(300, 64); }},
        {"layer_win/coin_plate.png", [] { return plate(190, 52); }},
        {"layer_win/btn_add.png", addButton},
        {"layer_you_failed/mark_yes.png", checkMark},
        {"layer_you_failed/mark_no.png", crossMark},
        {"layer_you_failed/window.png", failedWindow},
        {"layer_you_failed/row_plate.png", [] { return plate(330, 56); }},
    };
    content.pictures.insert(content.pictures.end(), std::begin(kPictures), std::end(kPictures));
}

}  // namespace contentgen
