/*
 * Checks the timeline's JSON and turns it into tracks, events and animation ranges. readTimeline()
 * makes a TimelineReader for one run, which reads the three parts in turn, gathers them in data_
 * and moves them out at the end. Each frame number passes through readFrame(), which also notes
 * the highest one for the default duration. The parts stop at their first error, and finish() then
 * makes the result null.
 */
#include "engine/studio/timeline_reader.h"

#include <algorithm>
#include <optional>

#include "engine/studio/field_reader.h"

namespace engine {

namespace {

using nlohmann::json;

struct PropertyKey {
    const char* key;
    TimelineProperty property;
};

// This order, not the file's, is the order in which one node's tracks are stored.
constexpr PropertyKey kPropertyKeys[] = {
    {"position", TimelineProperty::kPosition}, {"scale", TimelineProperty::kScale},
    {"rotation", TimelineProperty::kRotation}, {"opacity", TimelineProperty::kOpacity},
    {"visible", TimelineProperty::kVisible},   {"color", TimelineProperty::kColor},
};

// Fits a value of any property into three floats, with unused components at 0. Null means an error
// that the FieldReader has already reported.
std::optional<std::array<float, 3>> readValue(FieldReader& fields, TimelineProperty property,
                                              const json& value, const std::string& label) {
    using V = std::array<float, 3>;
    switch (property) {
        case TimelineProperty::kPosition:
            if (auto xy = fields.toNumbers(value, label, 2, 2)) return V{(*xy)[0], (*xy)[1], 0};
            break;
        case TimelineProperty::kScale:
            // A single number stands for both axes: 2 becomes {2, 2, 0}.
            if (auto s = fields.toScale(value, label)) return V{s->x, s->y, 0};
            break;
        case TimelineProperty::kRotation:
            if (auto degrees = fields.toNumber(value, label)) return V{*degrees, 0, 0};
            break;
        case TimelineProperty::kOpacity:
            if (auto opacity = fields.toInteger(value, label, 0, 255)) return V{float(*opacity), 0, 0};
            break;
        case TimelineProperty::kVisible:
            // Stored as 1 or 0; TimelineTrack::applyTo() turns it back by comparing with 0.
            if (auto visible = fields.toBoolean(value, label)) return V{*visible ? 1.0f : 0.0f, 0, 0};
            break;
        case TimelineProperty::kColor:
            if (auto c = fields.toColor(value, label)) return V{float(c->r), float(c->g), float(c->b)};
            break;
    }
    return std::nullopt;
}

// Good for one read(), which moves data_ out. It holds the root by reference, so the blueprint
// must outlive it; the result keeps paths, not pointers into the tree.
class TimelineReader {
  public:
    TimelineReader(const NodeBlueprint& root, std::string* errorSink) : root_(root), errorSink_(errorSink) {}

    std::shared_ptr<const TimelineData> read(const json& timeline) {
        FieldReader fields(timeline, "the timeline", errorSink_);
        auto duration = fields.integer("duration", 0, kMaxTimelineFrame);
        if (const auto* tracks = fields.object("tracks")) readTracks(*tracks);
        if (const auto* events = fields.array("events")) readEvents(fields, *events);
        if (const auto* animations = fields.object("animations")) readAnimations(fields, *animations);
        if (!fields.finish()) return nullptr;
        // Has to wait until all three parts are read. With a last keyframe at 40, an event at 55
        // and a range ending at 50, a left-out duration becomes 55. A given duration is taken as
        // it stands.
        data_.duration = duration.value_or(lastFrame_);
        return std::make_shared<const TimelineData>(std::move(data_));
    }

  private:
    // Frames of keyframes, events and ranges must all be read through here, or the default
    // duration would miss them.
    std::optional<int> readFrame(FieldReader& fields, const json& value, const std::string& label) {
        auto frame = fields.toInteger(value, label, 0, kMaxTimelineFrame);
        if (frame) lastFrame_ = std::max(lastFrame_, *frame);
        return frame;
    }

    // [a, b]: the two values, or null after an error.
    const json* pair(FieldReader& fields, const json& value, const std::string& label, const char* shape) {
        // The pointer leads into the parsed JSON, not to a copy.
        if (value.is_array() && value.size() == 2) return &value;
        fields.fail(label, std::string("must be ") + shape);
        return nullptr;
    }

