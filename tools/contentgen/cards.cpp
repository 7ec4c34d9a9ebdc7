// The card model's pictures, 180 x 256 pixels for a card of 90 x 128 design units: the 53 faces, the
// blank front, three backs, and the marks that special cards lay over their front or back.

#include <cmath>
#include <string>

#include "common/base/cards.h"
#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"

namespace contentgen {

namespace {

constexpr float kW = 180;
constexpr float kH = 256;
constexpr float kCorner = 16;
constexpr Point kMiddle{kW / 2, kH / 2};
constexpr Color kPaper{252, 251, 245};
constexpr Color kJokerPurple{120, 50, 160};

// The card's outline shrunk by `inset` on every side. The radius shrinks with it, so nested
// outlines keep an even rim: inset 9 gives 162 x 238 with radius 7. Insets must stay below kCorner
// to leave a radius.
Shape cardOutline(float inset = 0) {
    return roundedRect(inset, inset, kW - 2 * inset, kH - 2 * inset, kCorner - inset);
}

// The grey outline is filled first and the paper laid over it 2.5 pixels further in, which leaves
// the grey as a thin rim.
Canvas blankFront() {
    Canvas card(kW, kH);
    card.fill(cardOutline(), {150, 150, 150});
    card.fill(cardOutline(2.5f), kPaper);
    return card;
}

// Ranks run from 1 (ace) to 13 (king) and are not checked: rank 11 reads kNames[10], "J".
std::string rankName(int rank) {
    static const char* const kNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return kNames[rank - 1];
}

// The rank above the suit, read in the top-left corner and, turned half round, in the bottom-right one.
void drawCornerIndices(Canvas& card, const std::string& rank, const std::string& suit, Color color) {
    Canvas index(56, 100);
    index.fitText(rank, {28, 26}, 46, 42, {color});
    index.fitText(suit, {28, 72}, 34, 34, {color});
    card.draw(index, 6, 8);
    // The offsets repeat the margins of the first corner: 180 - 56 - 6 = 118 and 256 - 100 - 8 =
    // 148. They must change along with the index size or the margins above.
    card.draw(index, static_cast<int>(kW) - 62, static_cast<int>(kH) - 108, true);
}

// Draws a plain card from its code. The joker has its own function, since rankName has no entry
// for it.
Canvas face(int code) {
    Canvas card = blankFront();
    const int suit = cards::suitOf(code);
    const int rank = cards::rankOf(code);
    Color color = suitColor(suit);
    drawCornerIndices(card, rankName(rank), suitSymbol(suit), color);
    if (rank >= cards::kJack) {
        // Court cards: the letter in a tinted panel, so that they stand apart from the numbers.
        Color tint = cards::isRed(code) ? Color{250, 222, 222} : Color{222, 226, 240};
        // The panel is centred on the card: 46 + 88 / 2 = 90 and 62 + 132 / 2 = 128. Its frame
        // lies inside the same edge, so it is filled after the tint.
        card.fill(roundedRect(46, 62, 88, 132, 10), tint);
        card.fill(roundedFrame(46, 62, 88, 132, 10, 3), color);
        card.fitText(rankName(rank), {kMiddle.x, kMiddle.y - 12}, 62, 70, {color});
        card.fitText(suitSymbol(suit), {kMiddle.x, kMiddle.y + 44}, 30, 30, {color});
    } else {
        // The ace's single symbol gets a larger space than those of 2 to 10, which differ from one
        // another just by their corner indices.
        float size = rank == cards::kAce ? 110 : 84;
        card.fitText(suitSymbol(suit), kMiddle, size, size, {color});
    }
    return card;
}

// A card's shadow on the table: a soft dark card, a little larger than the card and offset down and
// to the right, so that it shows beside the card it lies under. Drawn as rings of rising darkness.
Canvas shadow() {
    constexpr float kSpread = 12;
    Canvas picture(kW + 2 * kSpread, kH + 2 * kSpread);
    // Each ring is 2 pixels further in on every side and covers the ones before it, so the alpha
    // adds up from 18 at the rim to about 90 of 255 where all six overlap. The extra 6 and 10 at
    // the left and top push the whole shadow right and down.
    for (int ring = 0; ring < 6; ++ring) {
        const float inset = 2.0f * ring;
        picture.fill(roundedRect(inset + 6, inset + 10, kW + 2 * kSpread - 2 * inset - 6,
                                 kH + 2 * kSpread - 2 * inset - 10, kCorner + kSpread - inset),
                     {0, 0, 0, 18});
    }
    return picture;
}

Canvas jokerFace() {
    Canvas card = blankFront();
    // The corner drawing takes any two strings, so a star stands where the suit would be.
    drawCornerIndices(card, "J", "\u2605", kJokerPurple);
    card.fill(star({kMiddle.x, kMiddle.y - 20}, 52, 22), kGold);
    card.fill(star({kMiddle.x, kMiddle.y - 20}, 38, 16), {255, 225, 110});
    card.fitText("JOKER", {kMiddle.x, kMiddle.y + 30}, 84, 22, {kJokerPurple});
    return card;
}

// A back: a white rim around a coloured field with its own pattern and a medallion in the middle.
Canvas back(Color field, Color pattern, std::function<bool(float, float)> motif) {
    // The order matters: the pattern goes over the field, and the badge then covers the pattern in
    // the middle so that the star stands on a plain ground.
    Canvas card(kW, kH);
    card.fill(cardOutline(), {235, 235, 235});
    card.fill(cardOutline(9), field);
    // The motif is tested in card pixels and limited to the same outline as the field, so the rim
    // stays free of it.
    card.fill(masked(cardOutline(9), std::move(motif)), pattern);
    card.fill(roundedFrame(14, 14, kW - 28, kH - 28, kCorner - 10, 2.5f), pattern);
    drawBadge(card, kMiddle, 30, field, pattern);
    card.fill(star(kMiddle, 20, 9), pattern);
    return card;
}

bool lattice(float x, float y) {
    // Two sets of diagonal bands, 4 of every 26 units. On the card x - y runs from -256 to 180;
    // adding 1000 keeps it positive, as fabs alone would mirror the bands about x = y and double
    // the one lying there.
    return std::fmod(std::fabs(x + y), 26.0f) < 4 || std::fmod(std::fabs(x - y + 1000), 26.0f) < 4;
}
bool dots(float x, float y) {
    // Each 18 x 18 cell has its dot in the middle, at (9, 9); a squared distance under 20 means a
    // radius of about 4.5.
    float dx = std::fmod(x, 18.0f) - 9, dy = std::fmod(y, 18.0f) - 9;
    return dx * dx + dy * dy < 20;
}
bool stripes(float x, float y) {
    return std::fmod(x + y, 22.0f) < 9;
}

// ---- Marks: transparent pictures laid over the whole card. ----

Canvas suitMark(int suit) {
    // Takes the suit codes of suitSymbol, 0 to 3.
    Canvas mark(kW, kH);
    drawBadge(mark, kMiddle, 52, kWhite, kGold);
    mark.fitText(suitSymbol(suit), kMiddle, 60, 60, {suitColor(suit)});
    return mark;
}

void drawMiniCard(Canvas& mark, Point centre, Color color) {
    mark.fill(roundedRect(centre.x - 20, centre.y - 28, 40, 56, 6), color);
    mark.fill(roundedRect(centre.x - 16, centre.y - 24, 32, 48, 4), kWhite);
    mark.fill(star(centre, 11, 5), color);
}

Canvas twinMark() {
    Canvas mark(kW, kH);
    drawBadge(mark, kMiddle, 54, kWhite, kGold);
    // The cards span x 56 to 96 and 84 to 124, so they overlap by 12 pixels; the red one is drawn
    // last and lies on top.
    drawMiniCard(mark, {kMiddle.x - 14, kMiddle.y - 6}, {40, 90, 190});
    drawMiniCard(mark, {kMiddle.x + 14, kMiddle.y + 6}, kRed);
    return mark;
}

Canvas twinCoverMark() {
    Canvas mark(kW, kH);
    // The shade comes before the badge, so that it darkens the card and not the badge.
    mark.fill(cardOutline(9), {20, 20, 40, 110});
    drawBadge(mark, kMiddle, 54, kWhite, kGold);
    // Each hole is cut before the rings are joined. Cutting both out of the joined discs would
    // also remove the parts where one ring crosses the other's hole.
    Shape link = circle({kMiddle.x - 15, kMiddle.y}, 22) - circle({kMiddle.x - 15, kMiddle.y}, 14);
    link = link | (circle({kMiddle.x + 15, kMiddle.y}, 22) - circle({kMiddle.x + 15, kMiddle.y}, 14));
    mark.fill(link, kDarkGold);
    return mark;
}

Canvas lockMark() {
    Canvas mark(kW, kH);
    Point c = kMiddle;
    // The shackle's hole starts 12 pixels below its top and reaches past its lower edge, which
    // leaves two legs. The body begins at c.y - 12 and is drawn afterwards, so it hides their
    // ends.
    mark.fill(roundedRect(c.x - 36, c.y - 58, 72, 70, 36) - roundedRect(c.x - 24, c.y - 46, 48, 70, 24),
              {150, 150, 160});
    mark.fill(roundedRect(c.x - 46, c.y - 12, 92, 72, 10), kDarkGold);
    mark.fill(roundedRect(c.x - 41, c.y - 7, 82, 62, 7), kGold);
    mark.fill(
        circle({c.x, c.y + 16}, 9) |
            polygon({{c.x - 5, c.y + 18}, {c.x + 5, c.y + 18}, {c.x + 7, c.y + 40}, {c.x - 7, c.y + 40}}),
        kInk);
    return mark;
}

Canvas keyMark() {
    // Low on the left, between the two corner indices, so the face stays readable.
    Canvas mark(kW, kH);
    Point ring{36, 214};
    // The shaft's round end reaches x = 50 - 4.5 = 45.5, short of the hole's edge at 44. Starting
    // it further left would fill part of the hole, because the union comes after the cut.
    Shape key = (circle(ring, 17) - circle(ring, 8)) | stroke({50, 214}, {112, 214}, 9) |
                rect(92, 214, 7, 16) | rect(104, 214, 7, 12);
    mark.fill(key, kDarkGold);
    // The same key again, only above y = 213: gold on the upper part, with the dark gold left as
    // shading below.
    mark.fill(masked(key, [](float, float y) { return y < 213; }), kGold);
    return mark;
}

Canvas jokerBonusMark() {
    Canvas mark(kW, kH);
    Point c{kW - 34, 40};
    drawBadge(mark, c, 24, kJokerPurple, kGold);
    mark.fill(star(c, 17, 7), kGold);
    return mark;
}

Canvas bandageMark() {
    // Across from lower left to upper right, clear of the corner indices.
    Canvas mark(kW, kH);
    // Both ends lie 10 pixels outside the card, so the band crosses its full width; fill clips the
    // rest.
    Point from{-10, 210}, to{kW + 10, 46};
    mark.fill(stroke(from, to, 50), {200, 160, 120});
    mark.fill(stroke(from, to, 42), {236, 205, 165});
    // The added 400 keeps the argument positive everywhere on the card. fmod keeps the sign of its
    // argument, and a negative result would pass the test and fill the area solid.
    mark.fill(masked(stroke(from, to, 42),
                     [](float x, float y) { return std::fmod(x * 1.1f - y * 0.4f + 400, 16.0f) < 3; }),
              {214, 180, 140});
    mark.fill(roundedRect(kMiddle.x - 22, kMiddle.y - 20, 44, 40, 6), {248, 232, 205});
    return mark;
}

Canvas mossRootMark() {
    // Along the lower left edge, clear of the lower corner index.
    Canvas mark(kW, kH);
    constexpr Color kRoot{110, 70, 30};
    const Point kTips[] = {{14, 150}, {40, 172}, {76, 184}, {104, 206}};
    // The feet stand closer together than the tips: tip x 14 starts at 11 and tip x 104 at 56, so
    // the roots fan out.
    for (Point tip : kTips) mark.fill(stroke({tip.x * 0.5f + 4, kH - 10}, tip, 6), kRoot);
    for (int i = 0; i < 5; ++i) {
        Point c{10.0f + i * 24, kH - 14 - 5.0f * (i % 2)};
        // The tufts are drawn after the roots and cover their feet; every second one sits 5 pixels
        // higher.
        mark.fill(circle(c, 16), {40, 120, 40});
        mark.fill(circle({c.x - 4, c.y - 4}, 7), {90, 170, 70});
    }
    return mark;
}

Canvas mossMark() {
    // Tufts over the whole face: the card shows through but cannot be read well until freed.
    Canvas mark(kW, kH);
    Shape tufts = circle({30, 40}, 34);
    const Point kCentres[] = {{90, 30},   {150, 46},  {60, 96},  {130, 110}, {30, 150},
                              {100, 166}, {160, 180}, {50, 220}, {130, 226}};
    // The tufts are joined into one shape and filled once. Filling each circle separately would
    // make the translucent green denser wherever two overlap.
    for (Point c : kCentres) tufts = tufts | circle(c, 38);
    // The card outline's own point test serves as the pattern, which trims the tufts to the card.
    mark.fill(masked(tufts, cardOutline(3).contains), {50, 135, 45, 205});
    mark.fill(
        masked(cardOutline(3), [](float x, float y) { return std::fmod(x * 0.7f + y * 1.3f, 23.0f) < 4; }),
        {95, 175, 70, 160});
    return mark;
}

Canvas frameMark(Color color, Color accent) {
    Canvas mark(kW, kH);
    mark.fill(roundedFrame(1, 1, kW - 2, kH - 2, kCorner, 9), color);
    for (Point c : {Point{14, 14}, Point{kW - 14, 14}, Point{14, kH - 14}, Point{kW - 14, kH - 14}}) {
        // Four-pointed stars drawn over the frame's corners; with radius 13 around a centre 14
        // pixels in, the tips end at the frame's outer edge.
        mark.fill(star(c, 13, 6, 4), accent);
    }
    return mark;
}

}  // namespace

// Registers a name and a drawing function for each picture; nothing is drawn here.
void addCards(Content& content) {
    for (int code = 1; code <= cards::kLastPlainCode; ++code) {
        // The code is captured by value, because the function is kept after the loop variable is
        // gone.
        content.pictures.push_back(
            {"card/face_" + std::to_string(code) + ".png", [code] { return face(code); }});
    }
    content.pictures.push_back({"card/face_" + std::to_string(cards::kJoker) + ".png", jokerFace});
    content.pictures.push_back({"card/front.png", blankFront});
    content.pictures.push_back({"card/shadow.png", shadow});
    content.pictures.push_back({"card/back_1.png", [] {
                                    return back({30, 60, 140}, {110, 160, 230}, lattice);
                                }});
    content.pictures.push_back({"card/back_2.png", [] {
                                    return back({150, 25, 35}, {235, 120, 110}, dots);
                                }});
    content.pictures.push_back({"card/back_3.png", [] {
                                    return back({25, 110, 60}, {120, 200, 120}, stripes);
                                }});

    // The numbers passed to suitMark must match the suit in the file name: 0 spade, 1 heart, 2
    // club, 3 diamond.
    const std::pair<const char*, std::function<Canvas()>> kMarks[] = {
        {"card/mark_twin.png", twinMark},
        {"card/mark_twin_cover.png", twinCoverMark},
        {"card/mark_lock.png", lockMark},
        {"card/mark_key.png", keyMark},
        {"card/mark_club.png", [] { return suitMark(2); }},
        {"card/mark_spade.png", [] { return suitMark(0); }},
        {"card/mark_heart.png", [] { return suitMark(1); }},
        {"card/mark_diamond.png", [] { return suitMark(3); }},
        {"card/mark_joker_bonus.png", jokerBonusMark},
        {"card/mark_bandage.png", bandageMark},
        {"card/mark_moss_root.png", mossRootMark},
        {"card/mark_moss.png", mossMark},
        {"card/mark_kind16.png",
         [] {
             return frameMark({120, 200, 240, 220}, kWhite);
         }},
        {"card/mark_kind17.png",
         [] {
             return frameMark({200, 150, 30, 230}, {255, 240, 170});
         }},
    };
    for (const auto& [name, draw] : kMarks) content.pictures.push_back({name, draw});
}

}  // namespace contentgen
