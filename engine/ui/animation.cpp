/*
 * Plays lists of sprite frames on a sprite: an animation holds the frames and their timing, a
 * shared cache keeps animations by name, and an action turns its progress from 0 to 1 into a frame
 * index. The action takes its duration once, at init, but reads the frames and loop count again at
 * each update. Starting it remembers the frame the sprite shows, and stopping it can put that
 * frame back.
 */
#include "engine/ui/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/sprite.h"

namespace engine {

RefPtr<Animation> Animation::create(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit,
                                    unsigned loops) {
    return makeRef<Animation>(std::move(frames), delayPerUnit, loops);
}

bool Animation::init(std::vector<RefPtr<SpriteFrame>> frames, float delayPerUnit, unsigned loops) {
    // A missing frame of a sheet leaves a hole; the animation plays the frames that exist.
    std::erase(frames, nullptr);
    frames_ = std::move(frames);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

// Counts only the frames left after init dropped the null ones: 4 frames at 0.5 s with 2 loops
// give 4 s.
float Animation::getDuration() const {
    return static_cast<float>(frames_.size()) * delayPerUnit_ * getPlayedLoops();
}

AnimationCache* AnimationCache::getInstance() {
    static AnimationCache instance;
    return &instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // Null is ignored and leaves an entry of the same name in place.
    if (animation) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    animations_.erase(name);
}

RefPtr<Animate> Animate::create(Animation* animation) {
    return makeRef<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    // A copy: a later setLoops on the animation changes which frames update picks, but not how
    // long this action runs.
    setDuration(animation->getDuration());
    return true;
}

RefPtr<Action> Animate::clone() const {
    return create(animation_.get());
}

Sprite* Animate::sprite() const {
    return dynamic_cast<Sprite*>(getTarget());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    Sprite* s = sprite();
    originalFrame_ = s ? s->getSpriteFrame() : nullptr;
    // Makes the first update set its frame even when the index equals the one left from an earlier
    // run.
    showing_ = false;
}

void Animate::update(float t) {
    Sprite* s = sprite();
    const auto& frames = animation_->getFrames();
    if (!s || frames.empty()) return;
    // Frame k of the whole run (all loops) is shown from t = k / total on; t = 1 is the last frame.
    size_t total = frames.size() * animation_->getPlayedLoops();
    // With 4 frames and 2 loops total is 8: t = 0.6 gives floor(4.8) = 4, index 0 of the second
    // loop. At t = 1 the product is 8, and the min holds k at 7, index 3.
    size_t k = std::min(static_cast<size_t>(std::floor(t * static_cast<float>(total))), total - 1);
    size_t index = k % frames.size();
    if (showing_ && index == shownFrame_) return;
    s->setSpriteFrame(frames[index]);
    shownFrame_ = index;
    showing_ = true;
}

void Animate::stop() {
    Sprite* s = sprite();
    if (s && animation_->getRestoreOriginalFrame() && originalFrame_) s->setSpriteFrame(originalFrame_);
    // Once dropped, a second stop has no frame to put back.
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
