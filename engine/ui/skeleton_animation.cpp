/*
 * Loads skeleton descriptions into shared, read-only data and plays them on nodes. The cache
 * parses a description with DescriptionReader, which resolves names to indices and checks ranges,
 * so the playing code can index without checks. On each update a node first advances its tracks
 * and collects completions, then rebuilds its whole pose from the setup pose and the current entry
 * of each track, and last calls the listener. The pose is derived state: bone transforms and image
 * placements are recomputed from the data and the track times, not adjusted from the previous
 * step.
 */
#include "engine/ui/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "engine/core/log.h"
#include "engine/ui/json_file.h"

namespace engine {

namespace {

// Far beyond any of ours; they keep a hostile file from making the pose pass or the memory huge.
constexpr size_t kMaxBones = 256;
constexpr size_t kMaxSlots = 256;
constexpr size_t kMaxAnimations = 64;
constexpr size_t kMaxKeys = 1024;  // per timeline
// In seconds; bounds both key times and clip durations.
constexpr float kMaxDuration = 600;
// The top of the opacity range, and the value a slot or an opacity key gets when it names none.
constexpr float kOpaque = 255;

// Cuts only the last extension, so "a/b.c.json" gives "b.c"; a name without a dot is returned
// whole.
std::string stemOf(const std::string& file) {
    std::string name = file.substr(directoryOf(file).size());
    size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// The regions of a skeleton's atlas: {"texture": "plant1.png", "regions": {"leaf": [x, y, w, h]}},
// the texture named relative to the atlas's own directory.
struct Atlas {
    RefPtr<Texture> texture;
    std::map<std::string, Rect> regions;
};

// Gives nothing if any part is malformed: one bad region rejects the whole atlas, not just the
// slot that would use it.
std::optional<Atlas> readAtlas(const std::string& file) {
    auto json = readJsonFile(file, "skeleton atlas");
    if (!json) return std::nullopt;
    // Returning nullopt lets the checks below log and leave in one statement.
    auto fail = [&file](const std::string& problem) {
        log("skeleton atlas \"%s\": %s", file.c_str(), problem.c_str());
        return std::nullopt;
    };
    const std::string* textureName = stringAt(*json, "texture");
    auto regions = json->find("regions");
    if (!textureName || regions == json->end() || !regions->is_object())
        return fail("needs a \"texture\" and a \"regions\" object");
    Atlas atlas;
    // A missing picture (a run without generated content) leaves the skeleton posing, showing nothing.
    atlas.texture = TextureCache::getInstance()->addImage(directoryOf(file) + *textureName);
    for (const auto& [name, value] : regions->items()) {
        std::array<float, 4> r{};
        if (!readNumbers(value, r)) return fail("region \"" + name + "\" needs [x, y, w, h]");
        Rect rect{r[0], r[1], r[2], r[3]};
        // The far edges can be checked only when the texture has loaded. For a texture 64 wide, a
        // region with x = 50 and w = 20 ends at 70 and is refused.
        bool outside = atlas.texture && (rect.maxX() > atlas.texture->getContentSize().width ||
                                         rect.maxY() > atlas.texture->getContentSize().height);
        if (rect.size.width <= 0 || rect.size.height <= 0 || rect.minX() < 0 || rect.minY() < 0 || outside)
            return fail("region \"" + name + "\" lies outside its texture");
        atlas.regions[name] = rect;
    }
    return atlas;
}

// Reads a description into `data`; on failure `problem` says what is wrong. The atlas is read only
// when a slot names a region, so a skeleton of timings alone needs none.
class DescriptionReader {
  public:
    // The reader keeps a reference, so `data` must outlive it and already hold its atlasFile. A
    // failed read leaves `data` partly filled, to be thrown away by the caller.
    explicit DescriptionReader(SkeletonData& data) : data_(data) {}

    bool read(const nlohmann::json& json) {
        if (!json.is_object()) return fail("is not an object");
        // The order matters: slots look up bones by name, and animations look up both. The first
        // failure stops the chain, so problem_ describes that one.
        return readBones(json) && readSlots(json) && readAnimations(json);
    }
    const std::string& problem() const { return problem_; }

  private:
    // Returns false so that a check can report and fail in a single expression, as in number().
    bool fail(std::string problem) {
        problem_ = std::move(problem);
        return false;
    }

    // An optional number that must be finite.
    bool number(const nlohmann::json& object, const char* key, float fallback, float* out) {
        *out = numberOr(object, key, fallback);
        // *out is written even when the check fails, so callers must stop on false.
        return std::isfinite(*out) || fail(std::string("\"") + key + "\" is not a finite number");
    }

    // Gives -1 for an unknown name. The readers also use it to detect duplicates, searching the
    // items stored so far.
    static int indexOf(const auto& items, const std::string& name) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].name == name) return static_cast<int>(i);
        return -1;
    }

