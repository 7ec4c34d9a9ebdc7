#include "table/add_reserve_dialog.h"

#include <string>

#include "common/button_feedback.h"
#include "common/dialog_touches.h"
#include "engine/studio/cs_loader.h"
#include "engine/ui/text.h"

namespace {

constexpr const char* kSceneFile = "layer_buy_booster.csb";
constexpr const char* kPanels[] = {"turnover", "reserve", "joker", "fireworks", "shuffle"};
constexpr int kOpenStart = 0;
constexpr int kOpenEnd = 65;
constexpr int kCloseStart = 90;
constexpr int kCloseEnd = 110;

}  // namespace

engine::RefPtr<AddReserveDialog> AddReserveDialog::create(std::function<void()> onBuy,
                                                          std::function<void()> onClose) {
    return engine::makeRef<AddReserveDialog>(std::move(onBuy), std::move(onClose));
}

bool AddReserveDialog::init(std::function<void()> onBuy, std::function<void()> onClose) {
    auto scene = engine::CSLoader::createAnimatedNode(kSceneFile);
    if (!scene.root) return false;
    scene_ = scene.root.get();
    timeline_ = scene.timeline;
    addChild(scene.root);
    timeline_->gotoFrameAndPause(0);
    for (const char* panel : kPanels) showPanel(panel, false);
    wireButton("action_node/btn_buy", std::move(onBuy));
    wireButton("action_node/btn_close", std::move(onClose));

    blocker_ = swallowTouchesWhile(this, [this] { return open_; });
    return true;
}

void AddReserveDialog::wireButton(const char* path, std::function<void()> action) {
    onButtonTapped(scene_->findByPath(path), [this, action = std::move(action)] {
        if (open_ && action) action();
    });
}

void AddReserveDialog::showPanel(const char* name, bool visible) {
    if (engine::Node* panel = scene_->findByPath(std::string("action_node/") + name))
        panel->setVisible(visible);
}

void AddReserveDialog::show(int mode, int price) {
    mode_ = mode;
    open_ = true;
    for (const char* panel : kPanels) showPanel(panel, false);
    showPanel(mode == kTurnover ? "turnover" : "reserve", true);
    if (auto* num = dynamic_cast<engine::Text*>(scene_->findByPath("action_node/btn_buy/num"))) {
        num->setString(std::to_string(price));
    }
    timeline_->gotoFrameAndPlay(kOpenStart, kOpenEnd, false);
}

void AddReserveDialog::hide() {
    open_ = false;
    timeline_->gotoFrameAndPlay(kCloseStart, kCloseEnd, false);
}
