#pragma once
// Skeletal animations: a description file (bones in a tree, slots that hang atlas images on the
// bones in draw order, and named animations of keyframes) and a texture atlas beside it. The data is
// loaded once per (description, atlas) pair and shared by every animation node made from it. Each
// node plays named animations on numbered tracks, once or looped, queues more, and tells a listener
// each time an animation completes (at its end, or at the end of every loop). After every step the
// node holds its pose: where each slot's image lies in the node's space and how opaque it is, which
// is what the renderer draws.
//
// The formats are described in docs/ui.md. A missing or malformed description (or atlas, when a slot
// names one of its regions) fails the creation (null, with a log line naming the file) rather than
// giving an empty skeleton, so that the caller's guard runs.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/draw_visitor.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/texture.h"

namespace engine {

// A bone's place relative to its parent: degrees anticlockwise, y up.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

struct SkeletonBone {
    std::string name;
    int parent = -1;  // always before the bone itself, so a pass in order poses parents first
    BonePose setup;
};

// An image of the atlas hung on a bone: its centre at `offset` of the bone's space, turned by
// `rotation`, spread over `size`.
struct SkeletonSlot {
    std::string name;
    int bone = 0;
    RefPtr<Texture> texture;  // null for a slot that shows nothing
    Rect source;              // pixels of the texture
    Vec2 offset;
    float rotation = 0;
    Size size;
    float opacity = 255;
};

enum class KeyCurve { Linear, Stepped };

struct SkeletonKey {
    float time = 0;
    std::array<float, 2> value{};       // x and y, or one value in [0]
    KeyCurve curve = KeyCurve::Linear;  // how the value moves on to the next key
};

struct SkeletonTimeline {
    enum class Property { Translate, Rotate, Scale, Opacity };
    Property property = Property::Translate;
    int target = 0;                 // the bone, or the slot for Opacity
    std::vector<SkeletonKey> keys;  // in time order, at least one
};

struct SkeletonClip {
    float duration = 1;
    std::vector<SkeletonTimeline> timelines;
};

struct SkeletonData {
    static constexpr float kDefaultDuration = 1.0f;

    std::string descriptionFile;
    std::string atlasFile;
    // The file name without directory and extension: "skeleton/you_win/you_win.json" is "you_win".
    std::string name;
    std::vector<SkeletonBone> bones;  // at least the root
    std::vector<SkeletonSlot> slots;  // in draw order, bottom first
    std::map<std::string, SkeletonClip> animations;
};

class SkeletonDataCache {
  public:
    static SkeletonDataCache* getInstance();
    // Null, with a log line, when the description is missing or malformed (not remembered).
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& descriptionFile,
                                                        const std::string& atlasFile);
    void removeAll() { data_.clear(); }

  private:
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const SkeletonData>> data_;
};

struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loop = false;
    float duration = 0;
    // Seconds played; below 0 while a delayed start waits.
    double time = 0;
    // For a queued entry: the time of the entry before it at which this one takes over.
    double startAfter = 0;
};

class SkeletonAnimation : public Node {
  public:
    using CompleteListener = std::function<void(const TrackEntry& entry)>;

    // A slot's image as posed now: `transform` takes the image's own space, centred on the image,
    // into the node's space.
    struct PosedImage {
        const SkeletonSlot* slot;
        Mat4 transform;
        float opacity;
    };

    static RefPtr<SkeletonAnimation> create(const std::string& descriptionFile, const std::string& atlasFile);
    static RefPtr<SkeletonAnimation> createWithData(std::shared_ptr<const SkeletonData> data);
    bool init(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& getSkeletonData() const { return *data_; }
    // Starts the animation on the track now, dropping what the track played and queued. False, with
    // a log line, when the skeleton has no animation of that name.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues the animation on the track: it starts `delay` seconds after the start of the entry
    // before it, or, for a delay of 0 or less, when that entry has played its length plus the delay.
    // On an empty track it starts after `delay` seconds.
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Empty when the track plays nothing.
    std::string getCurrentAnimationName(int track = 0) const;
    const TrackEntry* getCurrent(int track = 0) const;

    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }

    // Bone to node space, one per bone.
    const std::vector<Mat4>& getBoneTransforms() const { return boneTransforms_; }
    // The images to draw, bottom first; slots without an image or fully transparent are left out.
    const std::vector<PosedImage>& getPosedImages() const { return posedImages_; }

    void onEnter() override;
    void update(float dt) override;
    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Node::init;

    struct Track {
        std::vector<TrackEntry> entries;  // the current one first, then the queue
    };
    std::optional<TrackEntry> makeEntry(int track, const std::string& name, bool loop) const;
    // Advances one track; the completions it passed are appended to `completed`.
    void advance(Track& track, double dt, std::vector<TrackEntry>& completed);
    // The setup pose with every track's current animation laid over it, lower tracks first.
    void pose();
    void apply(const SkeletonTimeline& timeline, std::array<float, 2> value, std::vector<BonePose>& bones,
               std::vector<float>& opacity) const;

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    CompleteListener completeListener_;
    std::vector<Mat4> boneTransforms_;
    std::vector<PosedImage> posedImages_;
};

}  // namespace engine
