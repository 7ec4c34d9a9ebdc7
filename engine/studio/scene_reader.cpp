/*
 * Parses a scene file's text and fills a document by walking the entries from the root down.
 * read() reads the root entry first and the timeline after it, since the tracks are checked
 * against the finished blueprint tree. Each entry's "type" picks a widget reader, which fills in
 * the factory and may call back into readNode() or loadNested(). All readers of a run report into
 * error_, which is not cleared between runs, so a reader that has failed once gives no document
 * afterwards.
 */
#include "engine/studio/scene_reader.h"

#include <climits>

#include "engine/studio/timeline_reader.h"
#include "engine/studio/widget_readers.h"

namespace engine {

namespace {

using nlohmann::json;

// "[json.exception.parse_error.101] parse error at line 3, column 7: ..." without the bracketed tag.
std::string jsonProblem(const json::exception& e) {
    std::string_view what = e.what();
    size_t tagEnd = what.find("] ");
    return std::string(tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2));
}

// The third child of "menu", if it has no name, becomes "menu/#3". The name is looked up here
// directly because the path is needed before the entry's own FieldReader exists; a name of the
// wrong type is reported later, by readProperties().
std::string childPathOf(const std::string& parentPath, const json& child, size_t index) {
    std::string name = "#" + std::to_string(index + 1);
    if (child.is_object()) {
        auto found = child.find("name");
        if (found != child.end() && found->is_string()) name = found->get<std::string>();
    }
    return parentPath.empty() ? name : parentPath + "/" + name;
}

}  // namespace

SceneReader::SceneReader(std::string fileName, NestedLoader loadNested)
    : fileName_(std::move(fileName)), loadNested_(std::move(loadNested)) {}

std::shared_ptr<const SceneDocument> SceneReader::read(std::string_view text) {
    json file;
    try {
        file = json::parse(text);
    } catch (const json::exception& e) {
        error_ = "not valid JSON: " + jsonProblem(e);
        return nullptr;
    }
    auto document = std::make_shared<SceneDocument>();
    document->fileName = fileName_;
    FieldReader fields(file, "the file", &error_);
    const json* root = fields.object("root");
    if (root) {
        readNode(*root, "", &document->root);
    } else {
        fields.fail(fieldLabel("root"), "is required");
    }
    const json* timeline = fields.object("timeline");
    // The tracks are looked up only in a tree read without errors. A file with no timeline gets an
    // empty one, so a document that is returned has a timeline in any case.
    if (fields.ok()) document->timeline = readTimeline(timeline, document->root, &error_);
    if (!fields.finish()) return nullptr;
    return document;
}

// The depth is counted here, around readEntry(), so that its early return cannot leave the count
// wrong. Stencils come through here too and count as a level.
bool SceneReader::readNode(const json& entry, const std::string& path, NodeBlueprint* blueprint) {
    ++depth_;
    bool good = readEntry(entry, path, blueprint);
    --depth_;
    return good;
}

bool SceneReader::readEntry(const json& entry, const std::string& path, NodeBlueprint* blueprint) {
    FieldReader fields(entry, path.empty() ? "the root node" : "node '" + path + "'", &error_);
    // The root is at depth 1, so level 64 is still read and level 65 is refused.
    if (depth_ > kMaxDepth) {
        fields.fail("", "lies deeper than " + std::to_string(kMaxDepth) + " levels");
        return false;
    }
    // Set before the widget reader runs: the clipping node's reader builds its stencil's path from
    // it.
    blueprint->path = path;
    blueprint->type = fields.string("type").value_or("Node");
    readProperties(fields, &blueprint->properties);
    if (WidgetReader readWidget = findWidgetReader(blueprint->type)) {
        readWidget(fields, *this, *blueprint);
    } else {
        fields.fail(fieldLabel("type"), "names no node type: \"" + blueprint->type + "\"");
    }
    if (const json* children = fields.array("children")) readChildren(*children, path, blueprint);
    // Must come after the widget reader and the children, or the fields they ask for would be
    // reported as unknown.
    return fields.finish();
}

void SceneReader::readChildren(const json& children, const std::string& parentPath,
                               NodeBlueprint* blueprint) {
    blueprint->children.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        blueprint->children.emplace_back();
        // False after an error anywhere in the file so far, so the remaining siblings are not
        // read.
        if (!readNode(children[i], childPathOf(parentPath, children[i], i), &blueprint->children.back()))
            break;
    }
}

void SceneReader::readProperties(FieldReader& fields, NodeProperties* p) {
    p->name = fields.string("name");
    p->tag = fields.integer("tag", INT_MIN, INT_MAX);
    // With two numbers positionZ stays unset and the node keeps its own.
    if (auto position = fields.numbers("position", 2, 3)) {
        p->position = Vec2{(*position)[0], (*position)[1]};
        if (position->size() == 3) p->positionZ = (*position)[2];
    }
    p->anchor = fields.vec2("anchor");
    p->size = fields.size("size");
    p->scale = fields.scale("scale");
    p->rotation = fields.number("rotation");
    if (auto degrees = fields.numbers("rotation3D", 3, 3))
        p->rotation3D = Vec3{(*degrees)[0], (*degrees)[1], (*degrees)[2]};
    p->visible = fields.boolean("visible");
    // The range check makes the cast lossless.
    if (auto opacity = fields.integer("opacity", 0, 255)) p->opacity = static_cast<uint8_t>(*opacity);
    p->color = fields.color("color");
    p->localZOrder = fields.integer("zOrder", INT_MIN, INT_MAX);
    p->globalZOrder = fields.number("globalZOrder");
}

std::shared_ptr<const SceneDocument> SceneReader::loadNested(const std::string& fileName,
                                                             FieldReader& fields) {
    // Stands as the reason when there is no loader, or when the loader fails without giving one.
    std::string nestedError = "nested files cannot be loaded here";
    auto document = loadNested_ ? loadNested_(fileName, &nestedError) : nullptr;
    if (!document) fields.fail(fieldLabel("file"), "\"" + fileName + "\": " + nestedError);
    return document;
}

}  // namespace engine
