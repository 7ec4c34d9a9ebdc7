#pragma once
// Skeletal animations: a description file naming the skeleton's animations and their lengths, and a
// texture atlas beside it. The data is loaded once per (description, atlas) pair and shared by every
// animation node made from it. Each node plays named animations on numbered tracks, once or looped,
// queues more, and tells a listener each time an animation completes (at its end, or at the end of
// every loop). The renderer draws a placeholder image named after the skeleton.
//
// Description file (".json", ours): {"animations": {"animation": {"duration": 1.5}, ...}}; an
// animation without a duration lasts kDefaultDuration. The atlas is kept by name only: the
// placeholder needs none of its regions. A missing or malformed description fails the creation
// (null, with a log line) rather than giving an empty skeleton, so that the caller's guard runs.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/draw_visitor.h"
#include "engine/core/node.h"

namespace engine {

struct SkeletonData {
    std::string descriptionFile;
    std::string atlasFile;
    // The file name without directory and extension: "skeleton/you_win/you_win.json" is "you_win".
    std::string name;
    std::map<std::string, float> animations;  // name -> seconds
};

class SkeletonDataCache {
  public:
    static constexpr float kDefaultDuration = 1.0f;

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

    void onEnter() override;
    void update(float dt) override;
    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    struct Track {
        std::vector<TrackEntry> entries;  // the current one first, then the queue
    };
    std::optional<TrackEntry> makeEntry(int track, const std::string& name, bool loop) const;
    // Advances one track; the completions it passed are appended to `completed`.
    void advance(Track& track, double dt, std::vector<TrackEntry>& completed);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, Track> tracks_;
    CompleteListener completeListener_;
};

}  // namespace engine