    void readTracks(const json& tracks) {
        for (const auto& [path, properties] : tracks.items()) {
            FieldReader fields(properties, "timeline track '" + path + "'", errorSink_);
            // find() answers an empty path with the root itself, hence the check before it. As it
            // looks into nested files, a track may also name a node inside one.
            const NodeBlueprint* target = path.empty() ? nullptr : root_.find(path);
            if (!target || target == &root_) {
                fields.fail("", "names no node below the root");
                return;
            }
            for (const auto& [key, property] : kPropertyKeys) {
                if (const auto* keyframes = fields.array(key))
                    readTrack(fields, path, key, property, *keyframes);
            }
            // Also catches a property name that is not in the table, since nobody has asked for
            // it.
            if (!fields.finish()) return;
        }
    }

    void readTrack(FieldReader& fields, const std::string& path, const char* key, TimelineProperty property,
                   const json& keyframes) {
        TimelineTrack track{path, property, {}};
        // The ok() check ends the loop at once when an earlier property of this file was already
        // wrong.
        for (size_t i = 0; i < keyframes.size() && fields.ok(); ++i) {
            std::string label = "keyframe " + std::to_string(i + 1) + " of '" + key + "'";
            const json* keyframe = pair(fields, keyframes[i], label, "[frame, value]");
            if (!keyframe) return;
            auto frame = readFrame(fields, (*keyframe)[0], label + ": its frame");
            // A bad frame skips the value, and the missing value then ends the track below.
            auto value =
                frame ? readValue(fields, property, (*keyframe)[1], label + ": its value") : std::nullopt;
            if (!value) return;
            // Two keyframes on one frame are refused as well: valueAt() searches by frame and
            // divides by the distance between neighbours.
            if (!track.keyframes.empty() && *frame <= track.keyframes.back().frame) {
                fields.fail(label, "must come after the keyframe before it");
                return;
            }
            track.keyframes.push_back({*frame, *value});
        }
        // Also reached when an earlier error kept the loop from starting; fail() then keeps that
        // earlier error.
        if (track.keyframes.empty()) {
            fields.fail(fieldLabel(key), "needs at least one keyframe");
            return;
        }
        // Only a track read to its end gets here, so no partly read one is stored.
        data_.tracks.push_back(std::move(track));
    }

    void readEvents(FieldReader& fields, const json& events) {
        for (size_t i = 0; i < events.size() && fields.ok(); ++i) {
            std::string label = "event " + std::to_string(i + 1);
            const json* event = pair(fields, events[i], label, "[frame, name]");
            if (!event) return;
            auto frame = readFrame(fields, (*event)[0], label + ": its frame");
            auto name = frame ? fields.toString((*event)[1], label + ": its name") : std::nullopt;
            if (!name) return;
            data_.events.push_back({*frame, std::move(*name)});
        }
        // Unlike keyframes, events may be listed in any order. Frames 30 "b", 10 "a", 30 "c"
        // become "a", "b", "c": the sort is stable, so "b" stays before "c".
        std::stable_sort(data_.events.begin(), data_.events.end(),
                         [](const FrameEvent& a, const FrameEvent& b) { return a.frame < b.frame; });
    }

    void readAnimations(FieldReader& fields, const json& animations) {
        for (const auto& [name, range] : animations.items()) {
            std::string label = "animation '" + name + "'";
            const json* frames = pair(fields, range, label, "[start frame, end frame]");
            if (!frames) return;
            auto start = readFrame(fields, (*frames)[0], label + ": its start");
            auto end = start ? readFrame(fields, (*frames)[1], label + ": its end") : std::nullopt;
            if (!end) return;
            // A range of a single frame, such as [12, 12], is allowed.
            if (*end < *start) {
                fields.fail(label, "must not end before it starts");
                return;
            }
            data_.animations[name] = {*start, *end};
        }
    }

    const NodeBlueprint& root_;
    std::string* errorSink_;
    TimelineData data_;
    int lastFrame_ = 0;
};

}  // namespace

std::shared_ptr<const TimelineData> readTimeline(const json* timeline, const NodeBlueprint& root,
                                                 std::string* errorSink) {
    if (!timeline) return std::make_shared<const TimelineData>();
    return TimelineReader(root, errorSink).read(*timeline);
}

}  // namespace engine
