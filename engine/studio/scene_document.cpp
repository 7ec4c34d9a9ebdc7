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

const NodeSpec* childNamed(const std::vector<NodeSpec>& children, std::string_view name) {
    for (const auto& child : children) {
        if (child.properties.name == name) return &child;
    }
    return nullptr;
}

}  // namespace

const NodeSpec* NodeSpec::find(std::string_view childPath) const {
    const NodeSpec* current = this;
    while (current && !childPath.empty()) {
        size_t slash = childPath.find('/');
        std::string_view name = childPath.substr(0, slash);
        childPath = slash == std::string_view::npos ? std::string_view{} : childPath.substr(slash + 1);
        // A nested file's own children come first in the built tree, as they are added first.
        const NodeSpec* next = current->nested ? childNamed(current->nested->root.children, name) : nullptr;
        current = next ? next : childNamed(current->children, name);
    }
    return current;
}

RefPtr<Node> instantiate(const NodeSpec& spec, const std::string& fileName) {
    RefPtr<Node> node = spec.create();
    if (!node) {
        log("scene %s: node '%s': the %s could not be made; a plain node stands in", fileName.c_str(),
            spec.path.c_str(), spec.type.c_str());
        node = Node::create();
    }
    spec.properties.applyTo(*node);
    for (const auto& childSpec : spec.children) {
        RefPtr<Node> child = instantiate(childSpec, fileName);
        if (spec.attach) {
            spec.attach(*node, *child);
        } else {
            node->addChild(child);
        }
    }
    if (spec.setUp) spec.setUp(*node);
    return node;
}

}  // namespace engine
