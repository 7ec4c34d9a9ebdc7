/*
 * Animates node properties by writing a value worked out from a start and an end on each update.
 * startWithTarget reads the start from the node and derives the end from it; update then asks
 * valueAt for the value at progress t and hands it to write. Subclasses choose the property
 * through read and write, the goal through endFrom and, for hops and Bezier paths, the route
 * through valueAt. Values travel as Vec3 whatever the property, and components a form does not use
 * are dropped or kept at the node's own value.
 */
#include "engine/core/actions_interval.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

namespace {

// Written so that t = 1 gives `to` and t = 0 gives `from` exactly, with no rounding left over.
float lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t)};
}

// The z of 0 is no offset for a relative move; for a move to a place, endFrom puts the start's z
// in its stead.
Vec3 xy(Vec2 v) {
    return {v.x, v.y, 0};
}

Vec3 channels(Color3B c) {
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

// Rounds to the nearest whole value, so 254.6 gives 255, and clamps before the cast, which would
// otherwise wrap 256 to 0.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::clamp(std::lround(channel), 0L, 255L));
}

// The angle equivalent to `from` (whole turns away) that lies within half a turn of `to`.
float nearestTurn(float from, float to) {
    // fmod keeps the sign and stays under a full turn, so one correction is enough. From 350 to 10
    // the difference is -340, corrected to 20, and the result is -10: the tween then runs from -10
    // up to 10.
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return to - diff;
}

}  // namespace

// The start is read here and not at creation, so a tween that waits in a sequence or is run again
// begins from the node's value at that moment. endFrom needs start_, so the order matters.
void PropertyTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = read(*target);
    end_ = endFrom(start_);
}

// Writes the full value, not a step, so other changes to the same property are overwritten unless
// a subclass takes them into account, as MoveBy does.
void PropertyTween::update(float t) {
    write(*target_, valueAt(t));
}

Vec3 PropertyTween::valueAt(float t) const {
    return lerp(start_, end_, t);
}

// --- position -----------------------------------------------------------------------------------------

RefPtr<MoveBy> MoveBy::create(float seconds, Vec2 delta) {
    return makeRef<MoveBy>(seconds, xy(delta), false);
}

RefPtr<MoveBy> MoveBy::create(float seconds, Vec3 delta) {
    return makeRef<MoveBy>(seconds, delta, true);
}

bool MoveBy::init(float seconds, Vec3 value, bool is3D) {
    setDuration(seconds);
    value_ = value;
    is3D_ = is3D;
    return true;
}

RefPtr<Action> MoveBy::clone() const {
    // Goes round create, whose Vec3 form would turn a 2D move into a 3D one.
    return makeRef<MoveBy>(getDuration(), value_, is3D_);
}

void MoveBy::startWithTarget(Node* target) {
    PropertyTween::startWithTarget(target);
    // Makes the first update see no drift except what happened since the start.
    placed_ = start_;
}

void MoveBy::update(float t) {
    if (relative_) {
        // Whatever moved the node since the last update shifts both ends of this move. If it runs
        // from x = 0 to 100, last left the node at 30 and now finds it at 35, it goes on from 5 to
        // 105.
        Vec3 drift = read(*target_) - placed_;
        start_ = start_ + drift;
        end_ = end_ + drift;
    }
    PropertyTween::update(t);
    // Read back from the node instead of taken from valueAt, so that a component write leaves
    // alone, or any rounding, is not mistaken for drift next time.
    placed_ = read(*target_);
}

Vec3 MoveBy::read(const Node& node) const {
    return node.getPosition3D();
}

Vec3 MoveBy::endFrom(Vec3 start) const {
    if (relative_) return start + value_;
    // A 2D move to a place ends at the z it started from.
    return {value_.x, value_.y, is3D_ ? value_.z : start.z};
}

void MoveBy::write(Node& node, Vec3 value) const {
    if (is3D_) {
        node.setPosition3D(value);
    } else {
        node.setPosition(value.x, value.y);
    }
}

RefPtr<MoveTo> MoveTo::create(float seconds, Vec2 position) {
    return makeRef<MoveTo>(seconds, xy(position), false);
}

RefPtr<MoveTo> MoveTo::create(float seconds, Vec3 position) {
    return makeRef<MoveTo>(seconds, position, true);
}

// Must be overridden: the inherited clone would make a MoveBy, which would take the position for
// an offset.
RefPtr<Action> MoveTo::clone() const {
    return makeRef<MoveTo>(getDuration(), value_, is3D_);
}

RefPtr<JumpBy> JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
    return makeRef<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, Vec2 value, float height, int jumps) {
    MoveBy::init(seconds, xy(value), false);
    height_ = height;
    jumps_ = jumps;
    return true;
}

RefPtr<Action> JumpBy::clone() const {
    return create(getDuration(), {value_.x, value_.y}, height_, jumps_);
}

