/*
 * Picks the pack's nodes, opens the dialog and then lets the scene's frame events drive it. The
 * flag closable_ joins the two ways to close: a frame event sets it, the tap listener reads it,
 * and both show and hide clear it. A permitted tap and the final event both end in hide, which
 * does nothing once the tip is closed.
 */
#include "hud/prop_tips.h"

#include <string>

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"

namespace {

constexpr const char* kSceneFile = "layer_buy_tips.csb";

struct PackLook {
    const char* picture;
    const char* multiplier;
};

// By pack number, from 1.
constexpr PackLook kPacks[] = {
    {"3_jokers", "x3"},   {"3_reshfuffles", "x3"},   {"3_undo", "x3"},
    {"10_jokers", "x10"}, {"10_reshfuffles", "x10"}, {"10_undo", "x10"},
};
constexpr const char* kMultipliers[] = {"x3", "x10"};

}  // namespace

engine::RefPtr<PropTips> PropTips::create() {
    return engine::makeRef<PropTips>();
}

bool PropTips::init() {
    if (!initDialog(kSceneFile)) return false;
    // The scene's frame events say when the pack has appeared and when its stay is over.
    timeline()->setFrameEventCallFunc([this](const std::string& event, int) { onFrameEvent(event); });

    // Lies in front of the dialog's own touch blocker, so a tap reaches it first.
    auto tapCatcher = engine::Node::create();
    addChild(tapCatcher);
    auto listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const engine::Touch&) {
        // Returning false leaves the touch to other listeners; while shown, even a tap that comes
        // too early to close is claimed.
        if (!isShown()) return false;
        if (closable_) hide();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, tapCatcher.get());
    return true;
}

void PropTips::onFrameEvent(const std::string& event) {
    if (event == "closable" && isShown()) closable_ = true;
    if (event == "stay_over") hide();
}

void PropTips::show(int pack) {
    closable_ = false;
    // Packs count from 1 and the table from 0: pack 4 reads kPacks[3], "10_jokers" with "x10",
    // while 0 or 7 gives null and hides every picture and multiplier.
    const PackLook* shown = pack >= kJokers3 && pack <= kUndo10 ? &kPacks[pack - 1] : nullptr;
    auto showIf = [this](const char* name, bool visible) {
        if (engine::Node* node = find(std::string("action_node/") + name)) node->setVisible(visible);
    };
    for (const PackLook& look : kPacks) showIf(look.picture, shown == &look);
    for (const char* multiplier : kMultipliers)
        showIf(multiplier, shown && std::string(shown->multiplier) == multiplier);
    open();
}

void PropTips::hide() {
    if (!isShown()) return;
    closable_ = false;
    close();
}
