// The daily bonus on the map: the button from level 9 on, its panel, the collection and the video
// that doubles the day. What is due and what is paid is daily::DailyBonus; this side shows it.

#include "common/button_feedback.h"
#include "common/sound.h"
#include "engine/studio/cs_loader.h"
#include "host/host_bridge.h"
#include "hud/gold_tips.h"
#include "map/daily_layer.h"
#include "map/level_layer.h"

namespace {

constexpr int kDailyOrder = 10;
constexpr const char* kButtonScene = "node_btn_daily.csb";
constexpr int kButtonLoopEnd = 80;

}  // namespace

void LevelLayer::buildDailyBonus() {
    if (engine::Node* button = find("btn_daily")) {
        button->setVisible(daily::dailyButtonShown(map_.currentLevel()));
        if (engine::RefPtr<engine::ActionTimeline> loop = engine::CSLoader::createTimeline(kButtonScene)) {
            button->runAction(loop);
            loop->gotoFrameAndPlay(0, kButtonLoopEnd, true);
        }
        onButtonTapped(button->getChildByName("btn_daily"), [this] { onDailyShowTouch(); });
    }
    DailyLayer::Actions actions;
    actions.onCollect = [this] { showDailyReward(dailyBonus_.collect()); };
    actions.onFreeCoins = [this] {
        dailyBonus_.requestVideo();
        sendHostMessage(host::HostMessage::kPlayRewardedVideo);
    };
    actions.onClose = [this] { daily_->hide(); };
    daily_ = windows_.attach(this, DailyLayer::create(std::move(actions)), kDailyOrder);
    dailyBonus_.refresh();
    if (daily_) daily_->showDays(dailyBonus_.day(), dailyBonus_.count());
}

void LevelLayer::onDailyShowTouch() {
    if (!daily_) return;
    common::playSoundEffect("sound/Button");
    dailyBonus_.open();
    daily_->showDays(dailyBonus_.day(), dailyBonus_.count());
    daily_->show();
}

// The video button answers only while a video is there to be watched; a video asked for from it is
// paid once the host says it was watched, even when the panel was closed meanwhile or the game was
// restarted (the request is in the profile). It is looked at before the video gifts' own check, so
// that the daily bonus's video never opens their collect panel.
void LevelLayer::checkDailyVideo() {
    if (daily_ && daily_->isShown())
        daily_->setFreeCoinsEnabled(daily::DailyBonus::videoOffered(isVideoReady()));
    if (isVideoWatched() && dailyBonus_.waitingForVideo()) {
        setVideoWatchedRead();
        if (daily_) daily_->setFreeCoinsEnabled(false);
        showDailyReward(dailyBonus_.videoWatched());
    }
}

void LevelLayer::showDailyReward(const std::optional<daily::DailyReward>& reward) {
    if (reward && goldTips_)
        goldTips_->show(reward->amount, reward->kind == daily::DailyReward::Kind::kLives);
    if (daily_ && !dailyBonus_.canCollect()) daily_->showDays(dailyBonus_.day(), dailyBonus_.count());
}
