// The scenario commands of the level map: show it, drag its pages, and dump what it shows.

#include <nlohmann/json.hpp>

#include "app/scenario_runner.h"
#include "common/base/clock.h"
#include "common/goods_store.h"
#include "engine/core/director.h"
#include "map/level_layer.h"

namespace app {

using nlohmann::ordered_json;
using namespace scenario;

namespace {

ordered_json mapJson(const LevelLayer& map) {
    const std::string dialog = map.shownDialogName();
    return {{"type", "map"},
            {"currentLevel", map.currentLevel()},
            {"page", map.currentPage()},
            {"lives", common::playerGoods().lives().current(common::getTimeSec())},
            {"livesText", map.livesText()},
            {"targetLevel", map.targetLevel()},
            {"dialog", dialog.empty() ? ordered_json() : ordered_json(dialog)},
            {"gold", common::playerGoods().count(goods::Good::kCoins)},
            {"pending", common::reportedPurchases().all()}};
}

}  // namespace

ScenarioRunner::Problem ScenarioRunner::execute(const Map& command) {
    engine::RefPtr<engine::Scene> scene =
        LevelLayer::createScene({.level = command.entryLevel,
                                 .afterLoading = command.fromStartup,
                                 .wonLevelClosed = command.afterWinClose});
    if (!scene) return "map: the level map could not be built";
    engine::Director::getInstance()->replaceScene(scene);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Drag& command) {
    driver_.drag({command.x1, command.y1}, {command.x2, command.y2}, command.seconds);
    return {};
}

// The map, when it is the scene on screen; otherwise the table keeps its own dump.
bool ScenarioRunner::dumpMap() {
    const LevelLayer* map = shownScreen<LevelLayer>();
    if (!map) return false;
    print(mapJson(*map));
    return true;
}

}  // namespace app