    bool readBones(const nlohmann::json& json) {
        auto bones = json.find("bones");
        if (bones == json.end()) {
            // Slots default to bone 0, so a description without bones still needs one for them to
            // hang on.
            data_.bones.push_back({"root", -1, {}});
            return true;
        }
        if (!bones->is_array() || bones->empty() || bones->size() > kMaxBones)
            return fail("\"bones\" needs 1 to " + std::to_string(kMaxBones) + " bones");
        for (const auto& entry : *bones) {
            const std::string* name = entry.is_object() ? stringAt(entry, "name") : nullptr;
            if (!name || indexOf(data_.bones, *name) >= 0) return fail("every bone needs a name of its own");
            SkeletonBone bone{*name, -1, {}};
            if (const std::string* parent = stringAt(entry, "parent")) {
                // The search covers only bones already stored, so a parent's index is lower than
                // its child's. That rules out cycles and self-parenting, and pose() relies on it
                // to compute parents first.
                bone.parent = indexOf(data_.bones, *parent);
                if (bone.parent < 0)
                    return fail("bone \"" + *name + "\": parent \"" + *parent + "\" is not an earlier bone");
            }
            BonePose& p = bone.setup;
            if (!number(entry, "x", 0, &p.x) || !number(entry, "y", 0, &p.y) ||
                !number(entry, "rotation", 0, &p.rotation) || !number(entry, "scaleX", 1, &p.scaleX) ||
                !number(entry, "scaleY", 1, &p.scaleY))
                return false;
            data_.bones.push_back(std::move(bone));
        }
        return true;
    }

    bool readSlots(const nlohmann::json& json) {
        auto slots = json.find("slots");
        if (slots == json.end()) return true;
        if (!slots->is_array() || slots->size() > kMaxSlots)
            return fail("\"slots\" needs an array of at most " + std::to_string(kMaxSlots) + " slots");
        for (const auto& entry : *slots) {
            const std::string* name = entry.is_object() ? stringAt(entry, "name") : nullptr;
            if (!name || indexOf(data_.slots, *name) >= 0) return fail("every slot needs a name of its own");
            SkeletonSlot slot;
            slot.name = *name;
            // A slot that names no bone keeps index 0, the first bone, which exists because
            // readBones() has stored at least one.
            if (const std::string* bone = stringAt(entry, "bone")) {
                slot.bone = indexOf(data_.bones, *bone);
                if (slot.bone < 0) return fail("slot \"" + *name + "\": no bone \"" + *bone + "\"");
            }
            // Must come before the numbers are read, because width and height fall back to the
            // region's size. A 40 by 30 region with only "width": 80 is drawn 80 by 30.
            if (const std::string* region = stringAt(entry, "region")) {
                if (!attachRegion(slot, *region)) return false;
            }
            if (!number(entry, "x", 0, &slot.offset.x) || !number(entry, "y", 0, &slot.offset.y) ||
                !number(entry, "rotation", 0, &slot.rotation) ||
                !number(entry, "width", slot.source.size.width, &slot.size.width) ||
                !number(entry, "height", slot.source.size.height, &slot.size.height) ||
                !number(entry, "opacity", kOpaque, &slot.opacity))
                return false;
            // Out-of-range opacity is corrected rather than refused: 300 becomes 255 and -5
            // becomes 0.
            slot.opacity = std::clamp(slot.opacity, 0.0f, kOpaque);
            data_.slots.push_back(std::move(slot));
        }
        return true;
    }

