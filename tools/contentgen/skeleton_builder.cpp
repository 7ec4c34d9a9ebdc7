/*
 * Gathers bones, images and keys in plain lists through chained calls and writes nothing until the
 * last step. That step packs the images into one page, then adds a JSON description, an atlas and
 * a picture to the content, all sharing one base path. The page is not drawn there: the picture
 * holds a function with its own copies of the images and their places. The free functions at the
 * end make the periodic curves that callers hand over for sampling.
 */
#include "tools/contentgen/skeleton_builder.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace contentgen {

namespace {

// The packed picture stays within this width; images are laid in rows, a little apart so that
// sampling at an edge never picks up a neighbour.
constexpr int kPageWidth = 1024;
constexpr int kGap = 2;

const char* motionName(Motion motion) {
    switch (motion) {
        case Motion::Translate:
            return "translate";
        case Motion::Rotate:
            return "rotate";
        case Motion::Scale:
            return "scale";
        case Motion::Opacity:
            return "opacity";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new motion lacks its name.
    return "";
}

// With a whole number of cycles the value at t = 1 equals that at t = 0, which closes a loop. A
// phase of 0.25 starts at the peak, 1.
float wave(float t, int cycles, float phase) {
    return std::sin(2 * std::numbers::pi_v<float> * (t * static_cast<float>(cycles) + phase));
}

// Three decimals are plenty for design units and degrees, and keep the files readable.
float rounded(float v) {
    return std::round(v * 1000) / 1000;
}

}  // namespace

SkeletonBuilder::SkeletonBuilder(std::string dir, std::string name)
    : dir_(std::move(dir)), name_(std::move(name)) {
    // The root is the one bone with an empty parent, since bone() replaces an empty parent by
    // "root".
    bones_.push_back({"root", "", {}});
}

SkeletonBuilder& SkeletonBuilder::bone(const std::string& name, const std::string& parent, Place place) {
    bones_.push_back({name, parent.empty() ? "root" : parent, place});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::image(const std::string& slot, const std::string& bone, int width,
                                        int height, std::function<void(Canvas&)> draw, Point centre,
                                        float opacity) {
    // The slot name also becomes the region name in the atlas, so it must be unique within a
    // skeleton: a repeated one would overwrite the earlier region.
    images_.push_back({slot, bone, width, height, std::move(draw), centre, opacity});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::key(const std::string& animation, const std::string& target, Motion motion,
                                      float time, float a, float b, bool stepped) {
    // Keys are never sorted, so callers add those of one track in rising time. Two keys at the
    // same time make a jump, the first being the value before it.
    keys_.push_back({animation, target, motion, time, {a, b}, stepped});
    return *this;
}

SkeletonBuilder& SkeletonBuilder::sampled(const std::string& animation, const std::string& target,
                                          Motion motion, float start, float seconds, int steps,
                                          const std::function<std::array<float, 2>(float t)>& value) {
    // Both ends get a key, so 4 steps give t = 0, 0.25, 0.5, 0.75 and 1. Steps must be at least 1,
    // as t divides by it.
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        std::array<float, 2> v = value(t);
        key(animation, target, motion, start + seconds * t, v[0], v[1]);
    }
    return *this;
}

SkeletonBuilder& SkeletonBuilder::duration(const std::string& animation, float seconds) {
    durations_.emplace_back(animation, seconds);
    return *this;
}

// Images of 600x300, 400x100 and 300x50 land at (0, 0), (602, 0) and (0, 302): the third would
// pass 1024, so it opens a row below the tallest of the first.
std::vector<SkeletonBuilder::Region> SkeletonBuilder::pack(int* width, int* height) const {
    std::vector<Region> regions;
    int x = 0, y = 0, rowHeight = 0;
    *width = 1;
    for (const Image& image : images_) {
        // Without x > 0, an image wider than the page would leave an empty row before it.
        if (x > 0 && x + image.width > kPageWidth) {
            x = 0;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        regions.push_back({x, y});
        x += image.width + kGap;
        rowHeight = std::max(rowHeight, image.height);
        *width = std::max(*width, x);
    }
    *height = std::max(1, y + rowHeight);
    return regions;
}

// Values equal to their defaults are left out, so a reader has to assume 0 for offsets and
// rotation, 1 for scales and 255 for opacity.
std::string SkeletonBuilder::description() const {
    using nlohmann::json;
    json bones = json::array();
    for (const Bone& b : bones_) {
        json bone{{"name", b.name}};
        if (!b.parent.empty()) bone["parent"] = b.parent;
        if (b.place.x != 0) bone["x"] = rounded(b.place.x);
        if (b.place.y != 0) bone["y"] = rounded(b.place.y);
        if (b.place.rotation != 0) bone["rotation"] = rounded(b.place.rotation);
        if (b.place.scaleX != 1) bone["scaleX"] = rounded(b.place.scaleX);
        if (b.place.scaleY != 1) bone["scaleY"] = rounded(b.place.scaleY);
        bones.push_back(bone);
    }
    json slots = json::array();
    for (const Image& image : images_) {
        json slot{{"name", image.slot}, {"bone", image.bone}, {"region", image.slot}};
        if (image.centre.x != 0) slot["x"] = rounded(image.centre.x);
        if (image.centre.y != 0) slot["y"] = rounded(image.centre.y);
        if (image.opacity != 255) slot["opacity"] = rounded(image.opacity);
        slots.push_back(slot);
    }
    json animations = json::object();
    for (const auto& [animation, seconds] : durations_) animations[animation]["duration"] = seconds;
    for (const Key& k : keys_) {
        // Opacity belongs to slots and the other motions to bones, so a bone and a slot may share
        // a name.
        bool ofSlot = k.motion == Motion::Opacity;
        json key{{"time", rounded(k.time)}};
        if (k.motion == Motion::Translate || k.motion == Motion::Scale) {
            key["x"] = rounded(k.value[0]);
            key["y"] = rounded(k.value[1]);
        } else {
            key["value"] = rounded(k.value[0]);
        }
        if (k.stepped) key["curve"] = "stepped";
        // Indexing creates the missing levels and push_back turns the empty value into an array,
        // so a track begins with its first key.
        animations[k.animation][ofSlot ? "slots" : "bones"][k.target][motionName(k.motion)].push_back(key);
    }
    return json{{"bones", bones}, {"slots", slots}, {"animations", animations}}.dump(1) + "\n";
}

void SkeletonBuilder::addTo(Content& content) const {
    int width = 0, height = 0;
    std::vector<Region> regions = pack(&width, &height);
    nlohmann::json atlasRegions = nlohmann::json::object();
    for (size_t i = 0; i < images_.size(); ++i)
        atlasRegions[images_[i].slot] = {regions[i].x, regions[i].y, images_[i].width, images_[i].height};
    const std::string base = dir_ + name_;
    content.files.push_back({base + ".json", description()});
    content.files.push_back(
        {base + ".atlas",
         nlohmann::json{{"texture", name_ + ".png"}, {"regions", atlasRegions}}.dump(1) + "\n"});
    // Everything is captured by value because the content keeps this function after the builder is
    // gone.
    content.pictures.push_back({base + ".png", [images = images_, regions, width, height] {
                                    Canvas page(width, height);
                                    for (size_t i = 0; i < images.size(); ++i) {
                                        Canvas picture(images[i].width, images[i].height);
                                        images[i].draw(picture);
                                        page.draw(picture, regions[i].x, regions[i].y);
                                    }
                                    return page;
                                }});
}

std::function<std::array<float, 2>(float)> swing(float degrees, int cycles, float phase) {
    return [=](float t) { return std::array<float, 2>{degrees * wave(t, cycles, phase), 0}; };
}

std::function<std::array<float, 2>(float)> drift(float dx, float dy, int cycles, float phase) {
    return [=](float t) {
        float w = wave(t, cycles, phase);
        return std::array<float, 2>{dx * w, dy * w};
    };
}

std::function<std::array<float, 2>(float)> breathe(float amount, int cycles, float phase) {
    return [=](float t) {
        // The bracket runs from 0 to 1 and back: an amount of 0.12 gives 1 at the start of a
        // breath and 1.12 halfway.
        float s = 1 + amount * (0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * (t * cycles + phase)));
        return std::array<float, 2>{s, s};
    };
}

}  // namespace contentgen
