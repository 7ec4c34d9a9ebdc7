#include "engine/studio/widget_readers.h"

#include <unordered_map>

#include "engine/studio/scene_reader.h"

namespace engine {

namespace {

void readPlainNode(FieldReader&, SceneReader&, NodeSpec& spec) {
    spec.create = [] { return Node::create(); };
}

// Another scene file in place of this entry: its root takes the entry's properties and children.
void readNestedFile(FieldReader& fields, SceneReader& scene, NodeSpec& spec) {
    std::string fileName = fields.requiredString("file");
    if (!fields.ok()) return;
    spec.nested = scene.loadNested(fileName, fields);
    if (!spec.nested) return;
    spec.create = [document = spec.nested] { return instantiate(document->root, document->fileName); };
}

const std::unordered_map<std::string_view, WidgetReader>& widgetReaders() {
    static const std::unordered_map<std::string_view, WidgetReader> readers = {
        {"Node", readPlainNode},
        {"File", readNestedFile},
    };
    return readers;
}

}  // namespace

WidgetReader findWidgetReader(std::string_view type) {
    auto found = widgetReaders().find(type);
    return found == widgetReaders().end() ? nullptr : found->second;
}

}  // namespace engine
