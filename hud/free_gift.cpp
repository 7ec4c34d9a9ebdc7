/*
 * Offers rewarded videos on two panels and pays for them on a third. A watch button records which
 * gift asked, setting one profile flag and clearing the other, then asks the host for a video.
 * checkVideoIsWatched picks up the report and schedules showCollect, which reads the flags to
 * choose what to display. The collect button reads them again, credits the reward and clears the
 * flag in one commit; collectLater then closes the panel and lets the free gift return. Only the
 * drawn bundle row passes from display to payment in memory.
 */
#include "hud/free_gift.h"

#include <functional>
#include <utility>
#include <vector>

#include "common/base/random.h"
#include "common/events.h"
#include "common/profile.h"
#include "common/sound.h"
#include "common/video_gifts.h"
#include "engine/core/actions.h"
#include "engine/core/event_channel.h"
#include "engine/ui/skeleton_animation.h"
#include "engine/ui/widget.h"
#include "host/host_bridge.h"
#include "hud/display_text.h"

// One of the three panels: a dialog that its owner opens, closes and fills.
class FreeGift::Panel : public ui::Dialog {
  public:
    static engine::RefPtr<Panel> create(const std::string& sceneFile, std::string name,
                                        std::vector<std::pair<std::string, int>> texts) {
        return engine::makeRef<Panel>(sceneFile, std::move(name), std::move(texts));
    }
    bool init(const std::string& sceneFile, std::string name,
              std::vector<std::pair<std::string, int>> texts) {
        // Name and rows are stored before initDialog, so that windowName and loadText find them
        // filled even if the set-up calls them.
        name_ = std::move(name);
        texts_ = std::move(texts);
        return initDialog(sceneFile);
    }

    using Dialog::close;
    using Dialog::find;
    using Dialog::open;
    using Dialog::timeline;
    using Dialog::wireButton;

    void loadText() override {
        for (const auto& [path, row] : texts_) setRowText(path, row);
    }
    std::string windowName() const override { return name_; }

  private:
    std::string name_;
    // Each pair is the path of a text node and the text row shown in it.
    std::vector<std::pair<std::string, int>> texts_;
};

