// Pictures of the offers and the video gifts: the round map buttons with their light, the reward
// icons of the collect panel and the offers, and the digits of the countdowns.

#include <cmath>
#include <string>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

struct IconLook {
    const char* name;
    const char* sign;
    Color fill;
};

// One badge per thing an offer or a gift gives or stands for.
const IconLook kIcons[] = {
    {"offers/icon_joker.png", "\u2605", {130, 60, 175}},     // the joker's star
    {"offers/icon_shuffle.png", "\u21c4", {40, 120, 200}},   // cards changing places
    {"offers/icon_turnover.png", "\u21bb", {60, 160, 70}},   // one more turn of the stock
    {"offers/icon_reserve.png", "+", {230, 130, 30}},        // one more reserve slot
    {"offers/icon_wild.png", "J", {200, 60, 120}},           // a joker in the deck
    {"offers/icon_fireworks.png", "\u2739", {215, 60, 50}},  // a burst
    {"offers/icon_video.png", "\u25b6", {225, 70, 60}},      // a video to play
    {"offers/icon_gift.png", "\u2740", {235, 150, 30}},      // a present
    {"offers/icon_planet.png", "\u25cf", {70, 150, 210}},    // the planet of the planet gift
};

Canvas icon(const IconLook& look) {
    constexpr int kSize = 96;
    Canvas canvas(kSize, kSize);
    canvas.fill(circle({kSize / 2.0f + 2, kSize / 2.0f + 3}, 44), kShadow);
    drawBadge(canvas, {kSize / 2.0f, kSize / 2.0f}, 44, look.fill, kWhite);
    canvas.fitText(look.sign, {kSize / 2.0f, kSize / 2.0f}, 54, 54, {kWhite, {0, 0, 0, 90}, 6});
    return canvas;
}

// Soft rays that turn behind the button the map points out.
Canvas light() {
    constexpr int kSize = 120;
    constexpr float kC = kSize / 2.0f;
    constexpr float kReach = kC - 2;
    Canvas canvas(kSize, kSize);
    constexpr int kRays = 12;
    for (int ray = 0; ray < kRays; ++ray) {
        const float a = ray * 2 * 3.14159265f / kRays;
        const float b = a + 0.16f, c = a - 0.16f;
        canvas.fill(polygon({{kC, kC},
                             {kC + kReach * std::cos(b), kC + kReach * std::sin(b)},
                             {kC + kReach * std::cos(c), kC + kReach * std::sin(c)}}),
                    {255, 240, 160, 110});
    }
    canvas.fill(circle({kC, kC}, 26), {255, 245, 190, 120});
    return canvas;
}

// The dark plate under a map button's countdown.
Canvas timerPlate() {
    Canvas canvas(120, 34);
    canvas.fill(roundedRect(0, 0, 120, 34, 17), {30, 30, 60, 200});
    canvas.fill(roundedFrame(0, 0, 120, 34, 17, 2), {255, 220, 120});
    return canvas;
}

// Countdown digits from "/" to ":": the "/" cell is a small dot between the fields, ":" a colon.
Canvas timeDigits() {
    constexpr int kCellW = 26, kCellH = 36;
    const std::string glyphs = "/0123456789:";
    Canvas canvas(kCellW * static_cast<int>(glyphs.size()), kCellH);
    const TextStyle style{kWhite, {120, 40, 0}, 14};
    const int size = Canvas::fittingSize({"0", "8", "9"}, kCellW - 4, kCellH - 6, style);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Point centre{kCellW * (i + 0.5f), kCellH / 2.0f};
        if (glyphs[i] == '/') {
            canvas.fill(circle({centre.x, centre.y + 9}, 4), kWhite);
        } else {
            canvas.text(std::string(1, glyphs[i]), centre, size, style);
        }
    }
    return canvas;
}

}  // namespace

void addOfferPictures(Content& content) {
    for (const IconLook& look : kIcons)
        content.pictures.push_back({look.name, [&look] { return icon(look); }});
    content.pictures.push_back({"offers/light.png", light});
    content.pictures.push_back({"offers/timer_plate.png", timerPlate});
    content.pictures.push_back({"offers/time_digits.png", timeDigits});
}

}  // namespace contentgen
