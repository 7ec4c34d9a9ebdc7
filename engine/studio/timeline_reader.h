#pragma once
// Reads the "timeline" part of a scene file: tracks of keyframes per node path, animation ranges and
// frame events. Every track must name a node of the file.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/studio/scene_document.h"
#include "engine/studio/timeline_data.h"

namespace engine {

// Frames beyond this (almost half an hour at 60 frames per second) are refused as a typo.
inline constexpr int kMaxTimelineFrame = 100000;

// An empty timeline when `timeline` is null; null after an error, which goes to the sink.
std::shared_ptr<const TimelineData> readTimeline(const nlohmann::json* timeline, const NodeBlueprint& root,
                                                 std::string* errorSink);

}  // namespace engine
