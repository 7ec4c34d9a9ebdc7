// The map's meta-game buttons: their looping timelines, which of them show, where the bottom row puts
// them, and the light that turns behind one of them.

#include <iterator>

#include "common/base/random.h"
#include "common/button_feedback.h"
#include "common/profile.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/studio/cs_loader.h"
#include "host/host_bridge.h"
#include "map/level_layer.h"
#include "map/map_layout.h"

namespace {

// The rating button waits until the player has come this far.
constexpr int kRatingFromLevel = 9;
constexpr float kLightTurnSeconds = 6;

// The rating button loops its own scene file's timeline (the offers, the gift and the daily bonus
// loop theirs where they are built).
constexpr const char* kRatingScene = "node_btn_good.csb";
constexpr int kRatingLoopEnd = 70;

// In the order of levelmap::LitButton.
constexpr const char* kLitButtons[] = {"btn_starter_pack", "btn_gift", "btn_good", "btn_daily",
                                       "btn_piggy_bank"};
static_assert(std::size(kLitButtons) == levelmap::kLitButtonCount);

bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

void setX(engine::Node* node, float x) {
    if (node) node->setPositionX(x);
}

}  // namespace

void LevelLayer::buildMetaButtons() {
    if (engine::Node* rating = find("btn_good")) {
        if (engine::RefPtr<engine::ActionTimeline> loop = engine::CSLoader::createTimeline(kRatingScene)) {
            rating->runAction(loop);
            loop->gotoFrameAndPlay(0, kRatingLoopEnd, true);
        }
        rating->setVisible(!common::getDefaultBool(common::key::kRateClick) &&
                           map_.currentLevel() >= kRatingFromLevel);
    }
    if (engine::Node* place = find("sprite_more_game_pos")) place->setVisible(false);
    onButtonTapped(find("btn_ranking_list"), [this] { onBtnShowRankingListLayerTouch(); });
}

void LevelLayer::onBtnShowRankingListLayerTouch() {
    common::playSoundEffect("sound/Button");
    sendHostMessage(host::HostMessage::kShowLeaderboard);
}

void LevelLayer::updateRightBottomPos() {
    const int extras = int{isShown(find("btn_piggy_bank"))} + int{isShown(find("btn_daily"))};
    const levelmap::RightBottomLayout right = levelmap::rightBottomLayout(extras);
    setX(find("btn_good"), right.ratingX);
    setX(find("btn_store"), right.storeX);
    setX(find("btn_achievement"), right.achievementsX);
    setX(find("btn_setting"), right.settingsX);
    if (right.dailyX) setX(find("btn_daily"), *right.dailyX);

    engine::Node* promotion = getChildByName(kNewGameButtonName);
    engine::Node* starterPack = find("btn_starter_pack");
    engine::Node* gift = find("btn_gift");
    const levelmap::LeftLayout left =
        levelmap::leftLayout({isShown(promotion), isShown(starterPack), isShown(gift)});
    if (left.promotion) promotion->setPosition(*left.promotion);
    if (left.starterPackX) setX(starterPack, *left.starterPackX);
    if (left.giftX) setX(gift, *left.giftX);

    if (!rotatingLightChosen_) chooseRotatingLight();
}

// Once per scene: one light turning draws the eye; five would only flicker.
void LevelLayer::chooseRotatingLight() {
    rotatingLightChosen_ = true;
    bool shown[levelmap::kLitButtonCount] = {};
    engine::Node* lights[levelmap::kLitButtonCount] = {};
    for (int i = 0; i < levelmap::kLitButtonCount; ++i) {
        engine::Node* button = find(kLitButtons[i]);
        shown[i] = isShown(button);
        lights[i] = button ? button->getChildByName("sp_rotate_light") : nullptr;
        if (lights[i]) lights[i]->setVisible(false);
    }
    const std::optional<levelmap::LitButton> lit =
        levelmap::pickRotatingLight(shown, [](int n) { return common::gameRandom().below(n); });
    if (!lit) return;
    engine::Node* light = lights[static_cast<int>(*lit)];
    if (!light) return;
    light->setVisible(true);
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360)));
}