Vec3 JumpBy::valueAt(float t) const {
    // Each hop is a parabola over its share of the way; it is zero at t = 1, so the end stays exact.
    float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // hop * (1 - hop) peaks at a quarter, hence the factor 4. With two jumps, t = 0.25 gives hop =
    // 0.5 and the full height_, while t = 0.5 gives hop = 0 and is back on the straight line. With
    // no jumps this is a plain move.
    return MoveBy::valueAt(t) + Vec3{0, height_ * 4 * hop * (1 - hop), 0};
}

RefPtr<JumpTo> JumpTo::create(float seconds, Vec2 position, float height, int jumps) {
    return makeRef<JumpTo>(seconds, position, height, jumps);
}

RefPtr<Action> JumpTo::clone() const {
    return create(getDuration(), {value_.x, value_.y}, height_, jumps_);
}

RefPtr<BezierBy> BezierBy::create(float seconds, const BezierConfig& config) {
    return makeRef<BezierBy>(seconds, config);
}

bool BezierBy::init(float seconds, const BezierConfig& config) {
    // The end point goes to MoveBy as its value, so endFrom works out end_ as for a straight move;
    // valueAt takes only the control points from config_.
    MoveBy::init(seconds, xy(config.endPosition), false);
    config_ = config;
    return true;
}

RefPtr<Action> BezierBy::clone() const {
    return create(getDuration(), config_);
}

Vec3 BezierBy::valueAt(float t) const {
    // Relative control points hang on start_, which MoveBy::update shifts along with end_, so
    // drift moves the whole curve without bending it. Otherwise they are positions as given.
    Vec3 origin = relative_ ? start_ : Vec3{};
    Vec3 control1 = origin + xy(config_.controlPoint1), control2 = origin + xy(config_.controlPoint2);
    // Bernstein form: at t = 1 every weight but the end's is zero, so the path ends exactly there.
    float u = 1 - t;
    // Halfway, the weights are 1/8, 3/8, 3/8 and 1/8.
    return start_ * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
           end_ * (t * t * t);
}

RefPtr<BezierTo> BezierTo::create(float seconds, const BezierConfig& config) {
    return makeRef<BezierTo>(seconds, config);
}

RefPtr<Action> BezierTo::clone() const {
    return create(getDuration(), config_);
}

// --- scale --------------------------------------------------------------------------------------------

RefPtr<ScaleBy> ScaleBy::create(float seconds, float scale) {
    return makeRef<ScaleBy>(seconds, Vec3{scale, scale, scale}, true);
}

RefPtr<ScaleBy> ScaleBy::create(float seconds, float scaleX, float scaleY) {
    // The z factor is a filler, since endFrom and write ignore it when uniform_ is false.
    return makeRef<ScaleBy>(seconds, Vec3{scaleX, scaleY, 1}, false);
}

bool ScaleBy::init(float seconds, Vec3 value, bool uniform) {
    setDuration(seconds);
    value_ = value;
    uniform_ = uniform;
    return true;
}

RefPtr<Action> ScaleBy::clone() const {
    return makeRef<ScaleBy>(getDuration(), value_, uniform_);
}

Vec3 ScaleBy::read(const Node& node) const {
    return {node.getScaleX(), node.getScaleY(), node.getScaleZ()};
}

Vec3 ScaleBy::endFrom(Vec3 start) const {
    // The factor applies to the scale at the start: 2 scaled by 1.5 ends at 3, and a scale of 0
    // stays 0.
    return {start.x * value_.x, start.y * value_.y, uniform_ ? start.z * value_.z : start.z};
}

void ScaleBy::write(Node& node, Vec3 value) const {
    if (uniform_) {
        node.setScale3D(value);
    } else {
        node.setScale(value.x, value.y);
    }
}

RefPtr<ScaleTo> ScaleTo::create(float seconds, float scale) {
    return makeRef<ScaleTo>(seconds, Vec3{scale, scale, scale}, true);
}

RefPtr<ScaleTo> ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(seconds, Vec3{scaleX, scaleY, 1}, false);
}

RefPtr<Action> ScaleTo::clone() const {
    return makeRef<ScaleTo>(getDuration(), value_, uniform_);
}

// --- rotation -----------------------------------------------------------------------------------------

RefPtr<RotateBy> RotateBy::create(float seconds, float degrees) {
    // The 2D angle sits in z, the component that write passes to setRotation.
    return makeRef<RotateBy>(seconds, Vec3{0, 0, degrees}, false);
}

RefPtr<RotateBy> RotateBy::create(float seconds, Vec3 degrees) {
    return makeRef<RotateBy>(seconds, degrees, true);
}

bool RotateBy::init(float seconds, Vec3 value, bool is3D) {
    setDuration(seconds);
    value_ = value;
    is3D_ = is3D;
    return true;
}

