#pragma once
// Actions that carry a node property over time: position, scale, rotation, opacity, colour, jumps
// and Bezier paths, and the pause between other actions. Each "By" action is relative to the value
// the node has when it starts; each "To" action ends on the given value.

#include <cstdint>

#include "engine/core/action.h"
#include "engine/core/math.h"

namespace engine {

// An interval that carries a property of up to three components from the value the node has at the
// start to an end value fixed at the start, in a straight line unless valueAt says otherwise.
class PropertyTween : public ActionInterval {
  public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    // The property's value on the node now, where it goes from `start`, and how a value is shown.
    virtual Vec3 read(const Node& node) const = 0;
    virtual Vec3 endFrom(Vec3 start) const = 0;
    virtual void write(Node& node, Vec3 value) const = 0;
    // The value at progress t; it must give end_ exactly at t = 1.
    virtual Vec3 valueAt(float t) const;

    Vec3 start_;
    Vec3 end_;
};

// --- position -----------------------------------------------------------------------------------------

// Moves by an offset. The 2D form leaves the z position alone; the 3D form moves all of it.
// Relative moves add up: whatever else moves the node meanwhile (another MoveBy, a JumpBy) is carried
// along, so a hop over a slide lands where both together lead.
class MoveBy : public PropertyTween {
  public:
    static RefPtr<MoveBy> create(float seconds, Vec2 delta);
    static RefPtr<MoveBy> create(float seconds, Vec3 delta);
    bool init(float seconds, Vec3 value, bool is3D);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec3 read(const Node& node) const override;
    Vec3 endFrom(Vec3 start) const override;
    void write(Node& node, Vec3 value) const override;

    Vec3 value_;
    bool is3D_ = false;
    // The "To" forms go to a place: the value is a position, and other moves do not shift it.
    bool relative_ = true;

  private:
    Vec3 placed_;  // where this move last put the node
};

class MoveTo : public MoveBy {
  public:
    static RefPtr<MoveTo> create(float seconds, Vec2 position);
    static RefPtr<MoveTo> create(float seconds, Vec3 position);
    MoveTo() { relative_ = false; }
    RefPtr<Action> clone() const override;
};

// Hops `jumps` times along the way to an offset, each hop `height` above the straight line (2D).
class JumpBy : public MoveBy {
  public:
    static RefPtr<JumpBy> create(float seconds, Vec2 delta, float height, int jumps);
    bool init(float seconds, Vec2 value, float height, int jumps);
    RefPtr<Action> clone() const override;

  protected:
    Vec3 valueAt(float t) const override;

    float height_ = 0;
    int jumps_ = 0;
};

class JumpTo : public JumpBy {
  public:
    static RefPtr<JumpTo> create(float seconds, Vec2 position, float height, int jumps);
    JumpTo() { relative_ = false; }
    RefPtr<Action> clone() const override;
};

// A cubic Bezier path from the start position (2D).
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// The control points and the end are offsets from the start position.
class BezierBy : public MoveBy {
  public:
    static RefPtr<BezierBy> create(float seconds, const BezierConfig& config);
    bool init(float seconds, const BezierConfig& config);
    RefPtr<Action> clone() const override;

  protected:
    Vec3 valueAt(float t) const override;

    BezierConfig config_;
};

// The control points and the end are positions.
class BezierTo : public BezierBy {
  public:
    static RefPtr<BezierTo> create(float seconds, const BezierConfig& config);
    BezierTo() { relative_ = false; }
    RefPtr<Action> clone() const override;
};

// --- scale --------------------------------------------------------------------------------------------

// Multiplies the scale. The uniform form scales x, y and z, as Node::setScale(s) does; the x/y form
// leaves z alone.
class ScaleBy : public PropertyTween {
  public:
    static RefPtr<ScaleBy> create(float seconds, float scale);
    static RefPtr<ScaleBy> create(float seconds, float scaleX, float scaleY);
    bool init(float seconds, Vec3 value, bool uniform);
    RefPtr<Action> clone() const override;

