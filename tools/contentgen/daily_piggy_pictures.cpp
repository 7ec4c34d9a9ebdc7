// The daily bonus and the piggy bank: the seven day cards in their three looks, the tick of a day
// collected, the map's calendar button, the video mark of the doubling, and the piggy bank big (its
// dialogs) and small (the map's button).

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

constexpr Color kPiggyPink{245, 150, 175};
constexpr Color kPiggyDark{200, 90, 120};

struct DayCardLook {
    const char* name;
    Color border;
    Color fill;
    Color band;  // the strip the day is written on
};

const DayCardLook kDayCards[] = {
    {"daily/slot_normal.png", {40, 80, 150}, {225, 238, 252}, {70, 120, 200}},
    {"daily/slot_gray.png", {120, 120, 128}, {210, 210, 214}, {150, 150, 158}},
    {"daily/slot_light.png", {190, 110, 10}, {255, 236, 170}, {240, 150, 30}},
};

constexpr int kDayCardWidth = 104;
constexpr int kDayCardHeight = 150;

Canvas dayCard(const DayCardLook& look) {
    Canvas canvas(kDayCardWidth, kDayCardHeight);
    canvas.fill(roundedRect(0, 4, kDayCardWidth, kDayCardHeight - 4, 16), kShadow);
    canvas.fill(roundedRect(0, 0, kDayCardWidth, kDayCardHeight - 4, 16), look.border);
    canvas.fill(roundedRect(5, 5, kDayCardWidth - 10, kDayCardHeight - 14, 12), look.fill);
    canvas.fill(roundedRect(5, 5, kDayCardWidth - 10, 34, 12) | rect(5, 22, kDayCardWidth - 10, 17),
                look.band);
    return canvas;
}

Canvas tick() {
    Canvas canvas(64, 64);
    drawBadge(canvas, {32, 32}, 29, {70, 170, 60}, kWhite);
    canvas.fill(stroke({18, 33}, {28, 44}, 8) | stroke({28, 44}, {47, 21}, 8), kWhite);
    return canvas;
}

// A film camera: what the doubling costs is a video.
Canvas videoMark() {
    Canvas canvas(48, 36);
    canvas.fill(roundedRect(2, 6, 30, 24, 5), kWhite);
    canvas.fill(polygon({{32, 18}, {46, 8}, {46, 28}}), kWhite);
    canvas.fill(circle({17, 18}, 5), {60, 140, 230});
    return canvas;
}

// The piggy bank facing right, drawn on a square of `size` pixels.
Canvas piggyBank(int size) {
    const float u = size / 100.0f;
    Canvas canvas(size, size);
    canvas.fill(ellipse({50 * u, 58 * u}, 42 * u, 31 * u), kPiggyDark);
    canvas.fill(ellipse({50 * u, 56 * u}, 39 * u, 28 * u), kPiggyPink);
    canvas.fill(rect(24 * u, 78 * u, 11 * u, 15 * u) | rect(64 * u, 78 * u, 11 * u, 15 * u), kPiggyDark);
    canvas.fill(ellipse({88 * u, 58 * u}, 10 * u, 12 * u), kPiggyDark);
    canvas.fill(ellipse({88 * u, 58 * u}, 7 * u, 9 * u), kPiggyPink);
    canvas.fill(circle({86 * u, 55 * u}, 2 * u) | circle({91 * u, 55 * u}, 2 * u), kPiggyDark);
    canvas.fill(polygon({{64 * u, 32 * u}, {75 * u, 14 * u}, {79 * u, 36 * u}}), kPiggyDark);
    canvas.fill(circle({72 * u, 46 * u}, 4 * u), kInk);
    canvas.fill(roundedRect(38 * u, 27 * u, 24 * u, 6 * u, 3 * u), {120, 40, 70});
    drawCoin(canvas, {50 * u, 16 * u}, 12 * u);
    return canvas;
}

}  // namespace

void addDailyPiggyPictures(Content& content) {
    for (const DayCardLook& look : kDayCards)
        content.pictures.push_back({look.name, [&look] { return dayCard(look); }});
    content.pictures.push_back({"daily/tick.png", tick});
    content.pictures.push_back({"daily/video.png", videoMark});
    content.pictures.push_back({"piggy_bank/piggy_bank.png", [] { return piggyBank(260); }});
}

}  // namespace contentgen
