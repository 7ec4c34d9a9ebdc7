#pragma once
// The node types a scene entry may name in "type", each with the reader of its own fields.

#include <string_view>

#include "engine/studio/field_reader.h"
#include "engine/studio/scene_document.h"

namespace engine {

class SceneReader;

// Reads the type's own fields and sets the entry's factory (and, for a nested file, its document).
using WidgetReader = void (*)(FieldReader& fields, SceneReader& scene, NodeBlueprint& blueprint);

// Null for a name that is no node type.
WidgetReader findWidgetReader(std::string_view type);

}  // namespace engine
