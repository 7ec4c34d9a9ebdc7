// How single cards move. Every flight ends on the rest place the rules give the card now.

#include "table/card_flights.h"

#include <cmath>

#include "common/sound.h"
#include "engine/core/actions.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kLift = 8;        // a selected card rises this far; so does the card a match leaves from
constexpr float kRaised = 1.06f;  // the scale of a card in the player's hand
// The plain card a suit card had absorbed reappears just above its place, high above the table.
constexpr float kAbsorbedHeight = 950;

// The joker of the booster flies in from off the left edge of the table, high above it.
constexpr Vec3 kJokerStart{-100, 300, 900};
constexpr float kJokerJumpHeight = 400;
constexpr float kJokerTurns = 1080;

// A pile card going back travels further to the reserve than to the waste.
float pileFlightSeconds(int location) {
    switch (location) {
        case rules::kOnReserve:
            return 0.4f;
        case rules::kOnWaste:
            return 0.2f;
        default:
            return 0.3f;
    }
}

Vec3 toEngine(rules::Vec3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

CardFlights::CardFlights(const rules::Table& table, float cardScale) : table_(table), scale_(cardScale) {}

// --- the sprites ---------------------------------------------------------------------------------------

engine::Sprite3D* CardFlights::sprite(int index) const {
    return index >= 0 && index < spriteCount() ? sprites_[index] : nullptr;
}

void CardFlights::addSprite(engine::Sprite3D* sprite) {
    sprites_.push_back(sprite);
    busy_.resize(sprites_.size(), false);
}

std::vector<engine::Sprite3D*> CardFlights::takeSpritesFrom(int kept) {
    if (kept >= spriteCount()) return {};
    std::vector<engine::Sprite3D*> taken(sprites_.begin() + kept, sprites_.end());
    sprites_.resize(kept);
    busy_.resize(kept);
    return taken;
}

Vec2 CardFlights::worldPoint(int index, Vec2 offset) const {
    engine::Sprite3D* card = sprite(index);
    if (!card) return {};
    const engine::Size size = card->getContentSize();
    const Vec2 anchor = card->getAnchorPoint();
    return card->convertToWorldSpace({size.width * anchor.x + offset.x, size.height * anchor.y + offset.y});
}

Vec3 CardFlights::restPlace(int index) const {
    return toEngine(table_.restPosition(index));
}

Vec3 CardFlights::restTurn(int index) const {
    return toEngine(table_.restRotation(index));
}

// --- busy cards ----------------------------------------------------------------------------------------

void CardFlights::setBusy(int index, bool busy) {
    if (index >= 0 && index < static_cast<int>(busy_.size())) busy_[index] = busy;
}

bool CardFlights::isBusy(int index) const {
    return index >= 0 && index < static_cast<int>(busy_.size()) && busy_[index];
}

void CardFlights::markBusy(const std::vector<int>& cards) {
    for (int card : cards) setBusy(card, true);
}

void CardFlights::clearBusy() {
    busy_.assign(busy_.size(), false);
}

engine::RefPtr<engine::FiniteTimeAction> CardFlights::settle(int index) {
    return engine::CallFunc::create([this, index] {
        if (engine::Sprite3D* card = sprite(index)) card->setPosition3D(restPlace(index));
        setBusy(index, false);
    });
}

// --- moves run at once ---------------------------------------------------------------------------------

void CardFlights::lift(int index) {
    engine::Sprite3D* card = sprite(index);
    if (!card) return;
    const Vec3 rest = restPlace(index);
    card->stopAllActions();
    card->setPosition3D(rest);
    card->setScale(scale_);
    card->runAction(engine::EaseSineOut::create(engine::Spawn::create({
        engine::MoveTo::create(0.2f, Vec3{rest.x, rest.y + kLift, rules::kFlightHeight}),
        engine::ScaleTo::create(0.2f, scale_ * kRaised),
    })));
}

void CardFlights::putDown(int index) {
    engine::Sprite3D* card = sprite(index);
    if (!card) return;
    card->stopAllActions();
    card->runAction(engine::Spawn::create({
        engine::MoveTo::create(0.15f, restPlace(index)),
        engine::ScaleTo::create(0.15f, scale_),
    }));
}

void CardFlights::draw(int index) {
    engine::Sprite3D* card = sprite(index);
    if (!card) return;
    const Vec3 place = restPlace(index);
    card->setPositionZ(rules::kFlightHeight);
    card->stopAllActions();
    setBusy(index, true);
    card->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(0.3f, Vec3{place.x, place.y, rules::kFlightHeight}),
            engine::RotateTo::create(0.3f, restTurn(index)),
            engine::ScaleTo::create(0.2f, scale_ * kRaised),
        }),
        engine::ScaleTo::create(0.05f, scale_),
        settle(index),
    }));
}

