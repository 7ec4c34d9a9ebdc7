// Pictures the table, the guides, the rewards and the promotion widgets name: words, frames glued to
// the cards, guide masks and fingers, coins, suit icons, the rocket and the promotion masks.

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

// The card's footprint (90 x 128) and a little room for the frames drawn around it.
constexpr float kFrameW = 104;
// Both sizes leave 7 pixels round the card: (104 - 90) / 2 and (142 - 128) / 2.
constexpr float kFrameH = 142;

Canvas word(const char* text, Color color) {
    Canvas canvas(300, 70);
    // The text box is centred and leaves 6 pixels free on each side of the canvas, so a longer
    // word has to fit into 288 pixels.
    canvas.fitText(text, {150, 35}, 288, 58, {color, kWhite, 10});
    return canvas;
}

// A glowing ring around a card: a soft wide band under a crisp narrow one.
Canvas cardFrame(Color color) {
    Canvas canvas(kFrameW, kFrameH);
    // The colour's own alpha is replaced by 90 here. The crisp ring below is inset by 3 and is 5
    // wide, so it covers pixels 3 to 8 of this 9 pixel band and leaves a soft rim of 3 outside and
    // 1 inside. Its radius drops by the same 3 to keep the corners parallel.
    canvas.fill(roundedFrame(0, 0, kFrameW, kFrameH, 14, 9), {color.r, color.g, color.b, 90});
    canvas.fill(roundedFrame(3, 3, kFrameW - 6, kFrameH - 6, 11, 5), color);
    return canvas;
}

// The corner radius stays 10 at every size, so the large masks have the same corners as the small
// ones.
Canvas plainCard(float w, float h, Color color) {
    Canvas canvas(w, h);
    canvas.fill(roundedRect(0, 0, w, h, 10), color);
    return canvas;
}

// A hand pointing down; `grow` widens every part for the dark outline drawn beneath it.
Shape hand(float grow) {
    // Each part moves out by `grow` and gains twice that in size, with the radius growing too, so
    // the outline is even all round. The fingertip ends at 52 + 64 = 116 on a canvas 120 high, so
    // a `grow` above 4 would be cut off.
    return roundedRect(40 - grow, 52 - grow, 24 + 2 * grow, 64 + 2 * grow, 12 + grow) |
           roundedRect(18 - grow, 6 - grow, 62 + 2 * grow, 62 + 2 * grow, 20 + grow) |
           roundedRect(70 - grow, 30 - grow, 18 + 2 * grow, 34 + 2 * grow, 9 + grow);
}

Canvas finger() {
    Canvas canvas(96, 120);
    // The widened hand has to come first; the plain one then covers all but its 3 pixel rim.
    canvas.fill(hand(3), {90, 50, 30});
    canvas.fill(hand(0), {250, 210, 175});
    canvas.fill(roundedRect(44, 98, 16, 14, 6), {255, 240, 230});  // the nail at the tip
    return canvas;
}

Canvas joker() {
    Canvas canvas(64, 90);
    canvas.fill(roundedRect(0, 0, 64, 90, 9), {120, 50, 160});
    canvas.fill(roundedRect(4, 4, 56, 82, 6), kWhite);
    // The star reaches down to 42 + 24 = 66 and the word's box begins at 70.5, so the two stay
    // apart.
    canvas.fill(star({32, 42}, 24, 10), kGold);
    canvas.fitText("JOKER", {32, 76}, 50, 11, {{120, 50, 160}});
    return canvas;
}

// One index picks both symbol and colour, so they cannot disagree. The file numbers do not follow
// it: perfect_match02 takes suit 2 and perfect_match03 takes suit 1.
Canvas suitIcon(int suit) {
    Canvas canvas(96, 96);
    canvas.fitText(suitSymbol(suit), {48, 48}, 88, 88, {suitColor(suit), kWhite, 8});
    return canvas;
}

Canvas coin(float size) {
    Canvas canvas(size, size);
    // The coin keeps 2 pixels clear of the canvas edge: a size of 48 gives a radius of 22.
    drawCoin(canvas, {size / 2, size / 2}, size / 2 - 2);
    return canvas;
}

Canvas coinStack() {
    Canvas canvas(80, 64);
    // The upper coin is drawn last and overlaps the two below it. With a radius of 21 the group
    // stays 3 pixels inside the canvas on every side.
    for (Point c : {Point{24, 40}, Point{56, 40}, Point{40, 24}}) drawCoin(canvas, c, 21);
    return canvas;
}

Canvas rocket() {
    Canvas canvas(28, 64);
    canvas.fill(polygon({{14, 44}, {22, 54}, {14, 64}, {6, 54}}), {255, 170, 40});  // flame
    canvas.fill(polygon({{4, 36}, {10, 28}, {10, 46}, {2, 48}}), {40, 90, 190});    // fins
    canvas.fill(polygon({{24, 36}, {18, 28}, {18, 46}, {26, 48}}), {40, 90, 190});
    // The body is painted after flame and fins because it hides where they join: it covers the
    // flame's top 4 pixels and 2 pixels of each fin. The nose comes last, over the body's top
    // edge.
    canvas.fill(roundedRect(8, 14, 12, 34, 3), kRed);
    canvas.fill(polygon({{14, 0}, {20, 16}, {8, 16}}), kGold);
    return canvas;
}

