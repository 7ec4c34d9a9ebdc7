/*
 * Fills the target panel for a level and passes its button presses to three callbacks given at
 * creation. show() writes the level, its goal and the stars won, picks the normal or hard look and
 * then opens the dialog. The booster buttons are drawn separately through showBooster(), from a
 * state the caller holds; a press changes nothing here until the caller answers with a new look.
 */
#include "map/target_layer.h"

#include <string>

#include "common/level_stars.h"
#include "level/hard_levels.h"
#include "level/level_tables.h"

namespace {

constexpr const char* kSceneFile = "layer_game_target.csb";
constexpr int kStarCount = 3;

// The sign each booster shows while it is not chosen.
constexpr const char* kBoosterIcons[] = {"sprite_refresh", "sprite_extra", "sprite_king"};

// Booster 2 gives "action_node/btn_booster2", and with the child "check" it gives
// "action_node/btn_booster2/check".
std::string boosterPath(int k, const char* child = nullptr) {
    std::string path = "action_node/btn_booster" + std::to_string(k);
    return child ? path + "/" + child : path;
}

}  // namespace

engine::RefPtr<TargetLayer> TargetLayer::create(std::function<void()> onPlay, std::function<void()> onClose,
                                                std::function<void(int)> onBooster) {
    return engine::makeRef<TargetLayer>(std::move(onPlay), std::move(onClose), std::move(onBooster));
}

// All three callbacks must be set: the buttons call them without a test, and an empty
// std::function throws when called.
bool TargetLayer::init(std::function<void()> onPlay, std::function<void()> onClose,
                       std::function<void(int)> onBooster) {
    if (!initDialog(kSceneFile)) return false;
    setName("layer_game_target");
    onPlay_ = std::move(onPlay);
    onClose_ = std::move(onClose);
    onBooster_ = std::move(onBooster);
    // Play and close do not hide the panel themselves; the callback decides that.
    wireButton("action_node/btn_play", ui::ButtonSound::kClick, [this] { onPlay_(); });
    wireButton("action_node/btn_close", ui::ButtonSound::kClick, [this] { onClose_(); });
    // Each press makes its own sound: a refusal, a booster going back to stock, an offer.
    for (int k = 1; k <= kBoosterCount; ++k)
        wireButton(boosterPath(k), ui::ButtonSound::kOwn, [this, k] { onBooster_(k); });
    return true;
}

// The goals wear the outline where the language has one: they lie on the panel's picture.
void TargetLayer::loadText() {
    setRowText("action_node/text_title", 1);
    setRowText("action_node/text_des1", 2, I18N::Outline::kInCjk);
    setRowText("action_node/text_des2", 3, I18N::Outline::kInCjk);
    setRowText("action_node/text_des3", 4, I18N::Outline::kInCjk);
    setRowText("action_node/btn_play/text", 5);
    // The title and the first goal are words beside a number.
    placeForReadingDirection({"action_node/text_title", "action_node/text_level", "action_node/text_des1",
                              "action_node/num_target_score", "action_node/text_des2"});
}

void TargetLayer::showBooster(int k, const BoosterLook& look) {
    // The check also guards the icon table, which is indexed by k - 1.
    if (k < 1 || k > kBoosterCount) return;
    showBoosterStock(k, look.stock);
    const std::pair<const char*, bool> parts[] = {
        {"sprite_mask", look.selected},          {"check", look.selected},
        {kBoosterIcons[k - 1], !look.selected},  {"info", look.locked && !look.selected},
        {"add", !look.locked && !look.selected},
    };
    // Each part is set on or off, so no trace of the earlier look remains. Selected wins over
    // locked: a locked booster that is selected shows mask and tick, without sign, lock or plus.
    for (auto [child, visible] : parts) {
        if (engine::Node* node = find(boosterPath(k, child))) node->setVisible(visible);
    }
}

void TargetLayer::showBoosterStock(int k, int stock) {
    if (k < 1 || k > kBoosterCount) return;
    setText(boosterPath(k, "game_markbg/num"), std::to_string(stock));
}

void TargetLayer::show(int level) {
    setText("action_node/text_level", std::to_string(level));
    // The goal on the panel is the score of the first star, read from the level's table row.
    const int firstStarScore = level::LevelTables::instance().rows(level).stage[level::kStageStar1];
    setText("action_node/num_target_score", std::to_string(firstStarScore));
    const int stars = common::levelStars(level);
    for (int k = 1; k <= kStarCount; ++k) {
        if (engine::Node* star = find("action_node/sprite_star" + std::to_string(k)))
            star->setVisible(k <= stars);
    }
    showLook(level::isHardLevel(level));
    open();
}

// Both sets of pictures are switched, since the same panel may show a hard level after a normal
// one.
void TargetLayer::showLook(bool hard) {
    for (const char* name : {"game_target_bg", "game_target_common"}) {
        if (engine::Node* node = find(std::string("action_node/") + name)) node->setVisible(!hard);
    }
    for (const char* name : {"sprite_hard_bg", "game_target_common_hard"}) {
        if (engine::Node* node = find(std::string("action_node/") + name)) node->setVisible(hard);
    }
}

void TargetLayer::hide() {
    close();
}
