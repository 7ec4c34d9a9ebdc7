// Plain buttons and panels for the dialog scenes: a small fixed set (listed in docs/content.md) that
// every dialog shares, so the scenes look alike.

#include <string>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

// `name` is both the picture's path under the output folder and the key it is listed by; `edge` is
// painted first and `face` over it.
struct ButtonLook {
    const char* name;
    Color face;
    Color edge;
};

const ButtonLook kButtons[] = {
    {"ui/button_green.png", {80, 190, 70}, {40, 120, 35}},
    {"ui/button_blue.png", {60, 140, 230}, {30, 80, 160}},
    {"ui/button_orange.png", {250, 160, 40}, {180, 95, 15}},
    {"ui/button_red.png", {225, 70, 60}, {150, 30, 25}},
    {"ui/button_gray.png", {170, 170, 175}, {110, 110, 115}},
};

struct PanelLook {
    const char* name;
    int width;
    int height;
    Color border;
    Color fill;
};

const PanelLook kPanels[] = {
    {"ui/panel_large.png", 860, 580, {40, 80, 150}, {235, 242, 250}},
    {"ui/panel_medium.png", 640, 440, {40, 80, 150}, {235, 242, 250}},
    {"ui/panel_small.png", 480, 300, {40, 80, 150}, {235, 242, 250}},
    {"ui/panel_item.png", 680, 120, {150, 175, 210}, {250, 252, 255}},
    {"ui/panel_title.png", 440, 86, {150, 60, 20}, {240, 130, 50}},
};

// A pill with a darker lower edge and a light top, so it reads as pressable.
Canvas button(const ButtonLook& look) {
    constexpr float kW = 240, kH = 84;
    Canvas canvas(kW, kH);
    canvas.fill(roundedRect(0, 6, kW, kH - 6, 36), kShadow);
    // The shadow starts 6 pixels lower and shows below the pill. The edge ends at y = 78 and the
    // face at 4 + 66 = 70, so 8 pixels of edge stay visible below against 4 above.
    canvas.fill(roundedRect(0, 0, kW, kH - 6, 36), look.edge);
    canvas.fill(roundedRect(5, 4, kW - 10, kH - 18, 31), look.face);
    canvas.fill(roundedRect(20, 9, kW - 40, 18, 9), {255, 255, 255, 70});
    return canvas;
}

Canvas closeButton() {
    Canvas canvas(72, 72);
    drawBadge(canvas, {36, 35}, 32, {225, 70, 60}, kWhite);
    // Both strokes cross at (36, 35), the badge's centre; move them together with the badge.
    canvas.fill(stroke({24, 23}, {48, 47}, 8) | stroke({48, 23}, {24, 47}, 8), kWhite);
    return canvas;
}

Canvas panel(const PanelLook& look) {
    float w = look.width, h = look.height;
    // Low panels get smaller corners, but only under a height of 84: the title's 86 / 3 is about
    // 28.7, so it still gets 28.
    float radius = std::min(28.0f, h / 3);
    Canvas canvas(w, h);
    canvas.fill(roundedRect(0, 0, w, h, radius), look.border);
    // The inner radius is smaller by the 8 pixel inset, which keeps the border equally wide round
    // the corners: 28 outside, 20 inside.
    canvas.fill(roundedRect(8, 8, w - 16, h - 16, radius - 8), look.fill);
    return canvas;
}

}  // namespace

void addDialogPictures(Content& content) {
    // The lambdas run only when main draws the pictures, after this function has returned.
    // Capturing by reference works because the tables have static storage; a local table would
    // leave the references dangling.
    for (const ButtonLook& look : kButtons)
        content.pictures.push_back({look.name, [&look] { return button(look); }});
    content.pictures.push_back({"ui/button_close.png", closeButton});
    for (const PanelLook& look : kPanels)
        content.pictures.push_back({look.name, [&look] { return panel(look); }});
}

}  // namespace contentgen