  protected:
    Vec3 read(const Node& node) const override;
    Vec3 endFrom(Vec3 start) const override;
    void write(Node& node, Vec3 value) const override;

    Vec3 value_;
    bool uniform_ = true;
};

class ScaleTo : public ScaleBy {
  public:
    static RefPtr<ScaleTo> create(float seconds, float scale);
    static RefPtr<ScaleTo> create(float seconds, float scaleX, float scaleY);
    RefPtr<Action> clone() const override;

  protected:
    Vec3 endFrom(Vec3 start) const override { return {value_.x, value_.y, uniform_ ? value_.z : start.z}; }
};

// --- rotation -----------------------------------------------------------------------------------------

// Turns by an angle in degrees. The 2D form turns in the screen plane (the z part of the 3D
// rotation); the 3D form turns about x, y and z, through Node::setRotation3D.
class RotateBy : public PropertyTween {
  public:
    static RefPtr<RotateBy> create(float seconds, float degrees);
    static RefPtr<RotateBy> create(float seconds, Vec3 degrees);
    bool init(float seconds, Vec3 value, bool is3D);
    RefPtr<Action> clone() const override;

  protected:
    Vec3 read(const Node& node) const override;
    Vec3 endFrom(Vec3 start) const override { return start + value_; }
    void write(Node& node, Vec3 value) const override;

    Vec3 value_;
    bool is3D_ = false;
};

// Turns to an angle the short way round: each angle turns at most half a turn, whichever direction
// that is (from 350 to 10 degrees it turns +20). It ends on the given angle exactly.
class RotateTo : public RotateBy {
  public:
    static RefPtr<RotateTo> create(float seconds, float degrees);
    static RefPtr<RotateTo> create(float seconds, Vec3 degrees);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;

  protected:
    Vec3 endFrom(Vec3 start) const override { return is3D_ ? value_ : Vec3{start.x, start.y, value_.z}; }
};

// --- opacity and colour -------------------------------------------------------------------------------

class FadeTo : public PropertyTween {
  public:
    static RefPtr<FadeTo> create(float seconds, uint8_t opacity);
    bool init(float seconds, uint8_t opacity);
    RefPtr<Action> clone() const override;

  protected:
    Vec3 read(const Node& node) const override;
    Vec3 endFrom(Vec3 /*start*/) const override { return {opacity_, 0, 0}; }
    void write(Node& node, Vec3 value) const override;

  private:
    float opacity_ = 0;
};

// To full opacity.
class FadeIn : public FadeTo {
  public:
    static RefPtr<FadeIn> create(float seconds);
    RefPtr<Action> clone() const override;
};

// To full transparency.
class FadeOut : public FadeTo {
  public:
    static RefPtr<FadeOut> create(float seconds);
    RefPtr<Action> clone() const override;
};

// Changes the colour by signed amounts per channel; the end colour is held within 0..255.
class TintBy : public PropertyTween {
  public:
    static RefPtr<TintBy> create(float seconds, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float seconds, Vec3 value);
    RefPtr<Action> clone() const override;

  protected:
    Vec3 read(const Node& node) const override;
    Vec3 endFrom(Vec3 start) const override;
    void write(Node& node, Vec3 value) const override;

    Vec3 value_;
};

class TintTo : public TintBy {
  public:
    static RefPtr<TintTo> create(float seconds, Color3B color);
    static RefPtr<TintTo> create(float seconds, uint8_t red, uint8_t green, uint8_t blue);
    RefPtr<Action> clone() const override;

  protected:
    Vec3 endFrom(Vec3 /*start*/) const override { return value_; }
};

// --- waiting ------------------------------------------------------------------------------------------

// Does nothing for a while: the pause between the parts of a sequence.
class DelayTime : public ActionInterval {
  public:
    static RefPtr<DelayTime> create(float seconds);
    bool init(float seconds);
    RefPtr<Action> clone() const override;
    void update(float /*t*/) override {}
};

}  // namespace engine
