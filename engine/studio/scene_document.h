#pragma once
// A scene file read into what builds its node tree: each entry's properties and the factory of its
// widget. A file is read once; its document then builds any number of trees without any parsing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/studio/timeline_data.h"

namespace engine {

// The properties every entry may set. Only those the file gives are set: the rest keep the widget's
// own defaults (a sprite's anchor (0.5, 0.5), a plain node's (0, 0)).
struct NodeProperties {
    std::optional<std::string> name;
    std::optional<int> tag;
    std::optional<Vec2> position;
    std::optional<float> positionZ;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<Vec3> rotation3D;
    std::optional<bool> visible;
    std::optional<uint8_t> opacity;
    std::optional<Color3B> color;
    std::optional<int> localZOrder;
    std::optional<float> globalZOrder;

    void applyTo(Node& node) const;
};

// Makes the node of one entry, its widget fields set; null when the widget cannot be made.
using NodeFactory = std::function<RefPtr<Node>()>;
// Puts a built child into its parent where the parent's kind wants it (a scroll view into its inner
// container, a paged view as a page); without one, the child is simply added.
using ChildAttacher = void (*)(Node& parent, Node& child);
// Finishes a node once its properties and children are in place (a scroll view's inner size needs
// the view's own size first).
using NodeSetUp = std::function<void(Node&)>;

struct SceneDocument;

struct NodeBlueprint {
    std::string type;
    // "action_node/btn_close": the entry's place below the root, for messages and timeline tracks.
    std::string path;
    NodeFactory create;
    ChildAttacher attach = nullptr;
    NodeSetUp setUp;
    NodeProperties properties;
    std::vector<NodeBlueprint> children;
    // The file an entry of type "File" stands for; its nodes are part of the tree too.
    std::shared_ptr<const SceneDocument> nested;

    // The entry at a path of names below this one, looking into nested files; null when none.
    const NodeBlueprint* find(std::string_view childPath) const;
};

struct SceneDocument {
    std::string fileName;
    NodeBlueprint root;
    std::shared_ptr<const TimelineData> timeline;
};

// Builds the tree of an entry. A widget that cannot be made (its image is missing, say) becomes a
// plain node with the entry's properties and children, so that the rest of the tree still works;
// a log line names the file and the entry.
RefPtr<Node> instantiate(const NodeBlueprint& blueprint, const std::string& fileName);

}  // namespace engine
