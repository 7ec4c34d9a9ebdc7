#pragma once
// The root of a tree that the director can run.

#include "engine/core/node.h"

namespace engine {

class Scene : public Node {
  public:
    static RefPtr<Scene> create() { return makeRef<Scene>(); }
    bool init() override {
        setContentSize({1280, 720});
        return true;
    }

    // The first of its children that is a T: the layer a screen builds its scene around (the level
    // map, the card table), found by what it is; null when there is none.
    template <class T>
    T* findLayer() const {
        for (const RefPtr<Node>& child : getChildren()) {
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        }
        return nullptr;
    }
};

}  // namespace engine
