// The store's item cards (a tall card for each offer of its pages, with a coloured head band where
// the title sits, and a golden one for the special offers: starter pack, first purchase, piggy bank)
// and the icons of the two pre-level boosters no other picture shows: the extra turnover and the
// extra reserve slot.

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

struct CardLook {
    const char* name;
    int width;
    int height;
    Color border;
    Color band;
};

const CardLook kCards[] = {
    {"store/item_card.png", 270, 520, {40, 80, 150}, {120, 170, 230}},
    {"store/item_card_gold.png", 270, 520, {170, 110, 20}, {250, 200, 80}},
    {"store/booster_card.png", 340, 250, {40, 80, 150}, {120, 170, 230}},
};

constexpr float kRadius = 22;
constexpr float kBandHeight = 78;
constexpr Color kCardFill{250, 252, 255, 255};

Canvas itemCard(const CardLook& look) {
    const float w = look.width, h = look.height;
    Canvas canvas(look.width, look.height);
    canvas.fill(roundedRect(0, 0, w, h, kRadius), look.border);
    canvas.fill(roundedRect(6, 6, w - 12, h - 12, kRadius - 6), kCardFill);
    // The head band, its lower corners square so that it reads as part of the card.
    canvas.fill(roundedRect(6, 6, w - 12, kBandHeight, kRadius - 6) |
                    rect(6, kBandHeight / 2, w - 12, kBandHeight / 2),
                look.band);
    return canvas;
}

constexpr Color kIconBlue{50, 110, 200, 255};

// A turning arrow: most of a ring with a head at its end.
Canvas turnoverIcon() {
    Canvas canvas(64, 64);
    const Point centre{32, 32};
    canvas.fill(circle(centre, 26) - circle(centre, 16) - rect(32, 0, 32, 30), kIconBlue);
    canvas.fill(polygon({{36, 2}, {62, 20}, {36, 36}}), kIconBlue);
    return canvas;
}

// An empty card slot with a card half laid in it.
Canvas reserveIcon() {
    Canvas canvas(64, 64);
    canvas.fill(roundedFrame(4, 8, 34, 50, 6, 4), kIconBlue);
    canvas.fill(roundedRect(24, 4, 34, 50, 6), kIconBlue);
    canvas.fill(roundedRect(28, 8, 26, 42, 4), kCardFill);
    return canvas;
}

}  // namespace

void addStorePictures(Content& content) {
    for (const CardLook& look : kCards)
        content.pictures.push_back({look.name, [&look] { return itemCard(look); }});
    content.pictures.push_back({"store/icon_turnover.png", turnoverIcon});
    content.pictures.push_back({"store/icon_reserve.png", reserveIcon});
}

}  // namespace contentgen