void CardFlights::turnBackToStock(int index, float seconds) {
    engine::Sprite3D* card = sprite(index);
    if (!card) return;
    setBusy(index, true);
    card->stopAllActions();
    card->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(seconds, restPlace(index)),
            engine::RotateTo::create(seconds, restTurn(index)),
            engine::ScaleTo::create(seconds, scale_),
        }),
        settle(index),
    }));
}

// A table card the undone step had uncovered, caught even in the middle of its turn.
void CardFlights::turnFaceDownAgain(int index) {
    engine::Sprite3D* card = sprite(index);
    if (!card) return;
    card->stopAllActions();
    card->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::RotateTo::create(0.2f, restTurn(index)), engine::ScaleTo::create(0.2f, scale_)}),
        settle(index),
    }));
}

void CardFlights::flyBack(const rules::CardMove& move) {
    engine::Sprite3D* card = sprite(move.card);
    if (!card) return;
    card->stopAllActions();
    setBusy(move.card, true);
    card->runAction(undoFlight(move));
}

// The joker jumps in, turning three times; whole turns leave it as it started, and its rotation says
// so again once it has landed.
void CardFlights::flyInJoker(int joker) {
    engine::Sprite3D* card = sprite(joker);
    if (!card) return;
    const Vec3 place = restPlace(joker);
    const Vec3 rotation = restTurn(joker);
    card->setPosition3D(kJokerStart);
    card->setRotation3D(rotation);
    card->setScale(scale_ * kRaised);
    setBusy(joker, true);
    card->runAction(engine::Sequence::create({
        engine::Spawn::create({
            engine::JumpTo::create(0.8f, Vec2{place.x, place.y}, kJokerJumpHeight, 1),
            engine::RotateBy::create(0.8f, kJokerTurns),
        }),
        engine::ScaleTo::create(0.1f, scale_),
        engine::CallFunc::create([card, rotation] { card->setRotation3D(rotation); }),
        settle(joker),
    }));
}

void CardFlights::turnFaceUp(int index, std::function<void()> turned) {
    engine::Sprite3D* card = sprite(index);
    if (!card) return;
    setBusy(index, true);
    card->stopAllActions();
    card->setPositionZ(rules::kFlightHeight);
    card->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.05f, scale_ * kRaised),
        engine::RotateTo::create(0.2f, restTurn(index)),
        engine::CallFunc::create(std::move(turned)),
        engine::ScaleTo::create(0.05f, scale_),
        settle(index),
    }));
}

// --- flights for a sequence ----------------------------------------------------------------------------

Vec3 CardFlights::effectPointOf(int index) const {
    engine::Sprite3D* card = sprite(index);
    if (!card) return {};
    const Vec3 at = card->getPosition3D();
    return {at.x, at.y + kLift, rules::kFlightHeight};
}

