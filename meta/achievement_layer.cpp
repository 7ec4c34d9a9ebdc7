#include "meta/achievement_layer.h"

#include <cmath>
#include <cstdio>

#include "common/achievements.h"
#include "common/events.h"
#include "common/goods_store.h"
#include "common/numbers.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/event_channel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "hud/display_text.h"

namespace {

constexpr const char* kList = "action_node/scrollview/";
constexpr const char* kGoldNum = "action_node/btn_add_gold/num";

// The text-table row an achievement's description shows; 0 for those whose scene file words them
// (the levels won and the star totals, which carry their own numbers).
int descriptionRow(int i) {
    if (i == 8) return 9;                  // the first purchase
    if (i >= 9 && i <= 15) return 10;      // levels won with three stars
    if (i >= 16 && i <= 20) return i - 5;  // the quick run and the colour matches
    if (i == 24 || i == 25) return i - 8;  // the untouched deck and the ten first wins
    return 0;
}

std::string rowPath(int i, const char* child) {
    char path[64];
    std::snprintf(path, sizeof path, "%sReceive%d/%s", kList, i, child);
    return path;
}

// The coin leaves from the reward beside the receive button.
constexpr float kCoinStartLeft = 222;
constexpr float kCoinSpeed = 1000;  // scene points per second
constexpr float kCoinFade = 0.2f;
// The dialog tells the badges what waits once the scene around it is up.
constexpr float kBadgeNoticeDelay = 0.2f;

template <engine::Event E>
void post(const E& event) {
    engine::postEvent(event);
}

}  // namespace

engine::RefPtr<AchievementLayer> AchievementLayer::create() {
    return engine::makeRef<AchievementLayer>();
}

bool AchievementLayer::init() {
    if (!initDialog("layer_achievements.csb")) return false;
    wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onBtnColseTouch(); });
    wireButton("action_node/btn_add_gold", ui::ButtonSound::kClick, [this] { onBtnGoldAddTouch(); });
    for (int i = 1; i <= kCount; ++i) {
        const std::string button = rowPath(i, "btn_receive");
        if (engine::Node* node = find(button)) node->setTag(i);
        // The coins have their own sound; the button's click would only muddle it.
        wireButton(button, ui::ButtonSound::kOwn, [this, i] { onBtnReceiveTouch(i); });
        setDisplayText(find(rowPath(i, "reward2/ach_gold_mub")), std::to_string(kRewards[i - 1]));
    }
    showStatus();
    if (unclaimedRewards_ > 0) {
        scheduleOnce(
            [this](float) { engine::postEvent(events::AchievementRewardsWaiting{unclaimedRewards_}); },
            kBadgeNoticeDelay, "badges");
    }

    auto* channel = engine::EventChannel::getInstance();
    channel->listen<events::ShowCoinBalance>(this, [this] { showGold(); });
    channel->listen<events::CountToCoinBalance>(this, [this] { easeShowGold(); });
    showGold();
    scheduleUpdate();
    return true;
}

void AchievementLayer::show() {
    flushStatus();
    showGold();
    open();
}

void AchievementLayer::hide() {
    close();
}

void AchievementLayer::loadText() {
    setRowText("action_node/text_title", 8);
    for (int i = 1; i <= kCount; ++i) {
        if (const int row = descriptionRow(i)) setRowText(rowPath(i, "text"), row);
        setRowText(rowPath(i, "text_complete"), 18);
        setRowText(rowPath(i, "reward2/text"), 19, I18N::Outline::kInCjk);
        setRowText(rowPath(i, "btn_receive/receive"), 21);
    }
}

void AchievementLayer::flushStatus() {
    showStatus();
    if (unclaimedRewards_ > 0) {
        engine::postEvent(events::AchievementRewardsWaiting{unclaimedRewards_});
    } else {
        engine::postEvent(events::NoAchievementRewardsWaiting{});
    }
}

void AchievementLayer::showStatus() {
    completedNum_ = 0;
    unclaimedRewards_ = 0;
    for (int i = 1; i <= kCount; ++i) {
        const common::AchievementState state = common::achievementState(i);
        completedNum_ += state == common::AchievementState::kCollected;
        unclaimedRewards_ += state == common::AchievementState::kReached;
        showRow(i);
    }
    char counter[16];
    std::snprintf(counter, sizeof counter, "%d/%d", completedNum_, kCount);
    setDisplayText(find("action_node/num_complete"), counter);
}

void AchievementLayer::showRow(int i) {
    const common::AchievementState state = common::achievementState(i);
    const bool collected = state == common::AchievementState::kCollected;
    for (const char* done : {"text_complete", "completed_38"}) {
        if (engine::Node* node = find(rowPath(i, done))) node->setVisible(collected);
    }
    if (engine::Node* reward = find(rowPath(i, "reward2"))) reward->setVisible(!collected);
    if (engine::Node* node = find(rowPath(i, "btn_receive"))) {
        node->setVisible(!collected);
        if (auto* button = dynamic_cast<engine::Widget*>(node)) {
            button->setEnabled(state == common::AchievementState::kReached);
        }
    }
}

void AchievementLayer::onBtnColseTouch() {
    hide();
}

void AchievementLayer::onBtnGoldAddTouch() {
    engine::postEvent(events::OpenCoinStore{});
}

// The reward is the player's the moment the button is pressed, stored together with the collected
// state, so that leaving the game while the coin flies loses nothing; the coin only carries the
// counters up to the new balance when it lands.
void AchievementLayer::onBtnReceiveTouch(int i) {
    if (!common::collectAchievementReward(i, kRewards[i - 1])) return;
    common::playSoundEffect("sound/add_coin");
    flushStatus();
    flyCoin(find(rowPath(i, "btn_receive")));
}

void AchievementLayer::flyCoin(engine::Node* receiveButton) {
    engine::Node* counter = find(kGoldNum);
    auto coin = engine::Sprite::create("images/coins.png");
    if (!receiveButton || !counter || !coin) {
        engine::postEvent(events::CountToCoinBalance{});
        return;
    }
    const engine::Vec2 start =
        convertToNodeSpace(receiveButton->getWorldPosition()) - engine::Vec2{kCoinStartLeft, 0};
    const engine::Vec2 end = convertToNodeSpace(counter->getWorldPosition()) + engine::Vec2{0, 10};
    coin->setPosition(start);
    addChild(coin);
    engine::BezierConfig path{start + engine::Vec2{0, -300}, end + engine::Vec2{0, -100}, end};
    const float seconds = std::hypot(end.x - start.x, end.y - start.y) / kCoinSpeed;
    coin->runAction(engine::Sequence::create(
        {engine::EaseSineIn::create(engine::BezierTo::create(seconds, path).get()),
         engine::FadeOut::create(kCoinFade),
         engine::CallFunc::create([] { engine::postEvent(events::CountToCoinBalance{}); }),
         engine::RemoveSelf::create()}));
}

void AchievementLayer::showGold() {
    shownGold_ = targetGold_ = common::playerGoods().count(goods::Good::kCoins);
    countingGold_ = false;
    showShownGold();
}

void AchievementLayer::easeShowGold() {
    targetGold_ = common::playerGoods().count(goods::Good::kCoins);
    countingGold_ = true;
}

void AchievementLayer::updateEaseShowGold(float /*dt*/) {
    if (!countingGold_) return;
    shownGold_ = common::nextShownGold(shownGold_, targetGold_);
    countingGold_ = shownGold_ != targetGold_;
    showShownGold();
}

void AchievementLayer::showShownGold() {
    setDisplayText(find(kGoldNum), std::to_string(shownGold_));
}
