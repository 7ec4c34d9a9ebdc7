/*
 * Turns blueprints into live nodes and looks blueprints up by a path of names. instantiate() runs
 * an entry's factory, applies its properties, builds and attaches the children by recursion, and
 * runs the set-up last. It only reads the blueprint, so one document can be built again and again.
 * find() works on the unbuilt tree and steps into nested files on its way.
 */
#include "engine/studio/scene_document.h"

#include "engine/core/log.h"

namespace engine {

void NodeProperties::applyTo(Node& node) const {
    if (name) node.setName(*name);
    if (tag) node.setTag(*tag);
    if (size) node.setContentSize(*size);
    if (anchor) node.setAnchorPoint(*anchor);
    if (position) node.setPosition(*position);
    if (positionZ) node.setPositionZ(*positionZ);
    if (scale) node.setScale(scale->x, scale->y);
    if (rotation3D) node.setRotation3D(*rotation3D);
    if (rotation) node.setRotation(*rotation);
    if (visible) node.setVisible(*visible);
    if (opacity) node.setOpacity(*opacity);
    if (color) node.setColor(*color);
    if (localZOrder) node.setLocalZOrder(*localZOrder);
    if (globalZOrder) node.setGlobalZOrder(*globalZOrder);
}

namespace {

const NodeBlueprint* childNamed(const std::vector<NodeBlueprint>& children, std::string_view name) {
    for (const auto& child : children) {
        // An entry without a name matches nothing, as an empty optional equals no string. Of two
        // siblings with the same name the first wins.
        if (child.properties.name == name) return &child;
    }
    return nullptr;
}

}  // namespace

const NodeBlueprint* NodeBlueprint::find(std::string_view childPath) const {
    const NodeBlueprint* current = this;
    // For "a/b" the first pass looks up "a" and leaves "b". An empty path gives this entry itself.
    while (current && !childPath.empty()) {
        size_t slash = childPath.find('/');
        std::string_view name = childPath.substr(0, slash);
        childPath = slash == std::string_view::npos ? std::string_view{} : childPath.substr(slash + 1);
        // A nested file's own children come first in the built tree, as they are added first.
        const NodeBlueprint* next =
            current->nested ? childNamed(current->nested->root.children, name) : nullptr;
        current = next ? next : childNamed(current->children, name);
    }
    return current;
}

RefPtr<Node> instantiate(const NodeBlueprint& blueprint, const std::string& fileName) {
    RefPtr<Node> node = blueprint.create();
    if (!node) {
        log("scene %s: node '%s': the %s could not be made; a plain node stands in", fileName.c_str(),
            blueprint.path.c_str(), blueprint.type.c_str());
        node = Node::create();
    }
    // For a nested file the node already carries its own root's properties; the ones this entry
    // gives now replace them.
    blueprint.properties.applyTo(*node);
    for (const auto& childBlueprint : blueprint.children) {
        RefPtr<Node> child = instantiate(childBlueprint, fileName);
        if (blueprint.attach) {
            blueprint.attach(*node, *child);
        } else {
            node->addChild(child);
        }
    }
    if (blueprint.setUp) blueprint.setUp(*node);
    return node;
}

}  // namespace engine
