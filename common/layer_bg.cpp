/*
 * Sets up the animated background once and leaves the motion to engine actions, with no per-frame
 * code of its own. Initialisation loads the scene and loops its timeline, registers the fish and
 * jellyfish frames under two cache names, and only then makes the sprites, which find their frames
 * by those names. The scene's own title node is just a placeholder: it is hidden, and on the
 * loading screen it lends its place to a skeletal animation.
 */
#include "common/layer_bg.h"

#include "common/effects.h"
#include "common/load_skeleton.h"
#include "engine/core/actions.h"
#include "engine/studio/cs_loader.h"
#include "engine/ui/skeleton_animation.h"

namespace common {

namespace {

using engine::RefPtr;
using engine::Vec2;

constexpr const char* kFishAnimation = "fishes";
constexpr const char* kJellyfishAnimation = "jellyfish";
constexpr const char* kTitleSkeleton = "main_menu";

// The fish enters beyond the right edge and leaves beyond the left one.
constexpr Vec2 kFishStart{1380, 350};
constexpr Vec2 kFishEnd{-150, 350};
// From x 1380 to -150 is 1530 points, so the fish swims at about 48 points a second.
constexpr float kFishCrossingSeconds = 32;
constexpr unsigned kFishStrokes = 30;

struct JellyfishPlacement {
    Vec2 position;
    float scale;
};
// A big one in front and two smaller ones trailing below it, so the group reads as depth.
constexpr JellyfishPlacement kJellyfish[] = {{{0, 0}, 1.0f}, {{40, -50}, 0.7f}, {{-80, -50}, 0.5f}};
constexpr float kJellyfishTilt = 30;
constexpr float kJellyfishStrokeSeconds = 0.8f;
constexpr Vec2 kJellyfishPulse{25, 50};
constexpr Vec2 kJellyfishGlide{50, 100};
// One stroke climbs 50 + 100 = 150 points, so nine climb 1350, exactly the height kJellyfishReturn
// takes back. A change to the stroke count, the pulse or the glide needs a matching return, or the
// group shifts vertically with each round.
constexpr unsigned kJellyfishStrokes = 9;
// Nine strokes carry a jellyfish off the top; this brings it back below the screen.
constexpr Vec2 kJellyfishReturn{-600, -1350};

// The whole animation again and again: hidden while it jumps back to where it starts over.
void runForever(engine::Node* node, engine::FiniteTimeActions once) {
    RefPtr<engine::Sequence> sequence = engine::Sequence::create(std::move(once));
    if (sequence) node->runAction(engine::RepeatForever::create(sequence));
}

// Makes a new action on each call, because a running action keeps its own progress, while the
// frames stay shared in the cache. Both callers have already got a sprite from addAnimatedSprite,
// so the animation is known to exist.
RefPtr<engine::Animate> animate(const char* animationName) {
    return engine::Animate::create(engine::AnimationCache::getInstance()->getAnimation(animationName));
}

// A sprite showing the animation's first frame, added to the layer; null when the frames are missing.
engine::Sprite* addAnimatedSprite(engine::Node* layer, const char* animationName, const std::string& name) {
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation(animationName);
    if (!animation || animation->getFrames().empty()) return nullptr;
    RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrame(animation->getFrames().front());
    if (!sprite) return nullptr;
    layer->addChild(sprite, 0, name);
    // The caller gets a plain pointer that relies on the layer holding its child once the local
    // reference ends.
    return sprite;
}

}  // namespace

bool LayerBG::init(Kind kind) {
    auto scene = engine::CSLoader::createAnimatedNode(kSceneFile);
    if (!scene.root) return false;
    timeline_ = scene.timeline;
    addChild(scene.root);
    timeline_->gotoFrameAndPlay(kLoopStartFrame, kLoopEndFrame, true);

    // Must come before the sprites are made: without these names in the cache the fish and
    // jellyfish are left out, and init still answers true.
    common::addForwardAndReverseAnimation("fishes", 3, 0.2f, kFishAnimation);
    common::justAddAnimation("Jellyfish", 8, 0.1f, kJellyfishAnimation);
    addFish();
    addJellyfish();
    showTitleSkeleton(scene.root, kind == Kind::kLoadingScreen);
    return true;
}

void LayerBG::addFish() {
    engine::Sprite* fish = addAnimatedSprite(this, kFishAnimation, "fish");
    if (!fish) return;
    fish->setPosition(kFishStart);
    fish->setOpacity(80);
    fish->setScale(0.85f);
    RefPtr<engine::Spawn> crossing = engine::Spawn::create({
        engine::Repeat::create(animate(kFishAnimation), kFishStrokes),
        engine::MoveTo::create(kFishCrossingSeconds, kFishEnd),
    });
    // MoveTo goes to a fixed point, so each crossing starts from the same place.
    runForever(fish, {crossing, engine::Hide::create(), engine::MoveTo::create(0.01f, kFishStart),
                      engine::Show::create()});
}

void LayerBG::addJellyfish() {
    int number = 0;
    for (const JellyfishPlacement& placement : kJellyfish) {
        engine::Sprite* jellyfish =
            addAnimatedSprite(this, kJellyfishAnimation, "jellyfish_" + std::to_string(++number));
        // The three share one animation, so missing frames for one mean missing frames for the
        // rest.
        if (!jellyfish) return;
        jellyfish->setPosition(placement.position);
        jellyfish->setScale(placement.scale);
        jellyfish->setRotation(kJellyfishTilt);
        RefPtr<engine::Sequence> stroke = engine::Sequence::create({
            engine::Spawn::create({animate(kJellyfishAnimation),
                                   engine::JumpBy::create(kJellyfishStrokeSeconds, kJellyfishPulse, 0, 1)}),
            engine::MoveBy::create(kJellyfishStrokeSeconds, kJellyfishGlide),
        });
        // The way back is relative, which lets one action serve three different starting
        // positions.
        runForever(jellyfish, {engine::Repeat::create(stroke, kJellyfishStrokes), engine::Hide::create(),
                               engine::MoveBy::create(0, kJellyfishReturn), engine::Show::create()});
    }
}

void LayerBG::showTitleSkeleton(engine::Node* sceneRoot, bool withTitle) {
    if (engine::Node* background = sceneRoot->getChildByName("main_bg")) background->setVisible(true);
    engine::Node* menu = sceneRoot->getChildByName(kTitleSkeleton);
    if (!menu) return;
    // Hidden behind the level map too, and it stays hidden when the skeleton cannot be loaded.
    menu->setVisible(false);
    if (!withTitle) return;
    const std::string name = kTitleSkeleton;
    auto data = common::LoadSkeleton::getInstance()->GetSkeletonData("skeleton/" + name + "/", name + ".json",
                                                                     name + ".atlas");
    RefPtr<engine::SkeletonAnimation> title = engine::SkeletonAnimation::createWithData(data);
    if (!title) return;
    title->setPosition(menu->getPosition());
    title->setAnchorPoint(menu->getAnchorPoint());
    menu->getParent()->addChild(title, menu->getLocalZOrder(), name + "_skeleton");
    title->setAnimation(0, "animation", true);
}

}  // namespace common