namespace {

// The collect button answers once the panel has opened (its opening ends at frame 65).
constexpr int kCollectReadyFrame = 66;
// The bundle's nodes are tool_1 to tool_6, numbered by reward type.
constexpr int kToolCount = 6;
constexpr float kLightTurnSeconds = 6;
constexpr float kGiftAnimationScale = 0.75f;

// A null parent gives null, so lookups can be chained: without a bundle node the tool is null, and
// so is its light.
engine::Node* child(engine::Node* node, const std::string& path) {
    return node ? node->findByPath(path) : nullptr;
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

engine::RefPtr<FreeGift> FreeGift::create() {
    return engine::makeRef<FreeGift>();
}

FreeGift::~FreeGift() = default;

bool FreeGift::init() {
    freeGift_ = Panel::create("layer_free_gift.csb", "free_gift",
                              {{"action_node/text_title_box/text_title", 57},
                               {"action_node/text_des", 58},
                               {"action_node/btn_watch/text", 59}});
    watchGift_ = Panel::create("layer_game_watch_gift.csb", "watch_gift",
                               {{"action_node/watch_gift_tx_indro", 58},
                                {"action_node/btn_ok/text", 59},
                                {"action_node/btn_cancel/text", 96}});
    collect_ = Panel::create("layer_free_gift_collect.csb", "free_gift_collect",
                             {{"action_node/text_des", 60},
                              {"action_node/collect_1/text_reward", 61},
                              {"action_node/btn_watch/text", 62}});
    // All three panels or none: the methods below use them without a null check.
    if (!freeGift_ || !watchGift_ || !collect_) return false;

    freeGift_->wireButton("action_node/btn_watch", ui::ButtonSound::kOwn, [this] { onBtnWatchTouch(); });
    freeGift_->wireButton("action_node/btn_close", ui::ButtonSound::kOwn, [this] { onBtnCloseTouch(); });
    collect_->wireButton("action_node/btn_watch", ui::ButtonSound::kOwn, [this] { onBtnCollectTouch(); });
    collect_->wireButton("action_node/btn_close", ui::ButtonSound::kOwn, [this] { onBtnCCloseTouch(); });
    watchGift_->wireButton("action_node/btn_ok", ui::ButtonSound::kOwn,
                           [this] { onBtnWatchGiftWatchTouch(); });
    for (const char* close : {"action_node/btn_close", "action_node/btn_cancel"})
        watchGift_->wireButton(close, ui::ButtonSound::kOwn, [this] { onBtnWatchGiftCloseTouch(); });
    addGiftAnimation();
    return true;
}

// The present that wobbles on the watch-gift panel, where its scene marks the place.
void FreeGift::addGiftAnimation() {
    engine::Node* place = watchGift_->find("action_node/gift_ani_pos");
    // The present is decoration; without its marker or its files the panel still opens and works.
    if (!place) return;
    auto gift = engine::SkeletonAnimation::create("skeleton/gift/gift.json", "skeleton/gift/gift.atlas");
    if (!gift) return;
    gift->setAnimation(0, "animation", true);
    gift->setPosition(place->getPosition());
    gift->setScale(kGiftAnimationScale);
    // Added beside the marker, not under it, because the position copied from the marker is
    // relative to their common parent.
    place->getParent()->addChild(gift);
}

void FreeGift::attachPanels(ui::SceneWindows& windows) {
    // The collect panel lies in front: it opens over the panel that asked for the video, and is
    // counted first, so that reports name it while it shows.
    windows.attach(this, collect_, 2);
    windows.attach(this, freeGift_, 0);
    windows.attach(this, watchGift_, 1);
}

// --- the free gift -----------------------------------------------------------------------------------

void FreeGift::showGift() {
    // Says that the free gift is wanted, not that it is visible. checkVideoIsWatched closes the
    // panel without clearing this, which is how hideCollect knows to bring it back.
    freeGiftOpen_ = true;
    freeGift_->open();
}

void FreeGift::hideGift() {
    freeGiftOpen_ = false;
    freeGift_->close();
}

void FreeGift::onBtnWatchTouch() {
    common::playSoundEffect("sound/Button");
    // Both flags change in one commit, so the offer pressed last replaces the other's request and
    // the two never stand together.
    common::commitTogether([] {
        common::setDefaultBool(common::key::kWatchGift, false);
        common::setDefaultBool(common::key::kWatchFreeGift, true);
    });
    // Asked only after the request is stored, since the host's report is matched against those
    // flags.
    sendHostMessage(host::HostMessage::kPlayRewardedVideo);
}

void FreeGift::onBtnCloseTouch() {
    common::playSoundEffect("sound/Button");
    hideGift();
}

// --- the watch gift ----------------------------------------------------------------------------------

void FreeGift::showWatchGiftLayer() {
    if (!watchGift_->isShown()) watchGift_->open();
}

void FreeGift::onBtnWatchGiftWatchTouch() {
    common::playSoundEffect("sound/Button");
    common::commitTogether([] {
        common::setDefaultBool(common::key::kWatchFreeGift, false);
        common::setDefaultBool(common::key::kWatchGift, true);
    });
    sendHostMessage(host::HostMessage::kPlayRewardedVideo);
}

void FreeGift::onBtnWatchGiftCloseTouch() {
    // A press before the panel is fully open is dropped whole: no sound, no closing and no
    // PopUpClosed event.
    if (!watchGift_->isFullyOpen()) return;
    common::playSoundEffect("sound/Button");
    watchGift_->close();
    // The owning scene goes on once the panel is out of the way.
    scheduleOnce([](float) { engine::postEvent(events::PopUpClosed{}); }, 0.3f, "watch gift closed");
}

// --- a watched video ---------------------------------------------------------------------------------

void FreeGift::checkVideoIsWatched(float /*dt*/) {
    if (!isVideoWatched()) return;
    // The report is used up before the delay below. Left unread, it would be seen again on the
    // next frame and schedule the collect panel anew.
    setVideoWatchedRead();
    const auto request = gifts::answeredRequest(common::getDefaultBool(common::key::kWatchGift),
                                                common::getDefaultBool(common::key::kWatchFreeGift));
    // A video no gift asked for (the daily bonus's, or one the host reports unasked) has nothing to
    // show here: the collect panel would open empty.
    if (request == gifts::Request::kNone) return;
    // The free-gift panel steps aside for the collect panel and comes back once it is done.
    if (request == gifts::Request::kFreeGift && freeGift_->isShown()) freeGift_->close();
    // The request is not passed along: showCollect reads the flags afresh when the delay has run
    // out.
    scheduleOnce([this](float) { showCollect(); }, kPanelSwapSeconds, "show collect");
}

void FreeGift::showCollect() {
    // The previous collection left this button disabled, so each opening has to enable it again.
    if (auto* button = dynamic_cast<engine::Widget*>(collect_->find("action_node/btn_watch")))
        button->setEnabled(true);
    collect_->open();
    engine::Node* coins = collect_->find("action_node/collect_1");
    engine::Node* bundle = collect_->find("action_node/collect_2");
    // Both layouts are hidden first, because the panel is reused and may still show the other
    // gift's from last time.
    setShown(coins, false);
    setShown(bundle, false);
    switch (gifts::answeredRequest(common::getDefaultBool(common::key::kWatchGift),
                                   common::getDefaultBool(common::key::kWatchFreeGift))) {
        case gifts::Request::kWatchGift:
            setShown(bundle, true);
            // Drawn once per opening and kept, so that the row paid by onBtnCollectTouch is the
            // row shown here.
            row_ = common::gameRandom().below(gifts::kBundleCount);
            showBundle(row_);
            break;
        case gifts::Request::kFreeGift:
            setShown(coins, true);
            setDisplayText(child(coins, "game_gold_mub"), std::to_string(gifts::kFreeGiftCoins));
            break;
        case gifts::Request::kNone:
            break;
    }
}

// The row's rewards side by side, each icon on its turning light with its amount.
void FreeGift::showBundle(int row) {
    engine::Node* bundle = collect_->find("action_node/collect_2");
    // Resets all six tools, as the panel still carries the icons of the bundle shown before. Those
    // the new row needs are switched on again below.
    for (int type = 1; type <= kToolCount; ++type) {
        engine::Node* tool = child(bundle, "tool_" + std::to_string(type));
        setShown(tool, false);
        if (engine::Node* light = child(tool, "light")) {
            // The turn never ends by itself. If the one from an earlier opening kept running, the
            // two would add up and the light would turn at 120 degrees a second instead of 60.
            light->stopAllActions();
            light->setVisible(true);
            light->runAction(
                engine::RepeatForever::create(engine::RotateBy::create(kLightTurnSeconds, 360).get()));
        }
    }
    const std::vector<gifts::Reward> rewards = gifts::paidRewards(row);
    // The layout depends only on the number of rewards, and places[i] belongs to rewards[i], so
    // iconLayout must give at least one place for each.
    const std::vector<gifts::IconPlace> places = gifts::iconLayout(static_cast<int>(rewards.size()));
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The reward's type picks the node: type 3 goes to tool_3. A type without a node is left
        // out of the display.
        engine::Node* tool = child(bundle, "tool_" + std::to_string(rewards[i].type));
        if (!tool) continue;
        tool->setVisible(true);
        tool->setPositionX(places[i].x);
        tool->setScale(places[i].scale);
        setDisplayText(child(tool, "tx_num"), "+" + std::to_string(rewards[i].amount));
    }
}

void FreeGift::onBtnCollectTouch() {
    // The opening's last frame, 65, is still refused; 66 is the first that pays.
    if (collect_->timeline()->getCurrentFrame() < kCollectReadyFrame) return;
    auto* button = dynamic_cast<engine::Widget*>(collect_->find("action_node/btn_watch"));
    // A disabled button means this opening has already been answered, so a second tap while the
    // panel closes cannot pay twice.
    if (button && !button->isEnabled()) return;
    common::playSoundEffect("sound/OpenGoldShop");
    if (button) button->setEnabled(false);
    // Payment follows the stored flags, read anew, and not which layout the panel happens to show.
    switch (gifts::answeredRequest(common::getDefaultBool(common::key::kWatchGift),
                                   common::getDefaultBool(common::key::kWatchFreeGift))) {
        case gifts::Request::kWatchGift:
            // The reward and the end of its request are one write: a kill pays all or nothing.
            common::commitTogether([this] {
                common::setDefaultBool(common::key::kWatchGift, false);
                for (gifts::Reward reward : gifts::bundle(row_))
                    updateGetBoxValue(reward.type, reward.amount);
            });
            break;
        case gifts::Request::kFreeGift:
            common::commitTogether([this] {
                common::setDefaultBool(common::key::kWatchFreeGift, false);
                updateGetBoxValue(gifts::kCoins, gifts::kFreeGiftCoins);
            });
            break;
        // With no request standing nothing is credited, and the panel simply closes.
        case gifts::Request::kNone:
            break;
    }
    collectLater();
}

void FreeGift::onBtnCCloseTouch() {
    common::playSoundEffect("sound/Button");
    // Only the video's report is marked read. Neither gift flag is touched, and that is what keeps
    // a declined request standing.
    setVideoWatchedRead();
    collectLater();
}

void FreeGift::collectLater() {
    collect_->close();
    // The free gift waits for the collect panel to close, the same delay as on the way in.
    scheduleOnce([this](float) { hideCollect(); }, kPanelSwapSeconds, "hide collect");
}

void FreeGift::hideCollect() {
    if (freeGiftOpen_) freeGift_->open();  // the player may watch another video
}

// Runs inside the commit of onBtnCollectTouch, so the credit is written together with the cleared
// request. A call from elsewhere needs a commit of its own to keep that bond.
void FreeGift::updateGetBoxValue(int type, int amount) {
    gifts::creditReward({type, amount}, goods::Shown::kCountingUp);
}
