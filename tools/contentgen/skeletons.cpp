// The skeletal animations the game names: the loading screen's title, the table's water and plants,
// the settings bar's fish, the map's level light and gifts, the table's win burst, the result
// dialogs' characters, the treasure chest and the badge dot. Pictures are simple shapes; the life is
// in the motion, which loops seamlessly wherever the game loops it.

#include <cmath>
#include <numbers>
#include <string>

#include "tools/contentgen/art.h"
#include "tools/contentgen/content.h"
#include "tools/contentgen/skeleton_builder.h"

namespace contentgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Color withAlpha(Color c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}
// At f = 0 this is a, at f = 1 it is b, alpha included. The difference is taken in int, so it may
// be negative; 46 towards 190 at 0.35 gives 96. Keep f within 0 to 1, or the result may not fit a
// byte.
Color mix(Color a, Color b, float f) {
    auto m = [f](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * f); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// A soft round light: rings of faint colour that add up towards the middle.
void glow(Canvas& c, Color color, int rings = 12) {
    Point centre{c.width() / 2.0f, c.height() / 2.0f};
    // The rings share the colour's alpha by whole division: 150 over 12 rings gives 12 each, and
    // all twelve overlap only in the middle. An alpha below the number of rings would come out as
    // 0.
    for (int i = 0; i < rings; ++i) {
        float f = 1 - static_cast<float>(i) / rings;
        c.fill(ellipse(centre, centre.x * f, centre.y * f), withAlpha(color, color.a / rings));
    }
}

// Light rays spreading from the middle of the picture, `count` of them.
void rays(Canvas& c, Color color, int count) {
    Point o{c.width() / 2.0f, c.height() / 2.0f};
    // The shorter half side bounds the rays, so they stay inside a picture that is not square.
    float r = std::min(o.x, o.y);
    for (int i = 0; i < count; ++i) {
        // A ray takes two fifths of its share of the circle: with 12 rays they stand 30 degrees
        // apart and each is 12 degrees wide.
        float a = 2 * kPi * i / count, half = kPi / count / 2.5f;
        c.fill(polygon({o,
                        {o.x + r * std::cos(a - half), o.y + r * std::sin(a - half)},
                        {o.x + r * std::cos(a + half), o.y + r * std::sin(a + half)}}),
               color);
    }
}

// ---- the table's background -------------------------------------------------------------------

constexpr const char* kBackgroundDir = "skeleton/in_the_game_bg/";

// The plants fill this by position, so a change in the order of the fields must be made in those
// lists too.
struct Strand {
    std::string name;  // bones and slots are named name + "_1" .. from the foot up
    Point foot;        // in the skeleton's space
    int segments;
    float length;  // of one segment
    float width;   // at the foot; the strand narrows towards its tip
    Color color;
    float lean;   // degrees the strand leans at rest
    float phase;  // where in its swing the strand starts
};

// A strand of seaweed: a chain of bones that each swing a little more than the one below and a
// little later, so a wave runs up the strand. Leaves grow on alternate sides of every joint.
void addStrand(SkeletonBuilder& b, const Strand& s, const std::string& animation, float seconds) {
    // Empty for the first segment, which hangs the strand on the root; afterwards it names the
    // segment just made.
    std::string parent;
    for (int i = 0; i < s.segments; ++i) {
        std::string bone = s.name + "_" + std::to_string(i + 1);
        // Only the foot has a position in the skeleton and the lean. Each later joint sits one
        // segment length up its parent, so it inherits the lean and the turns of all joints below
        // it.
        Place place = i == 0 ? Place{s.foot.x, s.foot.y, s.lean} : Place{0, s.length, 0};
        b.bone(bone, parent, place);
        // The width falls from the full one at the foot to 0.3 of it at the tip. A segment's upper
        // width is the next one's lower width, so the pieces meet: for width 24 and 5 segments the
        // first runs from 24 to 20.64.
        float f0 = 1 - 0.7f * i / s.segments, f1 = 1 - 0.7f * (i + 1) / s.segments;
        float w0 = s.width * f0, w1 = s.width * f1;
        Color color = mix(s.color, {190, 230, 150}, 0.35f * i / s.segments);
        bool leafRight = i % 2 == 0;
        // The height adds the foot width to the segment length. With the picture centred at half
        // the length, the middle of the lower round end falls on the joint, so the blade stays
        // closed when the joint bends.
        int w = static_cast<int>(s.width * 2.4f), h = static_cast<int>(s.length + w0);
        b.image(bone, bone, w, h,
                [=](Canvas& c) {
                    // Pictures count y downwards while bones count it upwards, so the blade's
                    // upper end has the small y.
                    float mid = w / 2.0f, top = w1 / 2, bottom = h - w0 / 2;
                    Shape blade = polygon({{mid - w1 / 2, top},
                                           {mid + w1 / 2, top},
                                           {mid + w0 / 2, bottom},
                                           {mid - w0 / 2, bottom}}) |
                                  circle({mid, top}, w1 / 2) | circle({mid, bottom}, w0 / 2);
                    float side = leafRight ? 1 : -1;
                    Shape leaf = ellipse({mid + side * w0 * 0.75f, h * 0.45f}, w0 * 0.6f, w0 * 0.28f);
                    // The leaf goes down before the blade, which then covers its inner end.
                    c.fill(leaf, mix(color, {20, 40, 30}, 0.2f));
                    c.fill(blade, color);
                    c.fill(stroke({mid, top}, {mid, bottom}, std::max(1.5f, w1 / 5)),
                           mix(color, {230, 250, 200}, 0.35f));
                },
                {0, s.length / 2});
        // With 5 segments the swings are 3, 4, 5, 6 and 7 degrees from the foot up. Neighbours are
        // 0.08 of a cycle apart, and one whole cycle makes the last key equal the first.
        float amplitude = 2 + 5.0f * (i + 1) / s.segments;
        b.sampled(animation, bone, Motion::Rotate, 0, seconds, 16, swing(amplitude, 1, s.phase + 0.08f * i));
        parent = bone;
    }
}

// A rock for a strand to grow from where there is no sea floor.
void addRock(SkeletonBuilder& b, const std::string& name, Point at, float w, float h) {
    // The bone is "root" by name because image(), unlike bone(), does not replace an empty name.
    // No animation moves it.
    b.image(
        name, "root", static_cast<int>(w), static_cast<int>(h),
        [w, h](Canvas& c) {
            c.fill(ellipse({w / 2, h * 0.62f}, w / 2, h * 0.38f) |
                       ellipse({w * 0.4f, h * 0.45f}, w * 0.3f, h * 0.4f),
                   {62, 78, 84});
            c.fill(ellipse({w * 0.38f, h * 0.35f}, w * 0.16f, h * 0.12f), {92, 110, 114});
        },
        at);
}

// An anemone: a round foot and tentacles fanned out above it, waving one after the other.
void addAnemone(SkeletonBuilder& b, const std::string& name, Point at, float size, Color color,
                const std::string& animation, float seconds) {
    // This bone carries both the foot and the tentacles, so its scaling moves them together.
    b.bone(name, "", {at.x, at.y});
    const int tentacles = 7;
    for (int i = 0; i < tentacles; ++i) {
        std::string bone = name + "_t" + std::to_string(i + 1);
        // Seven tentacles stand 20 degrees apart, from -60 leaning right to 60 leaning left.
        float spread = -60 + 120.0f * i / (tentacles - 1);
        b.bone(bone, name, {0, size * 0.25f, spread});
        int w = static_cast<int>(size * 0.22f), h = static_cast<int>(size * 0.8f);
        b.image(bone, bone, w, h,
                [=](Canvas& c) {
                    float cw = static_cast<float>(w);
                    // The outline widens from 0.4 of the picture's width near the tip to all of it
                    // at the base, and the circle rounds off the tip.
                    c.fill(polygon({{cw * 0.3f, cw * 0.5f},
                                    {cw * 0.7f, cw * 0.5f},
                                    {cw, static_cast<float>(h)},
                                    {0, static_cast<float>(h)}}) |
                               circle({cw / 2, cw * 0.5f}, cw * 0.32f),
                           color);
                    c.fill(circle({cw / 2, cw * 0.5f}, cw * 0.22f), mix(color, kWhite, 0.45f));
                },
                {0, h / 2.0f});
        // Each tentacle is 0.11 of a cycle from the one before, so they never all point the same
        // way in their swing.
        b.sampled(animation, bone, Motion::Rotate, 0, seconds, 16, swing(10, 1, 0.11f * i));
    }
    int fw = static_cast<int>(size * 0.8f), fh = static_cast<int>(size * 0.5f);
    // Added after the tentacles, so the foot lies over them and hides where they start.
    b.image(
        name + "_foot", name, fw, fh,
        [=](Canvas& c) {
            c.fill(ellipse({fw / 2.0f, fh / 2.0f}, fw / 2.0f, fh / 2.0f), mix(color, {60, 20, 40}, 0.35f));
            c.fill(ellipse({fw / 2.0f, fh * 0.35f}, fw * 0.3f, fh * 0.14f), mix(color, kWhite, 0.2f));
        },
        {0, size * 0.12f});
    // Two breaths over 8 steps put four keys on each: the scale goes 1, 1.02, 1.04, 1.02 and back
    // to 1, with the peak caught exactly.
    b.sampled(animation, name, Motion::Scale, 0, seconds, 8, breathe(0.04f, 2));
}

// Each block makes a skeleton of its own, so names such as "kelp" may come back in another block.
// Within one block the strand names must differ, since they become bone and slot names.
void addPlants(Content& content) {
    const float seconds = 4;
    const std::string a = "animation";
    {
        SkeletonBuilder b(kBackgroundDir, "plant1");
        addStrand(b, {"kelp", {0, 0}, 5, 42, 24, {46, 128, 86}, 4, 0}, a, seconds);
        addStrand(b, {"grass", {26, 0}, 3, 34, 16, {70, 150, 90}, -10, 0.4f}, a, seconds);
        b.addTo(content);
    }
    {
        SkeletonBuilder b(kBackgroundDir, "plant2");
        addStrand(b, {"weed", {0, 0}, 4, 36, 20, {110, 140, 60}, -6, 0.25f}, a, seconds);
        addStrand(b, {"sprig", {-22, 0}, 2, 30, 14, {90, 130, 70}, 14, 0.6f}, a, seconds);
        b.addTo(content);
    }
    {
        SkeletonBuilder b(kBackgroundDir, "plant3");
        addAnemone(b, "anemone", {0, 0}, 110, {230, 120, 150}, a, seconds);
        b.addTo(content);
    }
    {
        SkeletonBuilder b(kBackgroundDir, "plant4");
        addStrand(b, {"kelp", {0, 0}, 6, 40, 22, {150, 90, 60}, -5, 0.5f}, a, seconds);
        addStrand(b, {"grass", {-24, 0}, 3, 32, 15, {60, 130, 90}, 12, 0.1f}, a, seconds);
        b.addTo(content);
    }
    {
        SkeletonBuilder b(kBackgroundDir, "plant5");
        addStrand(b, {"weed", {24, 18}, 4, 32, 17, {60, 140, 100}, -12, 0.3f}, a, seconds);
        // The rock comes last so that it is drawn over the strand's foot, which lies within its
        // outline.
        addRock(b, "rock", {20, 10}, 110, 60);
        b.addTo(content);
    }
    {
        SkeletonBuilder b(kBackgroundDir, "plant6");
        addAnemone(b, "anemone", {-26, 20}, 80, {240, 170, 90}, a, seconds);
        // Here too the later rock covers the lower part of what grows from it.
        addRock(b, "rock", {-20, 10}, 120, 64);
        b.addTo(content);
    }
}

// Light falling through the water from the surface, and bubbles rising through it, over the whole
// table (the skeleton sits at the middle of the screen).
void addWater(Content& content) {
    SkeletonBuilder b(kBackgroundDir, "water");
    const std::string a = "animation";
    const float seconds = 8;
    const float rayX[] = {-460, -180, 90, 380};
    for (int i = 0; i < 4; ++i) {
        std::string bone = "ray" + std::to_string(i + 1);
        // The bone sits at the upper end of the ray: the picture is 640 high and centred 320 below
        // it, so its top edge is at 360.
        b.bone(bone, "", {rayX[i], 360});
        b.image(bone, bone, 150, 640,
                [](Canvas& c) {
                    // Eight faint shapes lie over one another, each narrower and 40 shorter than
                    // the last. The lower end of the ray is covered by the first alone, so the
                    // light fades downwards and towards its sides.
                    for (int band = 0; band < 8; ++band) {
                        float inset = band * 9.0f;
                        c.fill(polygon({{45 + inset / 2, 0},
                                        {105 - inset / 2, 0},
                                        {150 - inset, 640 - band * 40.0f},
                                        {inset, 640 - band * 40.0f}}),
                               {210, 255, 240, 7});
                    }
                },
                {30, -320});
        // Sideways only: a sliding picture is copied, not composed again, on every frame.
        b.sampled(a, bone, Motion::Translate, 0, seconds, 16, drift(40, 0, 1, 0.27f * i));
    }
    // Each bubble climbs from below the table to above it once per loop, starting at its own height.
    const float bubbleX[] = {-560, -330, -90, 150, 310, 520, -440, 440};
    // The climb runs from -410 to 410 around the middle of the screen.
    const float rise = 820, bottom = -410;
    for (int i = 0; i < 8; ++i) {
        std::string lift = "lift" + std::to_string(i + 1), bubble = "bubble" + std::to_string(i + 1);
        // Multiplying by 5 visits all eight eighths once, in the order 0, 5, 2, 7, 4, 1, 6, 3, so
        // bubbles made one after another start at quite different heights.
        float start = static_cast<float>((i * 5) % 8) / 8;
        // Two bones per bubble keep the climb and the sideways drift apart. Both are translations,
        // and on one bone their keys would mix in a single track.
        b.bone(lift, "", {bubbleX[i], bottom});
        b.bone(bubble, lift);
        // The radius takes the values 5, 8 and 11 in turn; the side leaves one pixel around the
        // circle.
        float r = 5 + (i % 3) * 3.0f;
        int side = static_cast<int>(2 * r + 2);
        b.image(bubble, bubble, side, side, [r](Canvas& c) {
            Point o{r + 1, r + 1};
            c.fill(circle(o, r) - circle(o, r - 1.6f), {220, 250, 255, 150});
            c.fill(circle({o.x - r * 0.35f, o.y - r * 0.35f}, r * 0.3f), {255, 255, 255, 170});
        });
        // This is when the bubble reaches the top. For a start of 0.625 it is 3 seconds: 307.5
        // units climbed in 3 seconds, then 512.5 in the other 5, both at 102.5 a second.
        float wrapAt = (1 - start) * seconds;
        // The two keys at wrapAt must stay in this order, top before bottom, to make the jump. The
        // last key equals the first, so the loop closes without another one.
        b.key(a, lift, Motion::Translate, 0, 0, start * rise)
            .key(a, lift, Motion::Translate, wrapAt, 0, rise)
            .key(a, lift, Motion::Translate, wrapAt, 0, 0)
            .key(a, lift, Motion::Translate, seconds, 0, start * rise);
        b.sampled(a, bubble, Motion::Translate, 0, seconds, 16, drift(8, 0, 3, 0.1f * i));
    }
    b.addTo(content);
}

// ---- cards on the loading screen ----------------------------------------------------------------

void drawCard(Canvas& c, const char* rank, int suit) {
    float w = c.width(), h = c.height();
    c.fill(roundedRect(0, 0, w, h, 12), {40, 40, 60, 120});
    // The white face is set in by 3 at the sides, 2 above and 4 below, which leaves a rim of the
    // dark shape that is heaviest at the bottom.
    c.fill(roundedRect(3, 2, w - 6, h - 6, 10), kWhite);
    c.fill(roundedFrame(8, 7, w - 16, h - 16, 7, 2), withAlpha(suitColor(suit), 90));
    c.text(rank, {24, 26}, 26, {suitColor(suit)});
    c.text(suitSymbol(suit), {24, 52}, 22, {suitColor(suit)});
    c.text(suitSymbol(suit), {w / 2 + 6, h / 2 + 10}, 64, {suitColor(suit)});
}

// The loading screen's title: a fan of three cards that opens and closes, a star above them that
// breathes and turns, sparkles that blink, and a banner; the whole group floats gently.
void addTitle(Content& content) {
    SkeletonBuilder b("skeleton/main_menu/", "main_menu");
    const std::string a = "animation";
    const float seconds = 3;
    // The fan, the glow, the star, the sparkles and the banner all hang on "float", so its one
    // track moves the whole group.
    b.bone("float", "", {0, -40}).bone("fan", "float", {0, -30});
    b.sampled(a, "float", Motion::Translate, 0, seconds, 12, drift(0, 8));
    // First in the list, and so behind everything else.
    b.image("glow", "float", 520, 300, [](Canvas& c) { glow(c, {150, 220, 255, 150}); }, {0, 40});
    struct Card {
        const char* rank;
        int suit;
        float rest, open;
    };
    // The order is also the drawing order: the ace comes last, in front, and keeps still because
    // its open angle is 0.
    const Card cards[] = {{"K", 1, 8, 24}, {"Q", 3, -8, -24}, {"A", 0, 0, 0}};
    for (const Card& card : cards) {
        std::string bone = std::string("card_") + card.rank;
        b.bone(bone, "fan", {0, 0, card.rest});
        // The centre is half the card's height above the bone, so a card turns about the middle of
        // its lower edge.
        b.image(bone, bone, 120, 170, [card](Canvas& c) { drawCard(c, card.rank, card.suit); }, {0, 85});
        if (card.open != 0) {
            // The rest angle is already in the bone's place, so the keys hold only what is added
            // to it: 16 for the king, -16 for the queen. The fan is open from 0.9 to 2.1 seconds
            // and closed at both ends of the loop.
            float d = card.open - card.rest;
            b.key(a, bone, Motion::Rotate, 0, 0)
                .key(a, bone, Motion::Rotate, 0.9f, d)
                .key(a, bone, Motion::Rotate, 2.1f, d)
                .key(a, bone, Motion::Rotate, seconds, 0);
        }
    }
    b.bone("star", "float", {0, 200});
    // The dark star is larger and lower than the gold one, so it shows as a rim, thicker below;
    // the small pale one is a shine up and to the left.
    b.image("star", "star", 96, 96, [](Canvas& c) {
        c.fill(star({48, 50}, 46, 20), kDarkGold);
        c.fill(star({48, 48}, 42, 18), kGold);
        c.fill(star({44, 42}, 14, 6), {255, 245, 200});
    });
    b.sampled(a, "star", Motion::Scale, 0, seconds, 12, breathe(0.12f, 2));
    b.sampled(a, "star", Motion::Rotate, 0, seconds, 12, swing(10));
    const Point sparkles[] = {{-150, 170}, {160, 120}, {-120, -10}};
    for (int i = 0; i < 3; ++i) {
        std::string name = "sparkle" + std::to_string(i + 1);
        b.image(
            name, "float", 30, 30,
            [](Canvas& c) {
                c.fill(star({15, 15}, 15, 3, 4), {255, 255, 230});
            },
            sparkles[i]);
        // The sparkles light at 0.4, 1.2 and 2 seconds and are out half a second later, so no two
        // shine at once and all are dark when the loop ends.
        float on = 0.4f + i * 0.8f;
        // The stepped key holds 0 until the sparkle lights. A linear one would let it brighten
        // slowly from the start.
        b.key(a, name, Motion::Opacity, 0, 0, 0, true)
            .key(a, name, Motion::Opacity, on, 255)
            .key(a, name, Motion::Opacity, on + 0.5f, 0);
    }
    b.bone("banner", "float", {0, -70});
    b.image("banner", "banner", 440, 84, [](Canvas& c) {
        // The notched tails go down first, and the banner's body then covers their inner ends.
        c.fill(polygon({{0, 22}, {40, 22}, {40, 78}, {0, 78}, {18, 50}}) |
                   polygon({{440, 22}, {400, 22}, {400, 78}, {440, 78}, {422, 50}}),
               {150, 40, 40});
        c.fill(roundedRect(30, 8, 380, 62, 14), {210, 60, 50});
        c.fill(roundedFrame(36, 13, 368, 52, 10, 3), {255, 210, 120});
        c.fitText("SOLITAIRE", {220, 39}, 330, 40, {kWhite, {120, 30, 30}, 8});
    });
    // A phase of 0.25 starts the breath halfway, at 1.02, so the banner is out of step with the
    // star.
    b.sampled(a, "banner", Motion::Scale, 0, seconds, 12, breathe(0.04f, 1, 0.25f));
    b.addTo(content);
}

// ---- small creatures and badges -----------------------------------------------------------------

struct FishLook {
    // Tail, stripes, eye and motion are all fractions of the size, so one look serves a fish of
    // any scale.
    Color body, fin;
    float size;  // body length
};

// A fish facing left whose tail beats and whose body rises and falls.
void addFish(SkeletonBuilder& b, const std::string& parent, const FishLook& look,
             const std::string& animation, float seconds) {
    float s = look.size;
    // The names are fixed, so a skeleton can hold one such fish. The tail's joint lies inside the
    // body, 0.42 of the length from its middle, and the body is added later and hides it.
    b.bone("fish", parent).bone("tail", "fish", {s * 0.42f, 0});
    b.image("tail", "tail", static_cast<int>(s * 0.4f), static_cast<int>(s * 0.5f),
            [look, s](Canvas& c) {
                float w = s * 0.4f, h = s * 0.5f;
                c.fill(polygon({{0, h / 2}, {w, 0}, {w * 0.8f, h / 2}, {w, h}}), look.fin);
            },
            {s * 0.16f, 0});
    b.image("body", "fish", static_cast<int>(s), static_cast<int>(s * 0.62f), [look, s](Canvas& c) {
        float w = s, h = s * 0.62f;
        c.fill(ellipse({w / 2, h / 2}, w / 2, h / 2), look.body);
        // The mask keeps a narrow band out of every fifth of the width: for a length of 70, about
        // 4.4 pixels in every 14. Starting from the body's own ellipse keeps the stripes inside
        // it.
        c.fill(masked(ellipse({w / 2, h / 2}, w / 2, h / 2),
                      [w](float x, float) { return std::fmod(x, w / 5) < w / 16; }),
               mix(look.body, kWhite, 0.5f));
        c.fill(polygon({{w * 0.45f, h * 0.15f}, {w * 0.7f, 0}, {w * 0.65f, h * 0.3f}}), look.fin);
        c.fill(circle({w * 0.24f, h * 0.4f}, h * 0.13f), kWhite);
        // The pupil sits a little left of the white's middle, so the fish looks the way it swims.
        c.fill(circle({w * 0.22f, h * 0.4f}, h * 0.07f), kInk);
    });
    // Four beats over 16 steps leave four keys a beat: 0, 18, 0 and -18 degrees. Another phase or
    // fewer steps would miss the extremes and weaken the beat.
    b.sampled(animation, "tail", Motion::Rotate, 0, seconds, 16, swing(18, 4));
    b.sampled(animation, "fish", Motion::Translate, 0, seconds, 12, drift(0, s * 0.06f));
    // The tilt is a quarter cycle away from the rise and fall, so it is greatest as the fish
    // passes its middle height.
    b.sampled(animation, "fish", Motion::Rotate, 0, seconds, 12, swing(4, 1, 0.25f));
}

void addSettingsFish(Content& content) {
    SkeletonBuilder b("skeleton/", "fish");
    addFish(b, "", {{250, 160, 60}, {230, 110, 40}, 70}, "animation", 2);
    b.addTo(content);
}

// A gift box that wiggles now and then, its bow breathing, a sparkle blinking above it.
struct GiftLook {
    Color box, ribbon;
};

void addGift(SkeletonBuilder& b, const std::string& parent, const GiftLook& look, float size) {
    const std::string a = "animation";
    float s = size;
    // The bow is a child of the box, so it wiggles along while keeping its own breath. The fixed
    // names allow one gift in a skeleton.
    b.bone("box", parent).bone("bow", "box", {0, s * 0.42f});
    b.image("box", "box", static_cast<int>(s), static_cast<int>(s * 0.9f),
            [look, s](Canvas& c) {
                float w = s, h = s * 0.9f;
                // Box, lid, then ribbon: the lid is wider than the box, and the ribbon has to come
                // after both to cross them.
                c.fill(roundedRect(w * 0.06f, h * 0.3f, w * 0.88f, h * 0.68f, 8), look.box);
                c.fill(roundedRect(0, h * 0.16f, w, h * 0.2f, 6), mix(look.box, kWhite, 0.15f));
                c.fill(rect(w * 0.43f, h * 0.16f, w * 0.14f, h * 0.82f), look.ribbon);
                c.fill(rect(w * 0.06f, h * 0.3f, w * 0.88f, h * 0.04f), withAlpha(kInk, 50));
            },
            {0, s * 0.05f});
    b.image("bow", "bow", static_cast<int>(s * 0.7f), static_cast<int>(s * 0.36f), [look, s](Canvas& c) {
        float w = s * 0.7f, h = s * 0.36f;
        c.fill(ellipse({w * 0.28f, h * 0.5f}, w * 0.26f, h * 0.42f) |
                   ellipse({w * 0.72f, h * 0.5f}, w * 0.26f, h * 0.42f),
               look.ribbon);
        c.fill(circle({w / 2, h * 0.55f}, h * 0.3f), mix(look.ribbon, kWhite, 0.3f));
    });
    // A wiggle in the first half, then rest.
    const float wiggle[] = {0, 8, -8, 6, -4, 0};
    // The keys stand 0.12 seconds apart, so the wiggle dies out at 0.6.
    for (int i = 0; i < 6; ++i) b.key(a, "box", Motion::Rotate, 0.12f * i, wiggle[i]);
    // This holds the box upright up to 2 seconds, the length that the bow's breath and the fish
    // carrying a gift also have.
    b.key(a, "box", Motion::Rotate, 2, 0);
    b.sampled(a, "bow", Motion::Scale, 0, 2, 8, breathe(0.1f, 2));
    b.image("sparkle", "box", 24, 24,
            [](Canvas& c) {
                c.fill(star({12, 12}, 12, 2.5f, 4), {255, 255, 220});
            },
            {s * 0.45f, s * 0.55f});
    // Dark until 0.9 seconds, when the box is already still, then lit at once and faded out by
    // 1.4.
    b.key(a, "sparkle", Motion::Opacity, 0, 0, 0, true)
        .key(a, "sparkle", Motion::Opacity, 0.9f, 255)
        .key(a, "sparkle", Motion::Opacity, 1.4f, 0);
}

void addGifts(Content& content) {
    struct Named {
        const char* dir;
        const char* name;
        GiftLook look;
        float size;
    };
    const Named gifts[] = {
        {"skeleton/gift/", "gift", {{220, 60, 70}, kGold}, 150},
        {"skeleton/map_gift/", "map_gift", {{120, 80, 200}, {120, 230, 140}}, 110},
    };
    for (const Named& gift : gifts) {
        SkeletonBuilder b(gift.dir, gift.name);
        addGift(b, "", gift.look, gift.size);
        b.addTo(content);
    }
    // The fish gift: a fish carrying a little gift; its icon is the same, smaller.
    for (auto [name, size] : {std::pair{"fish_gift", 150.0f}, std::pair{"fish_gift_icon", 80.0f}}) {
        SkeletonBuilder b(std::string("skeleton/") + name + "/", name);
        addFish(b, "", {{90, 180, 240}, {40, 120, 210}, size}, "animation", 2);
        // The "fish" bone comes from addFish, so this call has to follow it. The gift then bobs
        // and tilts with the fish and is drawn in front of it, at 52.5 units on the large one and
        // 28 on the icon.
        addGift(b, "fish", {{240, 80, 90}, kGold}, size * 0.35f);
        b.addTo(content);
    }
}

// The map's light behind the current level: a glow that breathes and rays that turn.
void addLevelLight(Content& content) {
    SkeletonBuilder b("skeleton/", "skeleton_level_light2");
    // This animation has a name of its own, unlike the "animation" of most skeletons here.
    const std::string a = "level_light";
    // Separate bones let the rays turn without the glow's breath changing their size.
    b.bone("rays", "").bone("glow", "");
    b.image("rays", "rays", 200, 200, [](Canvas& c) { rays(c, {255, 240, 170, 110}, 12); });
    b.image("glow", "glow", 160, 160, [](Canvas& c) { glow(c, {255, 230, 140, 220}); });
    // A whole clockwise turn in 6 seconds ends as it began. With 12 equal rays, any multiple of 30
    // degrees would also close the loop.
    b.key(a, "rays", Motion::Rotate, 0, 0).key(a, "rays", Motion::Rotate, 6, -360);
    // Three breaths over 12 steps give four keys each, so every peak of 1.15 is hit.
    b.sampled(a, "glow", Motion::Scale, 0, 6, 12, breathe(0.15f, 3));
    b.addTo(content);
}

// The red dot on a badge, beating.
void addRedDot(Content& content) {
    SkeletonBuilder b("skeleton/red_dot2/", "red_dot2");
    b.bone("dot", "");
    b.image("dot", "dot", 40, 40, [](Canvas& c) {
        c.fill(circle({20, 20}, 19), {150, 20, 20});
        c.fill(circle({20, 20}, 16), {230, 40, 40});
        c.fill(circle({15, 14}, 5), {255, 170, 160});
    });
    // The beat is over at 0.3 seconds; the last key keeps the dot at rest until 1, which spaces
    // the beats.
    b.key("animation", "dot", Motion::Scale, 0, 1, 1)
        .key("animation", "dot", Motion::Scale, 0.15f, 1.2f, 1.2f)
        .key("animation", "dot", Motion::Scale, 0.3f, 1, 1)
        .key("animation", "dot", Motion::Scale, 1, 1, 1);
    b.addTo(content);
}

// ---- celebrations and the result characters ------------------------------------------------------

// The table's win: rays open behind a big star that pops up, and small stars fly out and fade. Played
// once; it holds the star until the table hides it.
void addTableWin(Content& content) {
    SkeletonBuilder b("skeleton/in_the_game_win/", "in_the_game_win");
    const std::string a = "animation";
    b.bone("rays", "").bone("star", "");
    b.image("rays", "rays", 560, 560, [](Canvas& c) { rays(c, {255, 230, 120, 90}, 16); });
    // The rays fade in while they grow and go on turning slowly to the end.
    b.key(a, "rays", Motion::Opacity, 0, 0).key(a, "rays", Motion::Opacity, 0.4f, 255);
    b.key(a, "rays", Motion::Scale, 0, 0.2f, 0.2f).key(a, "rays", Motion::Scale, 0.5f, 1, 1);
    b.key(a, "rays", Motion::Rotate, 0, 0).key(a, "rays", Motion::Rotate, 1.8f, -40);
    for (int i = 0; i < 8; ++i) {
        std::string bone = "spark" + std::to_string(i + 1);
        // The stars leave 45 degrees apart; the extra 0.3 radians, about 17 degrees, keeps them
        // off the straight horizontal and vertical.
        float angle = 2 * kPi * i / 8 + 0.3f;
        b.bone(bone, "");
        b.image(bone, bone, 40, 40, [](Canvas& c) { c.fill(star({20, 21}, 19, 8), kGold); });
        // Each star waits in the middle until 0.2 seconds, then flies 260 units out in one second.
        b.key(a, bone, Motion::Translate, 0.2f, 0, 0)
            .key(a, bone, Motion::Translate, 1.2f, 260 * std::cos(angle), 260 * std::sin(angle));
        // Hidden until the flight starts, then fading all along it and gone at 1.3 seconds, just
        // after the star stops.
        b.key(a, bone, Motion::Opacity, 0, 0, 0, true)
            .key(a, bone, Motion::Opacity, 0.2f, 255)
            .key(a, bone, Motion::Opacity, 1.3f, 0);
    }
    // Added after the rays and the small stars, so these come out from behind it.
    b.image("star", "star", 200, 200, [](Canvas& c) {
        c.fill(star({100, 104}, 96, 42), kDarkGold);
        c.fill(star({100, 100}, 90, 39), kGold);
        c.fill(star({92, 86}, 30, 13), {255, 245, 200});
    });
    // The size shoots past to 1.3, falls back to 0.92 and settles at 1, which makes the pop. The
    // turn below ends earlier, at 0.45 seconds.
    b.key(a, "star", Motion::Scale, 0, 0, 0)
        .key(a, "star", Motion::Scale, 0.35f, 1.3f, 1.3f)
        .key(a, "star", Motion::Scale, 0.55f, 0.92f, 0.92f)
        .key(a, "star", Motion::Scale, 0.7f, 1, 1);
    b.key(a, "star", Motion::Rotate, 0, -90).key(a, "star", Motion::Rotate, 0.45f, 0);
    // The length matches the last key of the rays' turn.
    b.duration(a, 1.8f);
    b.addTo(content);
}

// A round sea creature with a face and two fins, happy or sad.
void addCreature(SkeletonBuilder& b, Color body, bool happy) {
    const float r = 70;
    // The bone is one radius up, so the round body rests on the skeleton's origin.
    b.bone("body", "", {0, r});
    for (int side : {-1, 1}) {
        std::string fin = side < 0 ? "fin_left" : "fin_right";
        // The side mirrors the angle. Positive is anticlockwise, so 30 on the right and -30 on the
        // left both raise the tips, while -40 and 40 let them droop.
        b.bone(fin, "body", {side * r * 0.85f, -r * 0.1f, side * (happy ? 30.0f : -40.0f)});
        // The picture is shifted 26 outwards, so a fin turns near its inner end. Fins are added
        // before the body, which covers those ends.
        b.image(fin, fin, 64, 34,
                [body, side](Canvas& c) {
                    c.fill(ellipse({32, 17}, 31, 15), mix(body, {120, 40, 20}, 0.25f));
                    // The highlight moves to the fin's inner half on either side.
                    c.fill(ellipse({side < 0 ? 40.0f : 24.0f, 14}, 16, 6), mix(body, kWhite, 0.3f));
                },
                {side * 26.0f, 0});
    }
    b.image("body", "body", 2 * static_cast<int>(r), 2 * static_cast<int>(r), [body, happy, r](Canvas& c) {
        Point o{r, r};
        c.fill(circle(o, r), mix(body, {120, 40, 20}, 0.3f));
        c.fill(circle(o, r - 4), body);
        c.fill(ellipse({r * 0.7f, r * 0.55f}, r * 0.3f, r * 0.18f), mix(body, kWhite, 0.45f));
        for (float x : {r * 0.65f, r * 1.35f}) {
            c.fill(circle({x, r * 0.85f}, r * 0.2f), kWhite);
            // Sad pupils sit lower and 2 pixels to the left, so the creature looks down and aside.
            c.fill(circle({x + (happy ? 0 : -2), r * (happy ? 0.85f : 0.92f)}, r * 0.1f), kInk);
        }
        if (happy) {
            // Cutting away everything above 1.3 r leaves the lower half of the ellipse, an open
            // smile; the tongue drawn next fits within it.
            c.fill(ellipse({r, r * 1.3f}, r * 0.38f, r * 0.28f) - rect(0, 0, 2 * r, r * 1.3f), kInk);
            c.fill(ellipse({r, r * 1.48f}, r * 0.2f, r * 0.08f), {240, 110, 120});
        } else {
            // Taking a lower, smaller ellipse from the larger one leaves an arch, and the
            // rectangle removes what lies below 1.55 r, so the corners of the mouth point down.
            c.fill(ellipse({r, r * 1.55f}, r * 0.3f, r * 0.18f) -
                       ellipse({r, r * 1.62f}, r * 0.26f, r * 0.16f) - rect(0, r * 1.55f, 2 * r, r),
                   kInk);
            for (float x : {r * 0.65f, r * 1.35f}) {
                float tilt = x < r ? -1.0f : 1.0f;  // the inner ends raised
                c.fill(stroke({x - r * 0.2f, r * 0.55f - tilt * r * 0.08f},
                              {x + r * 0.2f, r * 0.55f + tilt * r * 0.08f}, 5),
                       kInk);
            }
        }
    });
}

void addResultCharacters(Content& content) {
    const std::string a = "animation";
    {
        // The win: the creature hops, squashes as it lands and waves both fins.
        SkeletonBuilder b("skeleton/you_win/", "you_win");
        // On the root and not on the body, so the shadow stays on the ground during the hop; added
        // first, it lies beneath the creature.
        b.image("shadow", "root", 120, 24,
                [](Canvas& c) {
                    c.fill(ellipse({60, 12}, 58, 10), kShadow);
                },
                {0, 4});
        addCreature(b, {255, 170, 60}, true);
        b.key(a, "body", Motion::Translate, 0, 0, 0)
            .key(a, "body", Motion::Translate, 0.35f, 0, 60)
            .key(a, "body", Motion::Translate, 0.7f, 0, 0)
            .key(a, "body", Motion::Translate, 1.2f, 0, 0);
        // Width and height change in opposite directions, which keeps the body's bulk about the
        // same. The squash at 0.75 seconds follows the landing at 0.7, and the one at 1.2 equals
        // the first key, ready for the next hop.
        b.key(a, "body", Motion::Scale, 0, 1.12f, 0.88f)
            .key(a, "body", Motion::Scale, 0.15f, 0.94f, 1.06f)
            .key(a, "body", Motion::Scale, 0.6f, 1, 1)
            .key(a, "body", Motion::Scale, 0.75f, 1.12f, 0.88f)
            .key(a, "body", Motion::Scale, 0.9f, 1, 1)
            .key(a, "body", Motion::Scale, 1.2f, 1.12f, 0.88f);
        // Opposite signs mirror the two waves, so both tips go up together, twice in each hop.
        b.sampled(a, "fin_left", Motion::Rotate, 0, 1.2f, 12, swing(-25, 2));
        b.sampled(a, "fin_right", Motion::Rotate, 0, 1.2f, 12, swing(25, 2));
        b.addTo(content);
    }
    {
        // The loss: the creature sways slowly with drooping fins and a tear runs down and falls.
        SkeletonBuilder b("skeleton/level_failed/", "level_failed");
        b.image("shadow", "root", 120, 24,
                [](Canvas& c) {
                    c.fill(ellipse({60, 12}, 58, 10), kShadow);
                },
                {0, 4});
        addCreature(b, {120, 160, 220}, false);
        b.sampled(a, "body", Motion::Rotate, 0, 3, 12, swing(5));
        b.sampled(a, "fin_left", Motion::Rotate, 0, 3, 12, swing(6, 2));
        // The minus sign and the half cycle cancel out, so this equals swing(6, 2): both fins turn
        // the same way at once, unlike the mirrored wave of the win.
        b.sampled(a, "fin_right", Motion::Rotate, 0, 3, 12, swing(-6, 2, 0.5f));
        // A child of the body, so the tear sways with the face; it starts just outside the left
        // eye.
        b.bone("tear", "body", {-46, 4});
        b.image("tear", "tear", 16, 22, [](Canvas& c) {
            c.fill(circle({8, 14}, 7) | polygon({{8, 0}, {14.5f, 12}, {1.5f, 12}}), {150, 210, 255, 230});
        });
        b.key(a, "tear", Motion::Translate, 0, 0, 0, true)
            .key(a, "tear", Motion::Translate, 1, 0, 0)
            .key(a, "tear", Motion::Translate, 2.4f, 0, -70);
        // Unseen for the first second, then shown while it slides, and out by 2.5. The return to
        // its starting place at the loop's end is therefore not seen.
        b.key(a, "tear", Motion::Opacity, 0, 0, 0, true)
            .key(a, "tear", Motion::Opacity, 1, 255)
            .key(a, "tear", Motion::Opacity, 2.2f, 255)
            .key(a, "tear", Motion::Opacity, 2.5f, 0);
        b.duration(a, 3);
        b.addTo(content);
    }
}

// ---- the treasure chest ---------------------------------------------------------------------------

// A blue chest with gold bands. "standby" breathes with a glow; "whereabouts" drops it in and it lands
// with a squash; "oppen1" shakes it and throws the lid open on a burst of light; "oppen2" bounces the
// open chest for each later reward.
void addTreasureChest(Content& content) {
    SkeletonBuilder b("skeleton/treasure_box_blue/", "treasure_box_blue");
    const Color blue{50, 90, 190}, darkBlue{30, 50, 120};
    // The lid's bone is at the upper left corner of the base, which makes that corner the hinge: a
    // positive angle lifts the right side. The light is not a child of the chest, so shaking does
    // not move it.
    b.bone("light", "", {0, 110}).bone("chest", "").bone("lid", "chest", {-100, 120});
    // The opacity of 0 at the end keeps the light unseen in an animation without keys for it, such
    // as "whereabouts". Being first, it lies behind the chest.
    b.image(
        "light", "light", 420, 420,
        [](Canvas& c) {
            glow(c, {255, 230, 150, 200});
            rays(c, {255, 240, 180, 70}, 14);
        },
        {0, 0}, 0);
    b.image("base", "chest", 200, 120,
            [=](Canvas& c) {
                c.fill(roundedRect(0, 0, 200, 120, 12), darkBlue);
                c.fill(roundedRect(5, 5, 190, 110, 9), blue);
                for (float x : {34.0f, 150.0f}) c.fill(rect(x, 0, 16, 120), kGold);
                c.fill(roundedRect(84, 8, 32, 40, 6), kGold);
                // The circle and the small bar below it join into a keyhole on the lock plate.
                c.fill(circle({100, 24}, 6) | rect(97, 24, 6, 14), kInk);
            },
            {0, 60});
    // The centre is half the picture's size from the hinge, so the lid's lower left corner lies on
    // it.
    b.image("lid", "lid", 212, 70,
            [=](Canvas& c) {
                c.fill(roundedRect(0, 10, 212, 60, 14) | ellipse({106, 34}, 104, 34), darkBlue);
                c.fill(roundedRect(5, 14, 202, 52, 10) | ellipse({106, 36}, 98, 30), blue);
                for (float x : {40.0f, 156.0f}) c.fill(rect(x, 2, 16, 68), kGold);
                c.fill(rect(0, 60, 212, 10), kDarkGold);
            },
            {106, 35});
    // standby
    b.sampled("standby", "chest", Motion::Scale, 0, 2, 8, breathe(0.03f));
    // The lid stays shut for 1.6 seconds, then lifts by 4 degrees and drops again before the loop
    // ends.
    b.key("standby", "lid", Motion::Rotate, 0, 0)
        .key("standby", "lid", Motion::Rotate, 1.6f, 0)
        .key("standby", "lid", Motion::Rotate, 1.75f, 4)
        .key("standby", "lid", Motion::Rotate, 1.9f, 0);
    b.sampled("standby", "light", Motion::Scale, 0, 2, 8, breathe(0.08f));
    b.key("standby", "light", Motion::Opacity, 0, 90)
        .key("standby", "light", Motion::Opacity, 1, 160)
        .key("standby", "light", Motion::Opacity, 2, 90);
    // whereabouts
    b.key("whereabouts", "chest", Motion::Translate, 0, 0, 500)
        .key("whereabouts", "chest", Motion::Translate, 0.4f, 0, 0)
        .key("whereabouts", "chest", Motion::Translate, 0.55f, 0, 24)
        .key("whereabouts", "chest", Motion::Translate, 0.7f, 0, 0);
    // The scale begins to change just before the chest touches down at 0.4 seconds, is flattest at
    // 0.45 and springs back during the small bounce.
    b.key("whereabouts", "chest", Motion::Scale, 0.38f, 1, 1)
        .key("whereabouts", "chest", Motion::Scale, 0.45f, 1.18f, 0.82f)
        .key("whereabouts", "chest", Motion::Scale, 0.6f, 0.95f, 1.05f)
        .key("whereabouts", "chest", Motion::Scale, 0.8f, 1, 1);
    // oppen1
    const float shake[] = {0, 5, -5, 6, -6, 4, 0};
    // Seven keys 0.1 seconds apart end upright at 0.6, so the shaking is over when the lid starts
    // to open at 0.7.
    for (int i = 0; i < 7; ++i) b.key("oppen1", "chest", Motion::Rotate, 0.1f * i, shake[i]);
    // The lid swings past to 48, back to 36 and rests at 40, the angle from which "oppen2" starts.
    b.key("oppen1", "lid", Motion::Rotate, 0.7f, 0)
        .key("oppen1", "lid", Motion::Rotate, 0.9f, 48)
        .key("oppen1", "lid", Motion::Rotate, 1.05f, 36)
        .key("oppen1", "lid", Motion::Rotate, 1.3f, 40);
    // The light appears at the moment the lid starts to move and grows from 0.3 of its size, as if
    // let out.
    b.key("oppen1", "light", Motion::Opacity, 0.7f, 0).key("oppen1", "light", Motion::Opacity, 1.0f, 255);
    b.key("oppen1", "light", Motion::Scale, 0.7f, 0.3f, 0.3f)
        .key("oppen1", "light", Motion::Scale, 1.1f, 1.1f, 1.1f)
        .key("oppen1", "light", Motion::Scale, 1.3f, 1, 1);
    // oppen2
    b.key("oppen2", "lid", Motion::Rotate, 0, 40)
        .key("oppen2", "lid", Motion::Rotate, 0.2f, 50)
        .key("oppen2", "lid", Motion::Rotate, 0.6f, 40);
    b.key("oppen2", "chest", Motion::Scale, 0, 1.1f, 0.9f)
        .key("oppen2", "chest", Motion::Scale, 0.2f, 0.96f, 1.04f)
        .key("oppen2", "chest", Motion::Scale, 0.4f, 1, 1);
    // This animation sets the full opacity itself, since the light's own value is 0.
    b.key("oppen2", "light", Motion::Opacity, 0, 255)
        .key("oppen2", "light", Motion::Scale, 0, 1.2f, 1.2f)
        .key("oppen2", "light", Motion::Scale, 0.6f, 1, 1);
    b.duration("oppen2", 0.6f);
    b.addTo(content);
}

}  // namespace

// Every function builds and adds its own skeletons and shares nothing with the others, so the
// order of the calls only decides the order of the entries in the content.
void addSkeletons(Content& content) {
    addTitle(content);
    addPlants(content);
    addWater(content);
    addSettingsFish(content);
    addGifts(content);
    addLevelLight(content);
    addRedDot(content);
    addTableWin(content);
    addResultCharacters(content);
    addTreasureChest(content);
}

}  // namespace contentgen