// The card flies from the stock a little past its place, spinning, and settles onto it; later cards
// fly faster, so a big table does not take long to deal.
engine::RefPtr<engine::FiniteTimeAction> CardFlights::dealFlight(int index, Vec2 stock,
                                                                 std::function<void()> landed) {
    const Vec3 place = restPlace(index);
    const Vec3 rotation = restTurn(index);
    const Vec2 offset{place.x - stock.x, place.y - stock.y};
    const float length = std::hypot(offset.x, offset.y);
    const Vec2 direction = length > 0 ? offset * (1 / length) : Vec2{};
    const float f = 12.0f / static_cast<float>(index + 12);
    const float flight = length / 1000 * f;
    const Vec3 beyond{place.x + 10 * direction.x, place.y + 10 * direction.y, rules::kFlightHeight};
    engine::Sprite3D* card = sprite(index);
    engine::FiniteTimeActions steps{
        engine::CallFunc::create([this, index, card] {
            common::playSound("sound/Setcard");
            setBusy(index, true);
            card->setPositionZ(rules::kFlightHeight);
        }),
        engine::Spawn::create({
            engine::MoveTo::create(flight, beyond),
            engine::EaseSineOut::create(engine::RotateBy::create(flight, Vec3{0, 0, rotation.z + 365})),
            engine::ScaleTo::create(0.1f * f, scale_ * kRaised),
        }),
        engine::Spawn::create({
            engine::MoveTo::create(0.15f * f, Vec3{place.x, place.y, rules::kFlightHeight}),
            engine::RotateTo::create(0.15f * f, rotation),
        }),
        engine::ScaleTo::create(0.35f * f, scale_),
        settle(index),
    };
    if (landed) steps.push_back(engine::CallFunc::create(std::move(landed)));
    return engine::Sequence::create(std::move(steps));
}

// A removed card flies off to the left, turning face down; the second card of a pair first rises to
// the effect point. A bandaged card that stays only loses its bandage and goes back to its place.
engine::RefPtr<engine::FiniteTimeAction> CardFlights::leaveTable(int index, bool risesFirst, Vec3 effectPoint,
                                                                 bool showFaceFirst) {
    if (card(index).onTable()) return backToRest(index);
    engine::FiniteTimeActions steps;
    if (showFaceFirst && !card(index).faceUp()) steps.push_back(turnUpForFireworks(index));
    if (risesFirst) {
        steps.push_back(engine::Spawn::create({
            engine::MoveTo::create(0.1f, effectPoint),
            engine::ScaleTo::create(0.1f, scale_ * kRaised),
        }));
    }
    steps.push_back(flyAway(index));
    return engine::Sequence::create(std::move(steps));
}

engine::RefPtr<engine::FiniteTimeAction> CardFlights::flyAway(int index) {
    const Vec3 rotation = restTurn(index);
    const rules::Vec3 away = rules::kMatchedAwayPosition;
    return engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(0.8f, Vec3{away.x, away.y, away.z}),
            engine::RotateTo::create(0.4f, rotation),
        }),
        engine::CallFunc::create([this, index] { sprite(index)->setScale(scale_); }),
    });
}

engine::RefPtr<engine::FiniteTimeAction> CardFlights::backToRest(int index) {
    return engine::Spawn::create({
        engine::MoveTo::create(0.15f, restPlace(index)),
        engine::RotateTo::create(0.15f, restTurn(index)),
        engine::ScaleTo::create(0.15f, scale_),
    });
}

// A face-down card the fireworks hit shows its face before it leaves, so the player sees what went.
engine::RefPtr<engine::FiniteTimeAction> CardFlights::turnUpForFireworks(int index) {
    return engine::RotateTo::create(0.3f, Vec3{0, 0, restTurn(index).z});
}

// In a joker match the joker is used up; its partner goes back on top of the stock, or, when it was
// bandaged, stays on the table and a copy of it goes to the stock instead.
engine::RefPtr<engine::FiniteTimeAction> CardFlights::jokerMatchMove(const rules::RemovalResult& removal,
                                                                     int index) {
    if (index == removal.returnedToStock) return flyToRest(index, 0.3f);
    if (card(index).onTable()) return backToRest(index);
    return flyAway(index);
}

