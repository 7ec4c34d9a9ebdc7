#include "table/end_game_layer.h"

#include <string>

namespace {

constexpr const char* kSceneFile = "layer_quit.csb";
// The last frame of the closing: the dialog at rest, hidden.
constexpr int kClosedFrame = 110;

}  // namespace

engine::RefPtr<EndGameLayer> EndGameLayer::create(std::function<void()> onGiveUp) {
    return engine::makeRef<EndGameLayer>(std::move(onGiveUp));
}

bool EndGameLayer::init(std::function<void()> onGiveUp) {
    if (!initDialog(kSceneFile)) return false;
    setName("layer_quit");
    onGiveUp_ = std::move(onGiveUp);
    wireButton("action_node/btn_yes", ui::ButtonSound::kOwn, [this] { onBtnGiveUpTouch(); });
    wireButton("action_node/btn_no", ui::ButtonSound::kClick, [this] { onBtnPlayTouch(); });
    return true;
}

void EndGameLayer::loadText() {
    setRowText("action_node/text_title", 83);
    setRowText("action_node/text_des", 63);
    setRowText("action_node/text_remain", 64);
    setRowText("action_node/text_score", 6);
    setRowText("action_node/text_cards", 65);
    setRowText("action_node/btn_yes/text", 66);
    setRowText("action_node/btn_no/text", 84);
}

void EndGameLayer::show(const QuitSummary& summary) {
    setText("action_node/num_score1", std::to_string(summary.score));
    setText("action_node/num_score2", std::to_string(summary.oneStarScore));
    setText("action_node/num_cards1", std::to_string(summary.cardsRemoved));
    setText("action_node/num_cards2", std::to_string(summary.tableCards));
    setText("action_node/num_remain", std::to_string(summary.triesLeft));
    // The dialog warns of what giving up leaves undone: its "_yes" marks say "still missing" (a
    // cross in the scene file), its "_no" marks "done" (a tick). The result dialog, which reports
    // what was reached, uses the same names the other way round.
    showMissing("score", summary.score < summary.oneStarScore);
    showMissing("cards", summary.cardsRemoved < summary.tableCards);
    open();
}

void EndGameLayer::showMissing(const char* goal, bool missing) {
    const std::string prefix = std::string("action_node/sprite_") + goal;
    if (engine::Node* yes = find(prefix + "_yes")) yes->setVisible(missing);
    if (engine::Node* no = find(prefix + "_no")) no->setVisible(!missing);
}

void EndGameLayer::hide() {
    close();
}

void EndGameLayer::onBtnPlayTouch() {
    hide();
}

// The result dialog takes over at once: the quit dialog does not close over it.
void EndGameLayer::onBtnGiveUpTouch() {
    hide();
    timeline()->gotoFrameAndPause(kClosedFrame);
    setVisible(false);
    onGiveUp_();
}