    bool attachRegion(SkeletonSlot& slot, const std::string& region) {
        // Read at the first slot that names a region and kept for the later ones, so the file is
        // read once per description.
        if (!atlas_) {
            atlas_ = readAtlas(data_.atlasFile);
            if (!atlas_) return fail("its atlas \"" + data_.atlasFile + "\" cannot be read");
        }
        auto it = atlas_->regions.find(region);
        if (it == atlas_->regions.end())
            return fail("slot \"" + slot.name + "\": no region \"" + region + "\" in the atlas");
        // May be null when the picture did not load; the slot still keeps its source and size, and
        // pose() leaves it out of the images.
        slot.texture = atlas_->texture;
        slot.source = it->second;
        return true;
    }

    bool readAnimations(const nlohmann::json& json) {
        auto animations = json.find("animations");
        // Unlike bones and slots, this object is required, though it may be empty.
        if (animations == json.end() || !animations->is_object() || animations->size() > kMaxAnimations)
            return fail("needs an \"animations\" object of at most " + std::to_string(kMaxAnimations));
        for (const auto& [name, entry] : animations->items()) {
            if (!entry.is_object()) return fail("animation \"" + name + "\" is not an object");
            SkeletonClip clip;
            // The message is built from problem_ before fail() overwrites it, so each level puts
            // its own context in front: animation, then target and property, then the fault in the
            // key.
            if (!readTimelines(entry, "bones", data_.bones, clip) ||
                !readTimelines(entry, "slots", data_.slots, clip))
                return fail("animation \"" + name + "\": " + problem_);
            float lastKey = 0;
            // back() is valid and holds the latest time, since readKeys() refuses empty lists and
            // times that go backwards.
            for (const SkeletonTimeline& timeline : clip.timelines)
                lastKey = std::max(lastKey, timeline.keys.back().time);
            // Without a "duration", keys ending at 1.5 s give 1.5 s, while a clip whose only keys
            // are at 0 gets the default of 1 s.
            clip.duration =
                numberOr(entry, "duration", lastKey > 0 ? lastKey : SkeletonData::kDefaultDuration);
            // Written as a negated range so that NaN fails too. The duration must be above 0
            // because clipTime() and completionsBetween() divide by it.
            if (!(clip.duration > 0 && clip.duration <= kMaxDuration))
                return fail("animation \"" + name + "\" needs a \"duration\" above 0 and at most " +
                            std::to_string(static_cast<int>(kMaxDuration)) + " s (or none)");
            data_.animations[name] = std::move(clip);
        }
        return true;
    }

    // "bones": {"stem": {"rotate": [keys], ...}} or "slots": {"leaf": {"opacity": [keys]}}.
    bool readTimelines(const nlohmann::json& animation, const char* kind, const auto& targets,
                       SkeletonClip& clip) {
        auto group = animation.find(kind);
        if (group == animation.end()) return true;
        if (!group->is_object()) return fail(std::string("\"") + kind + "\" is not an object");
        // Decides which properties are allowed, and so whether a timeline's target index refers to
        // bones or to slots.
        bool ofBones = std::string_view(kind) == "bones";
        for (const auto& [targetName, properties] : group->items()) {
            int target = indexOf(targets, targetName);
            if (target < 0 || !properties.is_object())
                return fail("nothing to animate called \"" + targetName + "\"");
            for (const auto& [propertyName, keys] : properties.items()) {
                auto property = propertyOf(propertyName, ofBones);
                if (!property) return fail("\"" + targetName + "\" has no property \"" + propertyName + "\"");
                SkeletonTimeline timeline{*property, target, {}};
                if (!readKeys(keys, timeline))
                    return fail("\"" + targetName + "\" " + propertyName + ": " + problem_);
                clip.timelines.push_back(std::move(timeline));
            }
        }
        return true;
    }

    // Keeps bone properties and slot opacity apart; apply() depends on this when it picks the
    // array that a target indexes.
    static std::optional<SkeletonTimeline::Property> propertyOf(const std::string& name, bool ofBones) {
        using P = SkeletonTimeline::Property;
        if (ofBones && name == "translate") return P::Translate;
        if (ofBones && name == "rotate") return P::Rotate;
        if (ofBones && name == "scale") return P::Scale;
        if (!ofBones && name == "opacity") return P::Opacity;
        return std::nullopt;
    }