// The card flies, raised, to its rest place and turn, then settles there.
engine::RefPtr<engine::FiniteTimeAction> CardFlights::flyToRest(int index, float seconds) {
    const Vec3 place = restPlace(index);
    return engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(seconds, Vec3{place.x, place.y, rules::kFlightHeight}),
            engine::RotateTo::create(seconds, restTurn(index)),
            engine::ScaleTo::create(seconds, scale_),
        }),
        settle(index),
    });
}

engine::RefPtr<engine::FiniteTimeAction> CardFlights::bandageStockCopy(int copy, int bandaged,
                                                                       Vec3 effectPoint) {
    engine::Sprite3D* card = sprite(copy);
    if (engine::Sprite3D* original = sprite(bandaged)) {
        card->setPosition3D(original->getPosition3D());
        card->setRotation3D(original->getRotation3D());
    }
    card->setScale(scale_ * kRaised);
    return engine::Sequence::create({engine::MoveTo::create(0.1f, effectPoint), flyToRest(copy, 0.3f)});
}

engine::RefPtr<engine::FiniteTimeAction> CardFlights::turnFaceDownForShuffle(int index) {
    engine::Sprite3D* card = sprite(index);
    const Vec3 now = card->getRotation3D();
    return engine::Sequence::create({
        engine::RotateTo::create(0.1f, Vec3{now.x, 180, now.z}),
        engine::RotateTo::create(0.2f, Vec3{0, 180, 180}),
        engine::CallFunc::create([card] {
            card->setRotation3D({0, 180, 0});
        }),
    });
}

// --- the undo's flights --------------------------------------------------------------------------------

engine::RefPtr<engine::FiniteTimeAction> CardFlights::undoFlight(const rules::CardMove& move) {
    if (move.from == rules::kMatched) return returnFromAway(move.card);
    if (move.from == rules::kAbsorbed) return returnAbsorbed(move.card);
    if (move.to == rules::kInStock) return returnToStock(move.card);
    return flyToRest(move.card, pileFlightSeconds(move.to));
}

// A matched card comes back from the left, shrinking back while it flies, and turns on the way.
engine::RefPtr<engine::FiniteTimeAction> CardFlights::returnFromAway(int index) {
    const Vec3 place = restPlace(index);
    sprite(index)->setScale(scale_ * kRaised);
    return engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(0.8f, Vec3{place.x, place.y, rules::kFlightHeight}),
            engine::ScaleTo::create(0.8f, scale_),
            engine::Sequence::create(
                {engine::DelayTime::create(0.4f), engine::RotateTo::create(0.4f, restTurn(index))}),
        }),
        settle(index),
    });
}

// A twin cover reappears on its twin and flies back; the plain card a suit card had absorbed drops
// back onto its place from just above it.
engine::RefPtr<engine::FiniteTimeAction> CardFlights::returnAbsorbed(int index) {
    engine::Sprite3D* card = sprite(index);
    card->setVisible(true);
    if (this->card(index).kind() == rules::kTwinCover) {
        return engine::Sequence::create({engine::DelayTime::create(0.2f), flyToRest(index, 0.3f)});
    }
    const Vec3 place = restPlace(index);
    card->setPosition3D({place.x, place.y + kLift, kAbsorbedHeight});
    card->setRotation3D(restTurn(index));
    return flyToRest(index, 0.3f);
}

// A drawn card goes back onto the stock face down, with the same small pulse as the draw.
engine::RefPtr<engine::FiniteTimeAction> CardFlights::returnToStock(int index) {
    const Vec3 place = restPlace(index);
    sprite(index)->setPositionZ(rules::kFlightHeight);
    return engine::Sequence::create({
        engine::Spawn::create({
            engine::MoveTo::create(0.3f, Vec3{place.x, place.y, rules::kFlightHeight}),
            engine::RotateTo::create(0.3f, restTurn(index)),
            engine::Sequence::create(
                {engine::ScaleTo::create(0.1f, scale_ * kRaised), engine::ScaleTo::create(0.1f, scale_)}),
        }),
        settle(index),
    });
}
