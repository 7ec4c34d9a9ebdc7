#pragma once
// The bonuses that ride on the cards: the "+N" label of points and the coin waiting on a card, and
// the perfect label on its way to the card that will hold it. A flight is counted by the undo
// history of the match that sent it, so an undo of that match takes it back before it lands.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_atlas.h"

class CardFlights;

class BonusLabels {
  public:
    BonusLabels(engine::Node& parent, int order, const CardFlights& cards);

    // The card holds `points` (a label, none below 1) and a coin or not.
    void showScore(int card, int points);
    void showGold(int card, bool waiting);
    void remove(int card);
    // Takes the label or the coin off the card, answering where it was (world space).
    std::optional<engine::Vec2> takeScore(int card);
    std::optional<engine::Vec2> takeGold(int card);

    // The perfect label of a match of a suit (cards::Suit) flies from `from` (world space) to `card`;
    // `landed` runs when it arrives. `move` is the history size the match left.
    void sendPerfect(engine::Vec2 from, int suit, int card, size_t move, std::function<void()> landed);
    // The flights sent by moves past `move` (those an undo took back) go without landing.
    void cancelPerfectAfter(size_t move);

    // Labels and coins ride on their cards: moved, scaled and tilted with them every frame.
    void follow();

  private:
    struct PerfectFlight {
        size_t move = 0;
        engine::RefPtr<engine::Node> pieces;  // the label and the icons flying with it
    };

    void place(engine::Node& follower, int card, engine::Vec2 offset) const;
    void removeScore(int card);
    void removeGold(int card);

    engine::Node* layer_ = nullptr;
    const CardFlights& cards_;
    std::map<int, engine::TextAtlas*> scoreLabels_;
    std::map<int, engine::Sprite*> goldIcons_;
    std::vector<PerfectFlight> perfectFlights_;
};
