// The player picks a language: events::LanguageChanged reloads every text on screen and fits it into its
// box, in the new language's fonts. Goal in a release build: at most 5 ms with the level map and
// five dialogs built (the choice shows at once, under no fade). Each round switches to the next of
// the twelve languages; the fonts are open after the first twelve, as they are in play.

#include <benchmark/benchmark.h>

#include "bench/game_content.h"
#include "common/events.h"
#include "common/i18n.h"
#include "engine/core/event_channel.h"
#include "engine/core/scene.h"
#include "hud/booster_unlocked_layer.h"
#include "hud/gold_tips.h"
#include "map/level_layer.h"
#include "shop/quick_buy_prop.h"
#include "table/add_reserve_dialog.h"
#include "table/end_game_layer.h"

namespace {

void BM_LanguageSwitch(benchmark::State& state) {
    bench::GameScenes scenes(state);
    if (!scenes.ready()) return;
    I18N::useGameFontStandIn();
    {
        engine::RefPtr<engine::Scene> map = LevelLayer::createScene(common::MapEntry::closingLostLevel());
        engine::RefPtr<engine::Node> dialogs[] = {
            EndGameLayer::create([] {}), BoosterUnlockedLayer::create(),         GoldTips::create(),
            QuickBuyProp::create(),      AddReserveDialog::create([] {}, [] {}),
        };
        bool built = map != nullptr;
        for (const auto& dialog : dialogs) {
            built = built && dialog != nullptr;
            if (map && dialog) map->addChild(dialog);
        }
        if (!built) state.SkipWithError("the map or a dialog could not be built");
        int language = 0;
        for (auto _ : state) {
            if (!built) break;
            language = (language + 1) % I18N::kLanguageCount;
            I18N::LanguageId = language;
            engine::postEvent(events::LanguageChanged{});
        }
    }
    I18N::LanguageId = I18N::kEnglish;
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