// Particles are tinted from white: a dot (fireworks), a four-pointed twinkle (stars reached) and a
// soft light (the win's glow).
Canvas spark() {
    Canvas canvas(16, 16);
    canvas.fill(circle({8, 8}, 7), kWhite);
    return canvas;
}

Canvas twinkle() {
    Canvas canvas(32, 32);
    // The halo's radius of 6 is wider than the star's inner radius of 3.5, so it shows between the
    // four points.
    canvas.fill(circle({16, 16}, 6), {255, 255, 255, 120});
    canvas.fill(star({16, 16}, 15, 3.5f, 4), kWhite);
    return canvas;
}

Canvas softLight() {
    Canvas canvas(64, 64);
    // The discs shrink from radius 31 to 4 and each adds about a tenth of full opacity. The rim is
    // covered once and the centre ten times, which makes the light fade outwards without a
    // gradient.
    for (int ring = 0; ring < 10; ++ring)
        canvas.fill(circle({32, 32}, 31 - ring * 3.0f), {255, 255, 255, 26});
    return canvas;
}

Canvas redDot() {
    Canvas canvas(36, 36);
    drawBadge(canvas, {18, 18}, 16, {230, 40, 40}, kWhite);
    return canvas;
}

Canvas moreGamesButton() {
    Canvas canvas(120, 120);
    // The shadow has the plate's size but lies 4 pixels lower, so just its bottom edge shows,
    // ending at y = 118 inside the canvas.
    canvas.fill(roundedRect(2, 6, 116, 112, 24), kShadow);
    canvas.fill(roundedRect(2, 2, 116, 112, 24), {255, 150, 30});
    canvas.fill(roundedRect(10, 10, 100, 96, 18), {255, 200, 90});
    return canvas;
}

Canvas label(const char* text, float w, float h) {
    Canvas canvas(w, h);
    // The text box is 2 pixels in from each edge: a label of 110 by 34 leaves 106 by 30.
    canvas.fitText(text, {w / 2, h / 2}, w - 4, h - 4, {kWhite, {120, 60, 0}, 10});
    return canvas;
}

}  // namespace

void addGamePictures(Content& content) {
    // This table may be local because its entries are copied into `content` and its lambdas
    // capture nothing.
    const Picture kPictures[] = {
        {"layer_for_program/red.png", [] { return word("RED CHAIN", kRed); }},
        {"layer_for_program/red_again.png", [] { return word("RED AGAIN", kRed); }},
        {"layer_for_program/black.png", [] { return word("BLACK CHAIN", kInk); }},
        {"layer_for_program/black_again.png", [] { return word("BLACK AGAIN", kInk); }},
        {"layer_for_program/guide_frame.png",
         [] {
             return cardFrame({255, 215, 40});
         }},
        {"layer_for_program/hint_frame.png",
         [] {
             return cardFrame({60, 230, 120});
         }},
        {"layer_for_program/guide_mask_transparent.png", [] { return cardFrame(kWhite); }},
        {"layer_for_program/guide_mask_red.png",
         [] {
             // Sized between card and frame: 5 pixels beyond the 90 by 128 card on each side, 2
             // short of the frame's outer edge.
             return plainCard(100, 138, {220, 40, 40});
         }},
        // Shown turned by 90 degrees over the 1280 x 720 screen.
        {"layer_for_program/guide_mask_black.png",
         [] {
             // An alpha of 170 out of 255 darkens by two thirds, so what lies beneath stays
             // visible.
             return Canvas(720, 1280, {0, 0, 0, 170});
         }},
        {"layer_for_program/finger.png", finger},
        {"layer_for_program/joker.png", joker},
        {"layer_for_program/perfect_match01.png", [] { return suitIcon(0); }},
        {"layer_for_program/perfect_match02.png", [] { return suitIcon(2); }},
        {"layer_for_program/perfect_match03.png", [] { return suitIcon(1); }},
        {"layer_for_program/perfect_match04.png", [] { return suitIcon(3); }},
        {"extra_coin.png", [] { return coin(48); }},
        {"fireworks.png", rocket},
        {"particle/spark.png", spark},
        {"particle/twinkle.png", twinkle},
        {"particle/soft_light.png", softLight},
        {"images/gold.png", [] { return coin(56); }},
        {"images/coins.png", coinStack},
        {"res/images/red_dot.png", redDot},
        {"scene_level/more_game_btn.png", moreGamesButton},
        {"scene_level/more_game_btn_mask.png", [] { return plainCard(96, 96, kWhite); }},
        {"scene_level/new_game.png", [] { return label("NEW GAMES", 110, 34); }},
        {"res/layer_more_games/down_mask_big.png", [] { return plainCard(560, 300, kWhite); }},
        {"res/layer_more_games/down_mask_small.png", [] { return plainCard(260, 150, kWhite); }},
        {"layer_big_ad/down_mask_big_ad.png", [] { return plainCard(720, 420, kWhite); }},
    };
    // Nothing is drawn yet; this only queues the entries, after those already in the list.
    content.pictures.insert(content.pictures.end(), std::begin(kPictures), std::end(kPictures));
}

}  // namespace contentgen