    bool readKeys(const nlohmann::json& keys, SkeletonTimeline& timeline) {
        if (!keys.is_array() || keys.empty() || keys.size() > kMaxKeys)
            return fail("needs 1 to " + std::to_string(kMaxKeys) + " keys");
        using P = SkeletonTimeline::Property;
        bool pair = timeline.property == P::Translate || timeline.property == P::Scale;
        // The value that changes nothing when a key leaves it out: factor 1 for a scale, offset 0
        // for a move or turn. Opacity replaces the slot's own value, so its fallback is full
        // opacity.
        float rest = timeline.property == P::Scale ? 1 : timeline.property == P::Opacity ? kOpaque : 0;
        for (const auto& entry : keys) {
            if (!entry.is_object()) return fail("a key is not an object");
            SkeletonKey key;
            if (!number(entry, "time", 0, &key.time)) return false;
            // Two keys may share a time, which makes an instant jump: sample() moves towards the
            // first one and takes the last one from that time on.
            if (key.time < 0 || key.time > kMaxDuration ||
                (!timeline.keys.empty() && key.time < timeline.keys.back().time))
                return fail("key times must rise from 0");
            bool finite =
                pair ? number(entry, "x", rest, &key.value[0]) && number(entry, "y", rest, &key.value[1])
                     : number(entry, "value", rest, &key.value[0]);
            if (!finite) return false;
            if (const std::string* curve = stringAt(entry, "curve")) {
                if (*curve != "linear" && *curve != "stepped")
                    return fail("unknown curve \"" + *curve + "\"");
                // The curve governs the stretch from this key to the next one; on the last key it
                // has no effect.
                key.curve = *curve == "stepped" ? KeyCurve::Stepped : KeyCurve::Linear;
            }
            timeline.keys.push_back(key);
        }
        return true;
    }

    SkeletonData& data_;
    std::optional<Atlas> atlas_;
    std::string problem_;
};

// The value of a timeline at `time` of its animation.
std::array<float, 2> sample(const SkeletonTimeline& timeline, float time) {
    const auto& keys = timeline.keys;
    // Finds the first key strictly later than `time`. The key before it is then at or before
    // `time`, so the two differ in time and the division below cannot be by zero.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SkeletonKey& key) { return t < key.time; });
    // Outside the keys the nearest one holds: the first key's value before it, the last key's
    // value after it.
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const SkeletonKey& key = *(next - 1);
    if (key.curve == KeyCurve::Stepped) return key.value;
    // With value 10 at 0 s and 30 at 2 s, time 0.5 gives f = 0.25 and the value 15.
    float f = (time - key.time) / (next->time - key.time);
    return {key.value[0] + (next->value[0] - key.value[0]) * f,
            key.value[1] + (next->value[1] - key.value[1]) * f};
}

// Where in its animation an entry is: a looped one starts over, an unlooped one holds its last pose.
float clipTime(const TrackEntry& entry) {
    double d = entry.duration;
    // For a duration of 2, time 5 gives 1 when looped and 2 when not. A looped entry at exactly 2
    // is back at 0.
    return static_cast<float>(entry.loop ? std::fmod(entry.time, d) : std::min(entry.time, d));
}

// The product applies from right to left: scale, then turn, then move. The scale therefore acts
// along the bone's own axes and does not stretch the offset `at`.
Mat4 placement(Vec2 at, float rotation, float scaleX = 1, float scaleY = 1) {
    return Mat4::translation({at.x, at.y, 0}) * Mat4::rotationZ(radians(rotation)) *
           Mat4::scaling({scaleX, scaleY, 1});
}

// How many ends of the entry's loops lie in (before, after]; at most one for an unlooped entry.
int completionsBetween(const TrackEntry& entry, double before, double after) {
    double d = entry.duration;
    // Leaving out `before` and including `after` means that an end falling exactly on a step
    // boundary is counted in one step only.
    if (!entry.loop) return before < d && after >= d ? 1 : 0;
    if (after <= 0) return 0;
    // For a duration of 1, going from 0.9 to 3.1 passes three ends. Raising a negative `before` to
    // 0 matters after a delayed start: from -0.5 to 0.2 the floors would otherwise be -1 and 0,
    // and the start would count as an end.
    return static_cast<int>(std::floor(after / d) - std::floor(std::max(before, 0.0) / d));
}

}  // namespace

