// Sprite sheets of the background's frame animations: one row of equal frames in a PNG and a JSON
// description {"texture": ..., "frames": {"<prefix><n>.png": [x, y, w, h], ...}} beside it.

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

struct Sheet {
    std::string description;  // the .plist file the game loads
    std::string texture;
    std::string framePrefix;  // frames are named prefix + 1.., + ".png"
    int frames;
    int frameWidth;
    int frameHeight;
    Canvas (*drawFrame)(int frame, int frames);
};

// A fish swimming left; its tail swings through the frames.
Canvas fish(int frame, int frames) {
    Canvas canvas(140, 80);
    float swing =
        std::sin(std::numbers::pi_v<float> * frame / (frames - 1) - std::numbers::pi_v<float> / 2) * 14;
    canvas.fill(polygon({{98, 40}, {134, 22 + swing}, {128, 40 + swing / 2}, {134, 58 + swing}}),
                {230, 120, 40});
    canvas.fill(ellipse({62, 40}, 48, 26), {250, 160, 60});
    canvas.fill(masked(ellipse({62, 40}, 48, 26), [](float x, float) { return std::fmod(x, 22.0f) < 6; }),
                {255, 240, 220});
    canvas.fill(circle({32, 34}, 7), kWhite);
    canvas.fill(circle({30, 34}, 4), kInk);
    return canvas;
}

// A jellyfish pulsing: the bell widens and flattens, the tentacles draw in.
Canvas jellyfish(int frame, int frames) {
    Canvas canvas(90, 120);
    float pulse = std::sin(2 * std::numbers::pi_v<float> * frame / frames);
    float rx = 34 + 6 * pulse, ry = 30 - 5 * pulse;
    for (int i = 0; i < 5; ++i) {
        float x = 45 + (i - 2) * (rx / 3);
        canvas.fill(stroke({x, 44}, {x + (i - 2) * 3 * pulse, 112}, 4), {230, 150, 220, 170});
    }
    Shape bell = ellipse({45, 44}, rx, ry) - rect(0, 44, 90, 76);
    canvas.fill(bell, {240, 140, 220, 210});
    canvas.fill(ellipse({38, 30}, rx / 3, ry / 4), {255, 230, 250, 180});
    return canvas;
}

const Sheet kSheets[] = {
    {"fishes.plist", "fishes.png", "fishes", 3, 140, 80, fish},
    {"jellyfish.plist", "jellyfish.png", "Jellyfish", 8, 90, 120, jellyfish},
};

Canvas sheetPicture(const Sheet& sheet) {
    Canvas canvas(sheet.frames * sheet.frameWidth, sheet.frameHeight);
    for (int i = 0; i < sheet.frames; ++i)
        canvas.draw(sheet.drawFrame(i, sheet.frames), i * sheet.frameWidth, 0);
    return canvas;
}

std::string sheetDescription(const Sheet& sheet) {
    nlohmann::json frames = nlohmann::json::object();
    for (int i = 0; i < sheet.frames; ++i) {
        frames[sheet.framePrefix + std::to_string(i + 1) + ".png"] = {i * sheet.frameWidth, 0,
                                                                      sheet.frameWidth, sheet.frameHeight};
    }
    return nlohmann::json{{"texture", sheet.texture}, {"frames", frames}}.dump(2) + "\n";
}

}  // namespace

void addSpriteSheets(Content& content) {
    for (const Sheet& sheet : kSheets) {
        content.pictures.push_back({sheet.texture, [&sheet] { return sheetPicture(sheet); }});
        content.files.push_back({sheet.description, sheetDescription(sheet)});
    }
}

}  // namespace contentgen
