/*
 * Works out a track's value at a frame and puts it on a node. applyTo() takes the value from
 * valueAt() and passes the setter only the components its property uses. Both rely on keyframes
 * being non-empty and in strictly ascending order.
 */
#include "engine/studio/timeline_data.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

namespace {

// Rounded and clamped before the cast, so that a blend cannot wrap around: 127.5 gives 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

std::array<float, 3> TimelineTrack::valueAt(int frame) const {
    // The first keyframe after the frame, so the one before it is at or before the frame.
    auto next = std::upper_bound(keyframes.begin(), keyframes.end(), frame,
                                 [](int f, const Keyframe& k) { return f < k.frame; });
    if (next == keyframes.begin()) return next->value;
    const Keyframe& previous = *(next - 1);
    // The keyframe's own value, not a blend with t = 0 or 1, so that keyframes are met exactly.
    if (next == keyframes.end() || previous.frame == frame || property == TimelineProperty::kVisible) {
        return previous.value;
    }
    // Between frame 10 with value 0 and frame 20 with value 100, frame 15 gives t = 0.5 and the
    // value 50. The divisor is above 0, as next lies after the frame and previous does not.
    float t = static_cast<float>(frame - previous.frame) / static_cast<float>(next->frame - previous.frame);
    std::array<float, 3> value;
    for (size_t i = 0; i < value.size(); ++i) {
        value[i] = previous.value[i] + (next->value[i] - previous.value[i]) * t;
    }
    return value;
}

void TimelineTrack::applyTo(Node& node, int frame) const {
    auto v = valueAt(frame);
    switch (property) {
        case TimelineProperty::kPosition:
            node.setPosition(v[0], v[1]);
            break;
        case TimelineProperty::kScale:
            node.setScale(v[0], v[1]);
            break;
        case TimelineProperty::kRotation:
            node.setRotation(v[0]);
            break;
        case TimelineProperty::kOpacity:
            node.setOpacity(toByte(v[0]));
            break;
        case TimelineProperty::kVisible:
            node.setVisible(v[0] != 0);
            break;
        case TimelineProperty::kColor:
            node.setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])});
            break;
    }
}

}  // namespace engine
