// The scenario commands that play on the card table: start a level, wait for its deal, tap its cards
// and its stock, and dump its state.

#include <nlohmann/json.hpp>

#include "app/scenario_runner.h"
#include "common/goods_store.h"
#include "engine/core/director.h"
#include "engine/core/headless_loop.h"
#include "table/game_layer.h"

namespace app {

using nlohmann::ordered_json;
using namespace scenario;

namespace {

// The opening deal takes a few seconds; a table still not ready after this is stuck.
constexpr double kMaxReadyWaitSeconds = 120;

// Gathers the table's state into one JSON record for `dump`. It only reads, so dumping leaves the
// game as it was. The object type keeps insertion order, so the keys print in the order listed
// here.
ordered_json stateJson(const GameLayer& table) {
    const rules::StageState& state = table.state();
    ordered_json cards = ordered_json::array();
    for (const rules::CardRecord& card : state.cards) cards.push_back(card.fields);
    const std::string dialog = table.shownDialogName();
    const std::optional<int> stars = table.resultStars();
    // A closed dialog and a missing star result are written as null instead of being left out, so
    // a reader finds the same keys in each dump. The gold and the pending purchases come from
    // stores shared by the whole program, not from this table.
    return {{"type", "state"},
            {"level", table.level()},
            {"ready", table.isReady()},
            {"cards", std::move(cards)},
            {"matched", state.matchedCount},
            {"table", state.tableCount},
            {"stock", state.stockCount},
            {"waste", state.wasteCount},
            {"reserve", state.reserveCount},
            {"absorbed", state.absorbedCount},
            {"score", state.score},
            {"comboChain", state.comboChain},
            {"turnoversLeft", state.turnoversLeft},
            {"pairAvailable", state.pairAvailable},
            {"tipFirst", state.tipFirst},
            {"tipSecond", state.tipSecond},
            {"firstSelected", table.firstSelected()},
            {"secondSelected", table.secondSelected()},
            {"reserveSlots", table.reserveSlots()},
            {"jokerBonusCard", table.jokerBonusCard()},
            {"history", table.historySize()},
            {"dialog", dialog.empty() ? ordered_json() : ordered_json(dialog)},
            {"stars", stars ? ordered_json(*stars) : ordered_json()},
            {"gold", common::playerGoods().count(goods::Good::kCoins)},
            {"pending", common::reportedPurchases().all()}};
}

}  // namespace

// The new scene is built before the old one is replaced, so a level that cannot be set up leaves
// the running scene in place. An empty result means success, here and in the other commands. The
// command does not wait for the deal; `wait-ready` does that.
ScenarioRunner::Problem ScenarioRunner::execute(const Level& command) {
    engine::RefPtr<engine::Scene> scene =
        GameLayer::createScene(command.level, command.extraTurnover, command.extraReserve, command.twoJokers,
                               /*skipHudIntro=*/false);
    if (!scene) return "level: level " + std::to_string(command.level) + " could not be set up";
    engine::Director::getInstance()->replaceScene(scene);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const WaitReady&) {
    // The shown table is looked up again at each check, because the screen can change while the
    // frames run and a pointer kept from before could be stale.
    auto ready = [] {
        const GameLayer* table = shownScreen<GameLayer>();
        return table && table->takesTapsOnOpenCards();
    };
    if (engine::HeadlessLoop::runUntil(ready, kMaxReadyWaitSeconds)) return {};
    // The cast to int makes the message read "120 s"; std::to_string of the double would give
    // "120.000000".
    return "wait-ready: no table was ready after " + std::to_string(int(kMaxReadyWaitSeconds)) +
           " s of game time";
}

ScenarioRunner::Problem ScenarioRunner::execute(const TapCard& command) {
    const GameLayer* table = shownScreen<GameLayer>();
    if (!table) return "tap-card: no card table is running";
    // Card indices start at zero: with 72 cards, 71 is the last one accepted and 72 gets the
    // message.
    if (command.index >= table->state().cardCount()) {
        return "tap-card: there is no card " + std::to_string(command.index) + " (the table has " +
               std::to_string(table->state().cardCount()) + ")";
    }
    // The tap goes to the card's place on the screen, so success means that it was sent, not that
    // the card was taken.
    driver_.tapAt(table->cardScreenPosition(command.index));
    return {};
}

// Nothing here looks at how many cards the stock still holds; the tap is sent either way.
ScenarioRunner::Problem ScenarioRunner::execute(const TapStock&) {
    const GameLayer* table = shownScreen<GameLayer>();
    if (!table) return "tap-stock: no card table is running";
    driver_.tapAt(table->stockScreenPosition());
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Dump&) {
    // The map gets the first chance; the table is looked up only when dumpMap returns false.
    if (dumpMap()) return {};
    const GameLayer* table = shownScreen<GameLayer>();
    if (!table) return "dump: neither the map nor a card table is running";
    print(stateJson(*table));
    return {};
}

}  // namespace app