RefPtr<Action> RotateBy::clone() const {
    return makeRef<RotateBy>(getDuration(), value_, is3D_);
}

Vec3 RotateBy::read(const Node& node) const {
    return node.getRotation3D();
}

void RotateBy::write(Node& node, Vec3 value) const {
    if (is3D_) {
        node.setRotation3D(value);
    } else {
        node.setRotation(value.z);
    }
}

RefPtr<RotateTo> RotateTo::create(float seconds, float degrees) {
    return makeRef<RotateTo>(seconds, Vec3{0, 0, degrees}, false);
}

RefPtr<RotateTo> RotateTo::create(float seconds, Vec3 degrees) {
    return makeRef<RotateTo>(seconds, degrees, true);
}

RefPtr<Action> RotateTo::clone() const {
    return makeRef<RotateTo>(getDuration(), value_, is3D_);
}

// The base call comes first because the adjustment needs end_. In the 2D form x and y end where
// they start, so nearestTurn leaves them unchanged.
void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    // Start from the equivalent of the current angle nearest the end: the short way, ending exactly.
    start_ = {nearestTurn(start_.x, end_.x), nearestTurn(start_.y, end_.y), nearestTurn(start_.z, end_.z)};
}

// --- opacity and colour -------------------------------------------------------------------------------

RefPtr<FadeTo> FadeTo::create(float seconds, uint8_t opacity) {
    return makeRef<FadeTo>(seconds, opacity);
}

bool FadeTo::init(float seconds, uint8_t opacity) {
    setDuration(seconds);
    opacity_ = opacity;
    return true;
}

RefPtr<Action> FadeTo::clone() const {
    // opacity_ was set from a byte, so converting it back loses nothing.
    return create(getDuration(), toByte(opacity_));
}

Vec3 FadeTo::read(const Node& node) const {
    return {static_cast<float>(node.getOpacity()), 0, 0};
}

void FadeTo::write(Node& node, Vec3 value) const {
    node.setOpacity(toByte(value.x));
}

// Fades from the node's current opacity, not from 0, so a node already at 255 shows no change.
RefPtr<FadeIn> FadeIn::create(float seconds) {
    return makeRef<FadeIn>(seconds, uint8_t{255});
}

RefPtr<Action> FadeIn::clone() const {
    return create(getDuration());
}

RefPtr<FadeOut> FadeOut::create(float seconds) {
    return makeRef<FadeOut>(seconds, uint8_t{0});
}

RefPtr<Action> FadeOut::clone() const {
    return create(getDuration());
}

RefPtr<TintBy> TintBy::create(float seconds, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    Vec3 delta{static_cast<float>(deltaRed), static_cast<float>(deltaGreen), static_cast<float>(deltaBlue)};
    return makeRef<TintBy>(seconds, delta);
}

bool TintBy::init(float seconds, Vec3 value) {
    setDuration(seconds);
    value_ = value;
    return true;
}

RefPtr<Action> TintBy::clone() const {
    return makeRef<TintBy>(getDuration(), value_);
}

Vec3 TintBy::read(const Node& node) const {
    return channels(node.getColor());
}

Vec3 TintBy::endFrom(Vec3 start) const {
    // Clamping the end, not just the written bytes, spreads the change over the whole duration:
    // 200 plus 100 heads for 255 and arrives at t = 1, not partway. The excess is lost, so a
    // following -100 gives 155, not 200.
    Vec3 end = start + value_;
    return {std::clamp(end.x, 0.0f, 255.0f), std::clamp(end.y, 0.0f, 255.0f),
            std::clamp(end.z, 0.0f, 255.0f)};
}

void TintBy::write(Node& node, Vec3 value) const {
    node.setColor({toByte(value.x), toByte(value.y), toByte(value.z)});
}

RefPtr<TintTo> TintTo::create(float seconds, Color3B color) {
    return makeRef<TintTo>(seconds, channels(color));
}

RefPtr<TintTo> TintTo::create(float seconds, uint8_t red, uint8_t green, uint8_t blue) {
    return create(seconds, Color3B{red, green, blue});
}

RefPtr<Action> TintTo::clone() const {
    // value_ already holds the channels as floats, so it is passed on without going back through
    // Color3B.
    return makeRef<TintTo>(getDuration(), value_);
}

// --- waiting ------------------------------------------------------------------------------------------

RefPtr<DelayTime> DelayTime::create(float seconds) {
    return makeRef<DelayTime>(seconds);
}

// The duration is the whole effect: Sequence adds it to its running totals, which puts off the
// parts that follow.
bool DelayTime::init(float seconds) {
    setDuration(seconds);
    return true;
}

RefPtr<Action> DelayTime::clone() const {
    return create(getDuration());
}

}  // namespace engine
