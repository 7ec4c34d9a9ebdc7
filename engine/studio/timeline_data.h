#pragma once
// What a scene file's timeline says, read once per file and shared by every ActionTimeline made from
// it: keyframe tracks of the file's nodes, animation ranges by name and frame events.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

enum class TimelineProperty { kPosition, kScale, kRotation, kOpacity, kVisible, kColor };

// One keyframe; the value uses as many components as its property has (position x, y; colour r, g, b).
struct Keyframe {
    int frame = 0;
    std::array<float, 3> value{};
};

struct TimelineTrack {
    // Names the animated node below the file's root: "action_node/btn_close".
    std::string nodePath;
    TimelineProperty property = TimelineProperty::kPosition;
    // In ascending frame order, never empty.
    std::vector<Keyframe> keyframes;

    // The keyframe's own value on a keyframe's frame, linear in between (visibility switches at the
    // keyframe), and the nearest keyframe's value before the first and after the last.
    std::array<float, 3> valueAt(int frame) const;
    void applyTo(Node& node, int frame) const;
};

struct FrameEvent {
    int frame = 0;
    std::string name;
};

struct AnimationRange {
    int startFrame = 0;
    int endFrame = 0;
};

struct TimelineData {
    // The last frame of the timeline: where a play without an end frame stops.
    int duration = 0;
    std::vector<TimelineTrack> tracks;
    // In ascending frame order; events of one frame keep the file's order.
    std::vector<FrameEvent> events;
    std::unordered_map<std::string, AnimationRange> animations;
};

}  // namespace engine
