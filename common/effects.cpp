/*
 * Turns short requests into engine objects. Animations go from a list of frame numbers through
 * registerAnimation into the animation cache; sprites and particles go through placeOn onto their
 * parent. The raw pointers returned carry no ownership: the cache or the parent keeps the object
 * alive. The button helpers work through the node's action list, which is why stopping the node's
 * actions also drops a pending start.
 */
#include "common/effects.h"

#include <vector>

#include "engine/core/actions.h"
#include "engine/ui/sprite_frame.h"

namespace common {
namespace {

// Missing frames close up instead of leaving a gap: if frame 2 of 1, 2, 3 is absent, 1 and 3 play
// back to back and the animation is one delay shorter.
engine::Animation* registerAnimation(const std::string& prefix, const std::vector<int>& frameNumbers,
                                     float delay, const std::string& name) {
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (int number : frameNumbers) {
        const std::string frameName = prefix + std::to_string(number) + ".png";
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) {
            frames.emplace_back(frame);
        }
    }
    engine::RefPtr<engine::Animation> animation = engine::Animation::create(std::move(frames), delay, 1);
    if (!animation) return nullptr;
    engine::AnimationCache::getInstance()->addAnimation(animation, name);
    return animation;  // the cache keeps it alive
}

std::vector<int> framesUpTo(int count) {
    std::vector<int> numbers;
    for (int i = 1; i <= count; ++i) numbers.push_back(i);
    return numbers;
}

// Callers check the parent first; here only the child may be null.
template <class T>
T* placeOn(engine::Node* parent, engine::RefPtr<T> child, engine::Vec2 position, engine::Vec2 anchor) {
    if (!child) return nullptr;
    child->setAnchorPoint(anchor);
    child->setPosition(position);
    parent->addChild(child);
    return child;
}

}  // namespace

engine::Animation* justAddAnimation(const std::string& prefix, int count, float delay,
                                    const std::string& name) {
    return registerAnimation(prefix, framesUpTo(count), delay, name);
}

engine::Animation* addForwardAndReverseAnimation(const std::string& prefix, int count, float delay,
                                                 const std::string& name) {
    std::vector<int> numbers = framesUpTo(count);
    // Both ends are in the list already, so the way back runs from count - 1 down to 2: count 4
    // gives 1, 2, 3, 4, 3, 2, and counts 1 and 2 add nothing.
    for (int i = count - 1; i >= 2; --i) numbers.push_back(i);
    return registerAnimation(prefix, numbers, delay, name);
}

engine::Sprite* addChildByPoint(engine::Node* parent, const std::string& file, engine::Vec2 position,
                                engine::Vec2 anchor) {
    if (!parent) return nullptr;
    return placeOn(parent, engine::Sprite::create(file), position, anchor);
}

engine::ParticleSystem* addParticleEffect(engine::Node* parent, const std::string& file,
                                          engine::Vec2 position, engine::Vec2 anchor) {
    if (!parent) return nullptr;
    engine::RefPtr<engine::ParticleSystem> effect = engine::ParticleSystem::create(file);
    if (effect) effect->setAutoRemoveOnFinish(true);
    return placeOn(parent, effect, position, anchor);
}

void showButtonAni(engine::Node* node, engine::ActionTimeline* timeline, int start, int end) {
    if (!node || !timeline) return;
    // The callback runs after this function has returned, so it holds its own reference to keep
    // the timeline alive through the wait.
    engine::RefPtr<engine::ActionTimeline> held(timeline);
    node->runAction(engine::Sequence::create({
        engine::DelayTime::create(start / static_cast<float>(engine::ActionTimeline::kFramesPerSecond)),
        engine::CallFunc::create([held, start, end] { held->gotoFrameAndPlay(start, end, true); }),
    }));
}

void stopButtonAni(engine::Node* node) {
    if (node) node->stopAllActions();
}

}  // namespace common
