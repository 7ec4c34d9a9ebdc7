// The rockets: their flight, their bursts, and the order in which the targets are taken.

#include "table/fireworks.h"

#include "common/effects.h"
#include "common/numbers.h"
#include "common/sound.h"
#include "engine/core/actions.h"
#include "engine/core/log.h"
#include "table/card_flights.h"

using engine::Vec2;

namespace {

// Every rocket starts from the bottom left of the table, above the cards and the display.
constexpr Vec2 kLaunchPoint{333, 81};
constexpr int kRocketOrder = 10;
// The second rocket of a pair leaves a little after the first, so the two bursts do not coincide.
constexpr float kSecondRocketWait = 0.15f;
constexpr float kRocketFlight = 0.3f;
constexpr float kBurstTime = 0.4f;
constexpr float kNextTargetWait = 0.1f;
constexpr const char* kTrailParticles = "particle/220.plist";
constexpr const char* kBurstParticles[] = {"particle/216.plist", "particle/217.plist", "particle/218.plist",
                                           "particle/219.plist"};

}  // namespace

Fireworks::Fireworks(engine::Node& layer, const CardFlights& cards, Hits hits)
    : layer_(layer), cards_(cards), hits_(std::move(hits)) {
    for (Rocket& rocket : rockets_) {
        auto sprite = engine::Sprite::create("fireworks.png");
        if (!sprite) {
            engine::log("game: no fireworks rockets");
            return;
        }
        sprite->setVisible(false);
        sprite->setName("rocket");
        layer_.addChild(sprite, kRocketOrder);
        rocket.sprite = sprite.get();
    }
}

void Fireworks::start(const rules::FireworkTargets& targets) {
    running_ = true;
    targets_ = targets;
    index_ = 0;
    // Every rocket starts from the same point, so their launch order shows nowhere; it is drawn all
    // the same, from the game's one random source, and what the table draws later follows it there.
    std::array<int, kRockets> launchOrder{};
    common::drawDistinct(launchOrder.data(), kRockets, kRockets + 1);
    fireAtNextTarget();
}

void Fireworks::fireAtNextTarget() {
    const bool targetLeft = index_ < rules::kFireworkTargetSlots && targets_.targets[index_].first >= 0;
    if (!targetLeft) {
        running_ = false;
        targets_.singles = false;
        hits_.done();
        return;
    }
    const rules::CardPair target = targets_.targets[index_];
    const int slot = 2 * index_;
    moveToTarget(targetPoint(target.first), slot, kFirstRocket);
    if (target.second >= 0) moveToTarget(targetPoint(target.second), slot + 1, kSecondRocket);
}

Vec2 Fireworks::targetPoint(int card) const {
    const engine::Vec3 place = cards_.restPlace(card);
    return {place.x, place.y};
}

// The rocket flies to its target and bursts there; then the target is taken, and the rocket that
// finishes a target (the second of a pair, or the only one of a single card) fires at the next.
void Fireworks::moveToTarget(Vec2 target, int rocketSlot, int role) {
    if (rocketSlot < 0 || rocketSlot >= kRockets) return;
    const bool second = role == kSecondRocket;
    const bool finishesTarget = second || targets_.singles;
    layer_.runAction(engine::Sequence::create({
        engine::DelayTime::create(second ? kSecondRocketWait : 0),
        engine::CallFunc::create([this, rocketSlot, target] { launchRocket(rocketSlot, target); }),
        engine::DelayTime::create(kRocketFlight),
        engine::CallFunc::create([this, target] { burstAt(target); }),
        engine::DelayTime::create(kBurstTime),
        engine::CallFunc::create([this, rocketSlot, second] {
            common::playSoundEffect("sound/FireworksBomb");
            if (second) {
                landSecondRocket();
            } else {
                landFirstRocket();
            }
            if (engine::Sprite* rocket = rockets_[rocketSlot].sprite) rocket->setVisible(false);
        }),
        engine::DelayTime::create(kNextTargetWait),
        engine::CallFunc::create([this, finishesTarget] {
            if (finishesTarget) fireAtNextTarget();
        }),
    }));
}

void Fireworks::launchRocket(int rocketSlot, Vec2 target) {
    common::playSoundEffect("sound/Fireworks");
    if (engine::ParticleSystem* trail =
            common::addParticleEffect(&layer_, kTrailParticles, kLaunchPoint, {0.5f, 0.5f})) {
        trail->setLocalZOrder(kRocketOrder);
        trail->runAction(engine::MoveTo::create(kRocketFlight, target));
    }
    Rocket& rocket = rockets_[rocketSlot];
    if (!rocket.sprite) return;
    rocket.sprite->setPosition(kLaunchPoint);
    rocket.lastPosition = kLaunchPoint;
    rocket.sprite->setVisible(true);
    rocket.sprite->runAction(engine::MoveTo::create(kRocketFlight, target));
}

void Fireworks::burstAt(Vec2 target) {
    for (const char* file : kBurstParticles) {
        if (engine::ParticleSystem* burst = common::addParticleEffect(&layer_, file, target, {0.5f, 0.5f}))
            burst->setLocalZOrder(kRocketOrder);
    }
}

// A single card leaves alone; a pair's first rocket only bursts, its second takes the pair.
void Fireworks::landFirstRocket() {
    if (!targets_.singles) return;
    hits_.single(targets_.targets[index_].first);
    ++index_;
}

void Fireworks::landSecondRocket() {
    hits_.pair(targets_.targets[index_]);
    ++index_;
}

void Fireworks::turnRockets() {
    for (Rocket& rocket : rockets_) {
        if (!rocket.sprite || !rocket.sprite->isVisible()) continue;
        const Vec2 at = rocket.sprite->getPosition();
        rocket.angle =
            rules::rocketAngle({at.x - rocket.lastPosition.x, at.y - rocket.lastPosition.y}, rocket.angle);
        rocket.sprite->setRotation(rocket.angle);
        rocket.lastPosition = at;
    }
}
