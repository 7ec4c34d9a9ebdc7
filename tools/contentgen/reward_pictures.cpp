// Pictures of the reward pop-ups: the life icon beside the coin icon, and the booster packs of the
// store, each a small stack of cards stamped with the booster's sign.

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

Shape heartShape(Point centre, float radius) {
    const float r = radius * 0.52f;
    return circle({centre.x - r, centre.y - r * 0.35f}, r) | circle({centre.x + r, centre.y - r * 0.35f}, r) |
           polygon({{centre.x - 2 * r + 1, centre.y - r * 0.1f},
                    {centre.x + 2 * r - 1, centre.y - r * 0.1f},
                    {centre.x, centre.y + radius}});
}

Canvas heart() {
    Canvas canvas(56, 56);
    canvas.fill(heartShape({28, 26}, 27), {150, 20, 30});
    canvas.fill(heartShape({28, 26}, 23), {230, 50, 60});
    canvas.fill(circle({17, 17}, 5), {255, 255, 255, 120});
    return canvas;
}

struct PackLook {
    const char* name;
    const char* sign;
    Color color;
};

const PackLook kPacks[] = {
    {"images/pack_jokers.png", "\u2605", {120, 50, 160}},      // the joker's star
    {"images/pack_reshuffles.png", "\u21c4", {40, 120, 200}},  // cards changing places
    {"images/pack_undo.png", "\u21ba", {230, 130, 30}},        // a step back
};

// Three cards fanned to the right, the front one carrying the sign.
Canvas pack(const PackLook& look) {
    constexpr float kCardW = 120, kCardH = 168, kStep = 34;
    Canvas canvas(kCardW + 2 * kStep + 8, kCardH + 2 * 14 + 8);
    for (int card = 0; card < 3; ++card) {
        const float x = 4 + card * kStep, y = 4 + (2 - card) * 14;
        canvas.fill(roundedRect(x + 3, y + 5, kCardW, kCardH, 14), kShadow);
        canvas.fill(roundedRect(x, y, kCardW, kCardH, 14), look.color);
        canvas.fill(roundedRect(x + 6, y + 6, kCardW - 12, kCardH - 12, 9), kWhite);
        if (card == 2)
            canvas.fitText(look.sign, {x + kCardW / 2, y + kCardH / 2}, kCardW - 30, kCardH - 50,
                           {look.color, kWhite, 6});
    }
    return canvas;
}

}  // namespace

void addRewardPictures(Content& content) {
    content.pictures.push_back({"images/heart.png", heart});
    for (const PackLook& look : kPacks)
        content.pictures.push_back({look.name, [&look] { return pack(look); }});
}

}  // namespace contentgen
