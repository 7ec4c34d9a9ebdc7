#include "engine/ui/skeleton_animation.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/log.h"
#include "engine/ui/json_file.h"

namespace engine {

namespace {

std::string stemOf(const std::string& file) {
    std::string name = file.substr(directoryOf(file).size());
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool readAnimations(const nlohmann::json& json, SkeletonData& data, std::string* problem) {
    auto animations = json.find("animations");
    if (animations == json.end() || !animations->is_object()) {
        *problem = "needs an \"animations\" object";
        return false;
    }
    for (const auto& [name, entry] : animations->items()) {
        float duration = numberOr(entry, "duration", SkeletonDataCache::kDefaultDuration);
        if (!entry.is_object() || duration <= 0) {
            *problem = "animation \"" + name + "\" needs a positive \"duration\" (or none)";
            return false;
        }
        data.animations[name] = duration;
    }
    return true;
}

// How many ends of the entry's loops lie in (before, after]; at most one for an unlooped entry.
int completionsBetween(const TrackEntry& entry, double before, double after) {
    double d = entry.duration;
    if (!entry.loop) return before < d && after >= d ? 1 : 0;
    if (after <= 0) return 0;
    return static_cast<int>(std::floor(after / d) - std::floor(std::max(before, 0.0) / d));
}

}  // namespace

SkeletonDataCache* SkeletonDataCache::getInstance() {
    static SkeletonDataCache instance;
    return &instance;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::getSkeletonData(const std::string& descriptionFile,
                                                                       const std::string& atlasFile) {
    auto key = std::make_pair(descriptionFile, atlasFile);
    if (auto it = data_.find(key); it != data_.end()) return it->second;
    auto json = readJsonFile(descriptionFile, "skeleton");
    if (!json) return nullptr;
    SkeletonData data{descriptionFile, atlasFile, stemOf(descriptionFile), {}};
    std::string problem;
    if (!readAnimations(*json, data, &problem)) {
        log("skeleton \"%s\": %s", descriptionFile.c_str(), problem.c_str());
        return nullptr;
    }
    auto shared = std::make_shared<const SkeletonData>(std::move(data));
    data_.emplace(std::move(key), shared);
    return shared;
}

RefPtr<SkeletonAnimation> SkeletonAnimation::create(const std::string& descriptionFile,
                                                    const std::string& atlasFile) {
    return createWithData(SkeletonDataCache::getInstance()->getSkeletonData(descriptionFile, atlasFile));
}

RefPtr<SkeletonAnimation> SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    return makeRef<SkeletonAnimation>(std::move(data));
}

bool SkeletonAnimation::init(std::shared_ptr<const SkeletonData> data) {
    if (!data) return false;
    data_ = std::move(data);
    return true;
}

std::optional<TrackEntry> SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop) const {
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        log("skeleton \"%s\": no animation \"%s\"", data_->name.c_str(), name.c_str());
        return std::nullopt;
    }
    return TrackEntry{track, name, loop, it->second, 0, 0};
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    auto entry = makeEntry(track, name, loop);
    if (!entry) return false;
    tracks_[track].entries = {*entry};
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    auto entry = makeEntry(track, name, loop);
    if (!entry) return false;
    auto& entries = tracks_[track].entries;
    if (entries.empty()) {
        entry->time = -std::max(delay, 0.0f);
    } else {
        entry->startAfter = std::max(delay > 0 ? delay : entries.back().duration + delay, 0.0f);
    }
    entries.push_back(*entry);
    return true;
}

const TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() || it->second.entries.empty() ? nullptr : &it->second.entries.front();
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry ? entry->animation : std::string{};
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::advance(Track& track, double dt, std::vector<TrackEntry>& completed) {
    auto& entries = track.entries;
    while (!entries.empty()) {
        TrackEntry& current = entries.front();
        double before = current.time;
        double switchAt =
            entries.size() > 1 ? entries[1].startAfter : std::numeric_limits<double>::infinity();
        double after = std::min(before + dt, switchAt);
        current.time = after;
        for (int n = completionsBetween(current, before, after); n > 0; --n) completed.push_back(current);
        if (before + dt < switchAt) return;
        // The queued entry takes over and plays what is left of the step.
        dt = before + dt - switchAt;
        entries.erase(entries.begin());
    }
}

void SkeletonAnimation::update(float dt) {
    std::vector<TrackEntry> completed;
    for (auto& [index, track] : tracks_) advance(track, dt, completed);
    if (!completeListener_) return;
    // After the tracks are done with: a listener may set new animations, or remove this node.
    RefPtr<SkeletonAnimation> keepAlive(this);
    CompleteListener listener = completeListener_;
    for (const TrackEntry& entry : completed) listener(entry);
}

}  // namespace engine
