// The labels and coins on the cards, and the perfect label's flight.

#include "table/bonus_labels.h"

#include <algorithm>
#include <utility>

#include "common/base/cards.h"
#include "engine/core/actions.h"
#include "hud/display_text.h"
#include "table/card_flights.h"
#include "table/rules/scoring.h"

using engine::Vec2;

namespace {

constexpr const char* kScoreFont = "layer_for_program/extra_score_number.png";
constexpr int kScoreGlyphWidth = 30;
constexpr int kScoreGlyphHeight = 39;
// Measured from the card's anchor in the card's own space, so the distance scales and turns with
// the card.
constexpr Vec2 kLabelOnCard{0, -50};
// The label sets off 1.25 s after the match and flies 1.5 s; the last icon lands at 3 s.
constexpr float kPerfectLabelLands = 1.25f + 1.5f;
// Must not be less than the last icon's wait plus its flight, 1.5 + 1.5 = 3, or the container goes
// while that icon is still in the air.
constexpr float kPerfectFlightEnd = 3.0f;

struct PerfectPieces {
    const char* icon;
    const char* font;
};

PerfectPieces perfectPiecesOf(int suit) {
    switch (suit) {
        case cards::kSpades:
            return {"layer_for_program/perfect_match01.png", "layer_for_program/black_number_perfect.png"};
        case cards::kHearts:
            return {"layer_for_program/perfect_match03.png", "layer_for_program/red_number_pefect.png"};
        case cards::kClubs:
            return {"layer_for_program/perfect_match02.png", "layer_for_program/black_number_perfect.png"};
        default:
            return {"layer_for_program/perfect_match04.png", "layer_for_program/red_number_pefect.png"};
    }
}

// The bonus pieces fly in a high arc from the match to the chosen card.
engine::RefPtr<engine::FiniteTimeAction> perfectArc(Vec2 from, Vec2 to) {
    // Both control points share this height, and the curve stays below it: from y 200 to y 500
    // they lie at 800, and halfway the piece is at (200 + 3 * 800 + 3 * 800 + 500) / 8 = 687.5.
    const float top = std::max(from.y, to.y) + 300;
    return engine::BezierTo::create(1.5f, {{from.x, top}, {to.x, top}, to});
}

}  // namespace

// The scene graph owns the layer and the labels on it; the pointers kept here are bare. `cards` is
// kept by reference and must outlive this object.
BonusLabels::BonusLabels(engine::Node& parent, int order, const CardFlights& cards) : cards_(cards) {
    auto layer = engine::Node::create();
    layer_ = layer.get();
    parent.addChild(layer, order);
}

void BonusLabels::showScore(int card, int points) {
    if (points < 1) {
        removeScore(card);
        return;
    }
    // A card that already has a label only gets new text, so repeated calls never stack two
    // labels. Its place is left to follow().
    auto found = scoreLabels_.find(card);
    if (found != scoreLabels_.end()) {
        found->second->setString(plusText(points));
        return;
    }
    auto label =
        engine::TextAtlas::create(plusText(points), kScoreFont, kScoreGlyphWidth, kScoreGlyphHeight, '/');
    if (!label) return;
    layer_->addChild(label);
    // Placed at once, or the new label would sit at the layer's origin until the next follow().
    place(*label, card, kLabelOnCard);
    scoreLabels_[card] = label.get();
}

void BonusLabels::showGold(int card, bool waiting) {
    if (!waiting) {
        removeGold(card);
        return;
    }
    // A second coin would replace the first in the map and leave it on the layer with nothing to
    // move or remove it.
    if (goldIcons_.count(card)) return;
    auto icon = engine::Sprite::create("extra_coin.png");
    if (!icon) return;
    layer_->addChild(icon);
    place(*icon, card, {});
    goldIcons_[card] = icon.get();
}

void BonusLabels::remove(int card) {
    removeScore(card);
    removeGold(card);
}

std::optional<Vec2> BonusLabels::takeScore(int card) {
    auto found = scoreLabels_.find(card);
    if (found == scoreLabels_.end()) return std::nullopt;
    // Read before the removal, which may free the label and takes it out of the layer its world
    // position depends on.
    const Vec2 at = found->second->getWorldPosition();
    removeScore(card);
    return at;
}

std::optional<Vec2> BonusLabels::takeGold(int card) {
    auto found = goldIcons_.find(card);
    if (found == goldIcons_.end()) return std::nullopt;
    const Vec2 at = found->second->getWorldPosition();
    removeGold(card);
    return at;
}

