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
};

}  // namespace engine
