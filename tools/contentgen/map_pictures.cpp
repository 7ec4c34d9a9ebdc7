// The pictures of the level map: the round level buttons (a calm blue one and a fiery one for the
// hard levels), the padlock of a level still closed, the small stars a button wears, the page points
// and the plates of the status bar and the target panel.

#include <iterator>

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
    };
    content.pictures.insert(content.pictures.end(), std::begin(kPictures), std::end(kPictures));
}

}  // namespace contentgen
