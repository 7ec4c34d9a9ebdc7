#pragma once
// Puts together one skeleton as the game loads it: bones, images hung on them (packed into one
// picture with an atlas beside it) and animations of keys, written as "<dir><name>.json",
// "<dir><name>.atlas" and "<dir><name>.png". The formats are those of engine/ui/skeleton_animation.h.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/content.h"

namespace contentgen {

// A bone's place in its parent: degrees anticlockwise, y up.
struct Place {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

enum class Motion { Translate, Rotate, Scale, Opacity };

class SkeletonBuilder {
  public:
    SkeletonBuilder(std::string dir, std::string name);

    // A bone; an empty parent hangs it on the skeleton's own origin.
    SkeletonBuilder& bone(const std::string& name, const std::string& parent, Place place = {});
    // An image of width x height pixels, drawn by `draw`, hung on `bone` with its centre at `centre`
    // of the bone's space. Images are drawn in the order they are added, bottom first.
    SkeletonBuilder& image(const std::string& slot, const std::string& bone, int width, int height,
                           std::function<void(Canvas&)> draw, Point centre = {0, 0}, float opacity = 255);
    // A key of a bone's motion (or of a slot's opacity) at `time`; `b` is the y of a translation or
    // scale.
    SkeletonBuilder& key(const std::string& animation, const std::string& target, Motion motion, float time,
                         float a, float b = 0, bool stepped = false);
    // `steps` + 1 linear keys of `value(t)`, t running from 0 to 1 over [start, start + seconds].
    SkeletonBuilder& sampled(const std::string& animation, const std::string& target, Motion motion,
                             float start, float seconds, int steps,
                             const std::function<std::array<float, 2>(float t)>& value);
    SkeletonBuilder& duration(const std::string& animation, float seconds);

    void addTo(Content& content) const;

  private:
    struct Bone {
        std::string name, parent;
        Place place;
    };
    struct Image {
        std::string slot, bone;
        int width, height;
        std::function<void(Canvas&)> draw;
        Point centre;
        float opacity;
    };
    struct Key {
        std::string animation, target;
        Motion motion;
        float time;
        std::array<float, 2> value;
        bool stepped;
    };
    struct Region {
        int x, y;
    };
    // Where each image lies in the packed picture, and the picture's size.
    std::vector<Region> pack(int* width, int* height) const;
    std::string description() const;

    std::string dir_, name_;
    std::vector<Bone> bones_;
    std::vector<Image> images_;
    std::vector<Key> keys_;
    std::vector<std::pair<std::string, float>> durations_;
};

// A steady swing: `degrees` either way of rest, `cycles` full swings per `seconds`, starting
// `phase` (0 to 1) of the way into a swing, so that neighbouring bones can follow one another.
std::function<std::array<float, 2>(float)> swing(float degrees, int cycles = 1, float phase = 0);
// A drift of dx, dy either way of rest, `cycles` times per loop.
std::function<std::array<float, 2>(float)> drift(float dx, float dy, int cycles = 1, float phase = 0);
// A breath: the scale rises to 1 + amount and back, `cycles` times per loop.
std::function<std::array<float, 2>(float)> breathe(float amount, int cycles = 1, float phase = 0);

}  // namespace contentgen