void BonusLabels::removeScore(int card) {
    auto found = scoreLabels_.find(card);
    if (found == scoreLabels_.end()) return;
    // The node and its map entry must go together, since follow() uses every pointer in the map
    // without a check.
    found->second->removeFromParent();
    scoreLabels_.erase(found);
}

void BonusLabels::removeGold(int card) {
    auto found = goldIcons_.find(card);
    if (found == goldIcons_.end()) return;
    found->second->removeFromParent();
    goldIcons_.erase(found);
}

// Start and end are fixed in layer space when the flight is sent, so a card that moves later is
// not chased. All pieces hang under one container node, recorded with its move, so that one
// removal takes back the whole flight together with its timer.
void BonusLabels::sendPerfect(Vec2 position, int suit, int card, size_t move, std::function<void()> landed) {
    const Vec2 from = layer_->convertToNodeSpace(position);
    const Vec2 to = layer_->convertToNodeSpace(cards_.worldPoint(card, kLabelOnCard));
    const PerfectPieces pieces = perfectPiecesOf(suit);
    auto flight = engine::Node::create();
    layer_->addChild(flight);
    perfectFlights_.push_back({move, flight});

    struct Piece {
        float wait;
        uint8_t opacity;
        float scale;
        float turn;
    };
    // The icons trail the label, which sets off at 1.25 s: each leaves 0.06 s after the one
    // before, fainter and smaller.
    constexpr Piece kIcons[] = {{1.32f, 200, 0.6f, 200},
                                {1.38f, 130, 0.54f, -180},
                                {1.44f, 110, 0.48f, 190},
                                {1.5f, 90, 0.42f, -270}};
    for (const Piece& piece : kIcons) {
        auto icon = engine::Sprite::create(pieces.icon);
        if (!icon) continue;
        icon->setPosition(from);
        icon->setVisible(false);
        icon->setOpacity(piece.opacity);
        icon->setScale(piece.scale);
        flight->addChild(icon);
        icon->runAction(engine::Sequence::create({
            engine::DelayTime::create(piece.wait),
            engine::Show::create(),
            engine::Spawn::create({perfectArc(from, to), engine::RotateBy::create(1.5f, piece.turn)}),
            engine::RemoveSelf::create(),
        }));
    }
    auto label = engine::TextAtlas::create(plusText(rules::kPerfectLabelPoints), pieces.font, 40, 52, '/');
    if (label) {
        label->setPosition(from);
        label->setVisible(false);
        label->setScale(0.7f);
        flight->addChild(label);
        label->runAction(engine::Sequence::create({
            engine::DelayTime::create(1.25f),
            engine::Show::create(),
            perfectArc(from, to),
            engine::RemoveSelf::create(),
        }));
    }
    // The flight's own timer lands the label, so the bonus arrives even without its pictures.
    flight->runAction(engine::Sequence::create({
        engine::DelayTime::create(kPerfectLabelLands),
        engine::CallFunc::create([this, flight = flight.get(), landed = std::move(landed)] {
            // The record goes before `landed` runs, so a later cancel cannot take back a bonus
            // already given. The layer still holds the container, which lets the trailing icons
            // finish. The container is captured as a bare pointer because a counted one would make
            // the node keep itself alive through its own action.
            std::erase_if(perfectFlights_,
                          [flight](const PerfectFlight& f) { return f.pieces.get() == flight; });
            landed();
        }),
        engine::DelayTime::create(kPerfectFlightEnd - kPerfectLabelLands),
        engine::RemoveSelf::create(),
    }));
}

void BonusLabels::cancelPerfectAfter(size_t move) {
    std::erase_if(perfectFlights_, [move](const PerfectFlight& flight) {
        // A flight sent at exactly `move` stays: with flights from sizes 5 and 7, a cancel after 6
        // removes only the second. Removing the container also ends its timer, so `landed` never
        // runs for it. Flights that have landed are no longer in the list and are not touched.
        if (flight.move <= move) return false;
        flight.pieces->removeFromParent();
        return true;
    });
}

void BonusLabels::follow() {
    for (const auto& [card, label] : scoreLabels_) place(*label, card, kLabelOnCard);
    for (const auto& [card, icon] : goldIcons_) place(*icon, card, {});
}

void BonusLabels::place(engine::Node& follower, int card, Vec2 offset) const {
    engine::Sprite3D* sprite = cards_.sprite(card);
    // For a card without a sprite worldPoint answers zero, which would throw the follower to the
    // world's origin; it stays where it is instead.
    if (!sprite) return;
    follower.setPosition(layer_->convertToNodeSpace(cards_.worldPoint(card, offset)));
    follower.setScale(sprite->getScale());
    follower.setRotation3D(sprite->getRotation3D());
}