SkeletonDataCache* SkeletonDataCache::getInstance() {
    static SkeletonDataCache instance;
    return &instance;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::getSkeletonData(const std::string& descriptionFile,
                                                                       const std::string& atlasFile) {
    // Both names form the key, since the same description read with another atlas yields other
    // textures and source rectangles.
    auto key = std::make_pair(descriptionFile, atlasFile);
    if (auto it = data_.find(key); it != data_.end()) return it->second;
    auto json = readJsonFile(descriptionFile, "skeleton");
    if (!json) return nullptr;
    // The reader needs atlasFile filled in before it meets a slot with a region.
    SkeletonData data{descriptionFile, atlasFile, stemOf(descriptionFile), {}, {}, {}};
    DescriptionReader reader(data);
    if (!reader.read(*json)) {
        log("skeleton \"%s\": %s", descriptionFile.c_str(), reader.problem().c_str());
        return nullptr;
    }
    // Nodes share ownership, so removeAll() does not take the data away from nodes still using it.
    auto shared = std::make_shared<const SkeletonData>(std::move(data));
    data_.emplace(std::move(key), shared);
    return shared;
}

RefPtr<SkeletonAnimation> SkeletonAnimation::create(const std::string& descriptionFile,
                                                    const std::string& atlasFile) {
    // A failed load passes null on to init(), which refuses it.
    return createWithData(SkeletonDataCache::getInstance()->getSkeletonData(descriptionFile, atlasFile));
}

RefPtr<SkeletonAnimation> SkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    return makeRef<SkeletonAnimation>(std::move(data));
}

bool SkeletonAnimation::init(std::shared_ptr<const SkeletonData> data) {
    if (!data) return false;
    data_ = std::move(data);
    // Gives the node its setup pose at once, so transforms and images are there before the first
    // update.
    pose();
    return true;
}

std::optional<TrackEntry> SkeletonAnimation::makeEntry(int track, const std::string& name, bool loop) const {
    auto it = data_->animations.find(name);
    if (it == data_->animations.end()) {
        log("skeleton \"%s\": no animation \"%s\"", data_->name.c_str(), name.c_str());
        return std::nullopt;
    }
    // The duration is copied into the entry, so timing and completions work without looking the
    // clip up again.
    return TrackEntry{track, name, loop, it->second.duration, 0, 0};
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    // Checked before the track is touched, so an unknown name leaves the track playing what it
    // had.
    auto entry = makeEntry(track, name, loop);
    if (!entry) return false;
    // Entries dropped here report no completion.
    tracks_[track].entries = {*entry};
    // Shows the new animation's first pose without waiting for an update.
    pose();
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    auto entry = makeEntry(track, name, loop);
    if (!entry) return false;
    auto& entries = tracks_[track].entries;
    if (entries.empty()) {
        // A delay of 2 starts the clock at -2, and pose() skips the entry until it reaches 0. It
        // is the front entry meanwhile, so getCurrent() already returns it.
        entry->time = -std::max(delay, 0.0f);
    } else {
        // After an entry lasting 2 s, a delay of 0.5 gives 0.5, 0 gives 2, -0.5 gives 1.5, and -3
        // is raised to 0. For a looped entry the duration is that of a single loop, so a delay of
        // 0 ends it after its first.
        entry->startAfter = std::max(delay > 0 ? delay : entries.back().duration + delay, 0.0f);
    }
    entries.push_back(*entry);
    return true;
}

const TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    // Looked up with find(), so asking about an unused track does not create it.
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

// Spends `dt` on the front entry up to its handover time, then gives the remainder to the next, so
// one long step can pass through several entries. The last entry has no handover and stays, even
// once finished.
void SkeletonAnimation::advance(Track& track, double dt, std::vector<TrackEntry>& completed) {
    auto& entries = track.entries;
    while (!entries.empty()) {
        TrackEntry& current = entries.front();
        double before = current.time;
        double switchAt =
            entries.size() > 1 ? entries[1].startAfter : std::numeric_limits<double>::infinity();
        // Capped at the handover, so ends that the entry would have reached only afterwards are
        // not counted.
        double after = std::min(before + dt, switchAt);
        current.time = after;
        // Copies are stored, one per end passed, because the entry may be erased below before the
        // listener sees it.
        for (int n = completionsBetween(current, before, after); n > 0; --n) completed.push_back(current);
        if (before + dt < switchAt) return;
        // The queued entry takes over and plays what is left of the step.
        dt = before + dt - switchAt;
        // This invalidates `current`, which the loop fetches again from the new front.
        entries.erase(entries.begin());
    }
}

