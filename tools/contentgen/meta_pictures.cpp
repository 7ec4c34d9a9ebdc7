// The pictures of the achievements, settings, language and rating dialogs: the medal of an
// achievement and its collected mark, the coin plate, the sound and music icons, one badge per
// language with the language's own name, and the rating stars.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

constexpr Color kNavy{30, 60, 120};
constexpr Color kGreen{60, 170, 70};

Canvas medal() {
    Canvas canvas(84, 96);
    canvas.fill(polygon({{22, 0}, {40, 0}, {52, 40}, {34, 40}}), {40, 110, 200});  // ribbon
    canvas.fill(polygon({{62, 0}, {44, 0}, {32, 40}, {50, 40}}), {220, 60, 60});
    drawBadge(canvas, {42, 58}, 34, kGold, kDarkGold);
    canvas.fill(star({42, 60}, 20, 9), {255, 245, 200});
    return canvas;
}

Canvas completedMark() {
    Canvas canvas(64, 64);
    drawBadge(canvas, {32, 32}, 29, kGreen, kWhite);
    canvas.fill(stroke({18, 33}, {28, 44}, 7) | stroke({28, 44}, {47, 22}, 7), kWhite);
    return canvas;
}

// The coin counter's plate: a coin sits on its left and a plus on its right.
Canvas goldPlate() {
    Canvas canvas(210, 54);
    canvas.fill(roundedRect(0, 2, 210, 50, 25), {20, 40, 80, 220});
    canvas.fill(roundedRect(4, 6, 202, 42, 21), {50, 90, 160, 230});
    return canvas;
}

Canvas speakerIcon() {
    Canvas canvas(64, 64);
    drawBadge(canvas, {32, 32}, 30, {60, 140, 230}, kWhite);
    canvas.fill(polygon({{14, 25}, {24, 25}, {36, 14}, {36, 50}, {24, 39}, {14, 39}}), kWhite);
    canvas.fill(stroke({42, 24}, {46, 32}, 4) | stroke({46, 32}, {42, 40}, 4), kWhite);
    return canvas;
}

Canvas noteIcon() {
    Canvas canvas(64, 64);
    drawBadge(canvas, {32, 32}, 30, {250, 160, 40}, kWhite);
    canvas.fill(ellipse({23, 44}, 8, 6) | ellipse({43, 40}, 8, 6), kWhite);
    canvas.fill(stroke({30, 44}, {30, 16}, 4) | stroke({50, 40}, {50, 12}, 4), kWhite);
    canvas.fill(polygon({{28, 14}, {52, 10}, {52, 18}, {28, 22}}), kWhite);
    return canvas;
}

// The switch's light: green while on, grey while off.
Canvas switchLight(Color colour) {
    Canvas canvas(34, 34);
    drawBadge(canvas, {17, 17}, 15, colour, kWhite);
    return canvas;
}

struct LanguageBadge {
    const char* code;
    const char* name;  // as its speakers write it
    const char* font;  // for scripts DejaVu lacks
    bool rightToLeft;
    Color band;
};

constexpr const char* kArabicFont = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf";
constexpr const char* kDevanagariFont = "/usr/share/fonts/truetype/noto/NotoSansDevanagari-Bold.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// In the order of the language ids.
const LanguageBadge kLanguages[] = {
    {"EN", "English", nullptr, false, {40, 80, 170}},
    {"PT", "Português", nullptr, false, {30, 140, 70}},
    {"ES", "Español", nullptr, false, {210, 60, 40}},
    {"FR", "Français", nullptr, false, {50, 90, 190}},
    {"AR", "العربية", kArabicFont, true, {20, 130, 80}},
    {"JA", "日本語", kCjkFont, false, {200, 40, 60}},
    {"DE", "Deutsch", nullptr, false, {60, 60, 60}},
    {"KO", "한국어", kCjkFont, false, {40, 70, 160}},
    {"HI", "हिन्दी", kDevanagariFont, false, {230, 130, 30}},
    {"ZH", "中文", kCjkFont, false, {210, 40, 40}},
    {"RU", "Русский", nullptr, false, {40, 90, 180}},
    {"IT", "Italiano", nullptr, false, {30, 150, 70}},
};

TextStyle nameStyle(const LanguageBadge& language) {
    TextStyle style{kNavy};
    style.fontFile = language.font;
    style.rightToLeft = language.rightToLeft;
    return style;
}

constexpr float kNameWidth = 150, kNameHeight = 30;

// One size for every name, so that no language looks louder than another.
int nameSize() {
    static const int size = [] {
        int smallest = 1000;
        for (const LanguageBadge& language : kLanguages) {
            smallest = std::min(
                smallest, Canvas::fittingSize({language.name}, kNameWidth, kNameHeight, nameStyle(language)));
        }
        return smallest;
    }();
    return size;
}

int codeSize() {
    static const int size = [] {
        std::vector<std::string> codes;
        for (const LanguageBadge& language : kLanguages) codes.push_back(language.code);
        return Canvas::fittingSize(codes, 44, 26, {kWhite});
    }();
    return size;
}

// A plate with the language's code on a coloured band and its own name beside it.
Canvas languageBadge(const LanguageBadge& language) {
    constexpr float kW = 240, kH = 64;
    Canvas canvas(kW, kH);
    canvas.fill(roundedRect(0, 0, kW, kH, 14), {150, 175, 210});
    canvas.fill(roundedRect(3, 3, kW - 6, kH - 6, 11), {250, 252, 255});
    canvas.fill(roundedRect(8, 10, 58, kH - 20, 8), language.band);
    canvas.text(language.code, {37, kH / 2}, codeSize(), {kWhite});
    canvas.text(language.name, {154, kH / 2}, nameSize(), nameStyle(language));
    return canvas;
}

Canvas emptyStar() {
    Canvas canvas(72, 72);
    canvas.fill(star({36, 38}, 34, 15), {120, 130, 160});
    canvas.fill(star({36, 38}, 28, 12), {200, 205, 220});
    return canvas;
}

}  // namespace

void addMetaPictures(Content& content) {
    const Picture kPictures[] = {
        {"layer_achievements/medal.png", medal},
        {"layer_achievements/completed.png", completedMark},
        {"layer_achievements/gold_plate.png", goldPlate},
        {"layer_setting/sound.png", speakerIcon},
        {"layer_setting/music.png", noteIcon},
        {"layer_setting/switch_on.png", [] { return switchLight(kGreen); }},
        {"layer_rate/star.png", [] { return goldStar(72); }},
        {"layer_rate/star_empty.png", emptyStar},
    };
    content.pictures.insert(content.pictures.end(), std::begin(kPictures), std::end(kPictures));
    for (int id = 0; id < static_cast<int>(std::size(kLanguages)); ++id) {
        const LanguageBadge& language = kLanguages[id];
        content.pictures.push_back({"layer_languages/language_" + std::to_string(id + 1) + ".png",
                                    [&language] { return languageBadge(language); }});
    }
}

}  // namespace contentgen
