/*
 * Keeps the installed map factory and uses it to replace the running scene.
 */
#include "common/level_map.h"

#include <utility>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace common {
namespace {

constexpr float kFadeSeconds = 1.0f;

// Built on first use, so a factory may be installed even during static initialisation.
LevelMapFactory& factory() {
    static LevelMapFactory installed;
    return installed;
}

}  // namespace

void setLevelMapFactory(LevelMapFactory made) {
    factory() = std::move(made);
}

void showLevelMap(const MapEntry& entry) {
    // Tested first, since calling an empty std::function throws.
    engine::RefPtr<engine::Scene> map = factory() ? factory()(entry) : engine::RefPtr<engine::Scene>();
    if (!map) {
        engine::log("level map: no scene for entry level %d", entry.level);
        return;
    }
    engine::Director::getInstance()->replaceScene(map.get(), kFadeSeconds);
}

}  // namespace common