// Lays a timeline's value over the setup pose: moves and turns add to it, scales multiply it, and
// opacity replaces it.
void SkeletonAnimation::apply(const SkeletonTimeline& timeline, std::array<float, 2> v,
                              std::vector<BonePose>& bones, std::vector<float>& opacity) const {
    // Handled before the bone lookup, because here the target is a slot index and may lie beyond
    // the bones.
    if (timeline.property == SkeletonTimeline::Property::Opacity) {
        opacity[timeline.target] = std::clamp(v[0], 0.0f, kOpaque);
        return;
    }
    // Starts from the setup value, not from what a lower track left, so the highest track
    // animating a property decides it. With a setup rotation of 10, track 0 adding 20 and track 1
    // adding 5 give 15, not 35.
    const BonePose& setup = data_->bones[timeline.target].setup;
    BonePose& pose = bones[timeline.target];
    switch (timeline.property) {
        case SkeletonTimeline::Property::Translate:
            pose.x = setup.x + v[0];
            pose.y = setup.y + v[1];
            break;
        case SkeletonTimeline::Property::Rotate:
            pose.rotation = setup.rotation + v[0];
            break;
        case SkeletonTimeline::Property::Scale:
            pose.scaleX = setup.scaleX * v[0];
            pose.scaleY = setup.scaleY * v[1];
            break;
        case SkeletonTimeline::Property::Opacity:
            break;
    }
}

// Starts again from the setup values, so a bone or slot that is no longer animated falls back to
// them. It must run after any change to track times or entries that should be visible.
void SkeletonAnimation::pose() {
    std::vector<BonePose> bones;
    for (const SkeletonBone& bone : data_->bones) bones.push_back(bone.setup);
    std::vector<float> opacity;
    for (const SkeletonSlot& slot : data_->slots) opacity.push_back(slot.opacity);
    // The map runs in ascending track number, which lets higher tracks override lower ones.
    for (const auto& [index, track] : tracks_) {
        // An entry still waiting out its delay has no effect on the pose.
        if (track.entries.empty() || track.entries.front().time < 0) continue;
        const TrackEntry& entry = track.entries.front();
        float time = clipTime(entry);
        // The name is present because makeEntry() looked it up in the same data before creating
        // the entry.
        for (const SkeletonTimeline& timeline : data_->animations.at(entry.animation).timelines)
            apply(timeline, sample(timeline, time), bones, opacity);
    }
    boneTransforms_.clear();
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = bones[i];
        Mat4 local = placement({p.x, p.y}, p.rotation, p.scaleX, p.scaleY);
        int parent = data_->bones[i].parent;
        // The parent's transform is already in the list, since parents come before their children,
        // so one pass resolves the whole tree.
        boneTransforms_.push_back(parent < 0 ? local : boneTransforms_[parent] * local);
    }
    posedImages_.clear();
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        const SkeletonSlot& slot = data_->slots[i];
        // Opacity is tested after the tracks are applied, so an animation can hide a slot or bring
        // back one whose own opacity is 0.
        if (!slot.texture || opacity[i] <= 0) continue;
        // The slot pointer refers into data_, which this node keeps alive. Appending in slot order
        // preserves the draw order.
        posedImages_.push_back(
            {&slot, boneTransforms_[slot.bone] * placement(slot.offset, slot.rotation), opacity[i]});
    }
}

void SkeletonAnimation::update(float dt) {
    std::vector<TrackEntry> completed;
    for (auto& [index, track] : tracks_) advance(track, dt, completed);
    // Posed before the listener runs, so the listener finds the node in the state that this step
    // reached.
    pose();
    if (!completeListener_) return;
    // After the tracks are done with: a listener may set new animations, or remove this node.
    RefPtr<SkeletonAnimation> keepAlive(this);
    // Called through a copy, because a listener that sets another one would otherwise destroy the
    // function being run. The remaining completions of this step still go to the copy.
    CompleteListener listener = completeListener_;
    for (const TrackEntry& entry : completed) listener(entry);
}

}  // namespace engine
