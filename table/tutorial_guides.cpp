// The tutorial guides: when each opens, shows and closes, and how their masks and fingers move.

#include "table/tutorial_guides.h"

#include <utility>

#include "common/profile.h"
#include "engine/core/actions.h"

using engine::Vec2;

namespace {

// Above the display and the flying bonuses, below the level's dialogs.
constexpr int kGuideOrder = 4;

constexpr const char* kDarkMaskImage = "layer_for_program/guide_mask_black.png";
constexpr const char* kHoleImage = "layer_for_program/guide_mask_red.png";
constexpr const char* kFrameImage = "layer_for_program/guide_mask_transparent.png";
constexpr const char* kFingerImage = "layer_for_program/finger.png";

constexpr Vec2 kScreenCentre{640, 360};
constexpr float kTurned = 90;  // the mask image is portrait; it and guide 6's extra hole lie turned
constexpr float kMaskFade = 0.5f;
constexpr float kFingerFade = 0.2f;

constexpr int kGuide1Level = 1;
constexpr int kGuide6Level = 4;
// `left` counts down from here, so guide 6 compares with it to learn whether a removal has been
// counted yet.
constexpr int kGuidedRemovals = 3;
constexpr float kGuide1HoleScale = 0.9f;
constexpr float kGuide6HoleScale = 0.93f;
// Once the player has made a first guided removal on level 4, guide 6 also shows this spot.
constexpr Vec2 kGuide6ExtraHole{430, 680};
constexpr Vec2 kFingerAboveCard{0, 135};

constexpr Vec2 kUndoButtonHole{928, 75};
constexpr Vec2 kUndoButtonFinger{926, 212};
constexpr Vec2 kJokerButtonFinger{202, 202};
constexpr Vec2 kShuffleButtonFinger{71, 202};
// So few cards are left that a joker always clears one of them; a shuffle might not help.
constexpr int kFewTableCards = 3;

// Fade in, then bob above the target for as long as the finger shows.
void runFingerMotion(engine::Node* finger) {
    finger->setOpacity(0);
    // The bob starts as an action of its own from the callback, because an endless repeat cannot
    // be a step of a sequence that has to finish. Both run on the finger, so one stopAllActions
    // ends either.
    finger->runAction(engine::Sequence::create({
        engine::FadeIn::create(kFingerFade),
        engine::CallFunc::create([finger] {
            // Down 20 and up 20 cancel out, so the finger does not drift however long it bobs; one
            // round takes a second.
            finger->runAction(engine::RepeatForever::create(engine::Sequence::create({
                engine::EaseSineIn::create(engine::MoveBy::create(0.5f, Vec2{0, -20})),
                engine::EaseSineOut::create(engine::MoveBy::create(0.5f, Vec2{0, 20})),
            })));
        }),
    }));
}

// Stopping the running actions comes first: a fadeOutAndHide still under way would otherwise reach
// its Hide and take the node away after it was shown again.
void fadeInFromNothing(engine::Node* node, float seconds) {
    node->stopAllActions();
    node->setVisible(true);
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(seconds));
}

// Also ends a finger's endless bob. The node stays in its parent, hidden, until someone clears it
// or shows it again.
void fadeOutAndHide(engine::Node* node, float seconds) {
    node->stopAllActions();
    node->runAction(engine::Sequence::create({engine::FadeOut::create(seconds), engine::Hide::create()}));
}

}  // namespace

// --- set-up ---

TutorialGuides::TutorialGuides(engine::Node& layer, int level, const rules::Table& table)
    : layer_(layer), level_(level), table_(table) {
    openGuide1();
    openGuide6();
    openGuide3();
    // Added after the masks, so that it points from above guide 3's.
    auto finger = engine::Sprite::create(kFingerImage);
    // Without the image guideFinger_ stays null, which the two methods that move it check; the
    // guides still keep their flags.
    if (!finger) return;
    finger->setVisible(false);
    layer_.addChild(finger, kGuideOrder, "guide_finger");
    guideFinger_ = finger.get();
}

// Builds a hidden mask. The frames are a sibling of the clip, not a child, so the inverted stencil
// does not cut them away. A failed image gives an empty GuideMask before anything is added to the
// layer, and the code that shows or fills a mask tests `clip` for that.
TutorialGuides::GuideMask TutorialGuides::addGuideMask(const std::string& name) {
    auto clip = engine::ClippingNode::create(engine::Node::create());
    auto darkness = engine::Sprite::create(kDarkMaskImage);
    auto frames = engine::Node::create();
    if (!clip || !darkness) return {};
    clip->setInverted(true);  // dark everywhere but the holes
    clip->setVisible(false);
    darkness->setPosition(kScreenCentre);
    darkness->setRotation(kTurned);
    clip->addChild(darkness);
    layer_.addChild(clip, kGuideOrder, name + "_mask");
    frames->setVisible(false);
    layer_.addChild(frames, kGuideOrder, name + "_frames");
    return {clip.get(), darkness.get(), frames.get()};
}

void TutorialGuides::openGuide1() {
    if (level_ != kGuide1Level || common::getDefaultBool(common::key::kGuide1)) return;
    openPairGuide(guide1_, kGuide1HoleScale, "guide1");
}

void TutorialGuides::openGuide6() {
    if (level_ != kGuide6Level || common::getDefaultBool(common::key::kGuide6)) return;
    openPairGuide(guide6_, kGuide6HoleScale, "guide6");
}

void TutorialGuides::openPairGuide(PairGuide& guide, float holeScale, const std::string& name) {
    guide.open = true;
    guide.left = kGuidedRemovals;
    guide.holeScale = holeScale;
    guide.mask = addGuideMask(name);
    // Created even when the mask could not be, since hidePairGuide walks the children of this node
    // for any open guide.
    auto fingers = engine::Node::create();
    layer_.addChild(fingers, kGuideOrder, name + "_fingers");
    guide.fingers = fingers.get();
}

void TutorialGuides::openGuide3() {
    if (common::getDefaultBool(common::key::kGuide3)) return;
    guide3Armed_ = true;
    guide3Mask_ = addGuideMask("guide3");
    // The undo button stays put, so its hole is cut once here, whereas the pair guides cut theirs
    // anew at each hint.
    addGuideHole(guide3Mask_, kUndoButtonHole, 1, 0);
}

// --- guides 1 and 6 ---

void TutorialGuides::showGuides(engine::Sprite3D* first, engine::Sprite3D* second) {
    // The two guides belong to different levels, so at least one of these calls finds its guide
    // closed and does nothing.
    showGuide1(first, second);
    showGuide6(first, second);
}

void TutorialGuides::showGuide1(engine::Sprite3D* first, engine::Sprite3D* second) {
    showPairGuide(guide1_, first, second);
}

void TutorialGuides::showGuide6(engine::Sprite3D* first, engine::Sprite3D* second) {
    if (!showPairGuide(guide6_, first, second)) return;
    // Has to follow showPairGuide, which empties the stencil and the frames. At the first hint
    // `left` is 3 and the extra hole is left out; after one counted removal it is 2 and the hole
    // is added.
    if (guide6_.left < kGuidedRemovals)
        addGuideHole(guide6_.mask, kGuide6ExtraHole, kGuide6HoleScale, kTurned);
}

bool TutorialGuides::showPairGuide(PairGuide& guide, engine::Sprite3D* first, engine::Sprite3D* second) {
    if (!guide.open || !guide.mask.clip) return false;
    // Holes, frames and fingers of the previous hint go first, or the old cards would stay
    // uncovered beside the new ones. The fingers that hidePairGuide faded out are dropped here
    // too.
    guide.mask.clip->getStencil()->removeAllChildren();
    guide.mask.frames->removeAllChildren();
    guide.fingers->removeAllChildren();
    // A king is hinted as both cards of its pair; it gets one hole.
    for (engine::Sprite3D* card : {first, second == first ? nullptr : second}) {
        if (!card) continue;
        // The masks and fingers hang under the layer at its origin, so a card's world position has
        // to be turned into the layer's coordinates.
        const Vec2 at = layer_.convertToNodeSpace(card->getWorldPosition());
        // The hole and its frame lie turned with the card, so a tilted card shows whole.
        addGuideHole(guide.mask, at, guide.holeScale, card->getRotation3D().z);
        addGuideFinger(guide.fingers, at + kFingerAboveCard);
    }
    showGuideMask(guide.mask);
    return true;
}

void TutorialGuides::hideGuide1(bool consume) {
    hidePairGuide(guide1_, consume);
}

void TutorialGuides::hideGuide6(bool consume) {
    // Level 4 is taught once: the profile remembers it when the guide has run its course.
    if (hidePairGuide(guide6_, consume)) common::setDefaultBool(common::key::kGuide6, true);
}

void TutorialGuides::hidePairGuides(bool consume) {
    hideGuide1(consume);
    hideGuide6(consume);
}

bool TutorialGuides::hidePairGuide(PairGuide& guide, bool consume) {
    // A closed guide answers false from here on, so the closing removal is reported once and
    // `left` never drops below zero.
    if (!guide.open) return false;
    hideGuideMask(guide.mask);
    for (const auto& finger : guide.fingers->getChildren()) fadeOutAndHide(finger.get(), kFingerFade);
    // With `consume` false the count is not touched. With it true, `left` goes 3, 2, 1, 0: the
    // first two removals answer false, the third closes the guide and answers true.
    if (!consume || --guide.left > 0) return false;
    guide.open = false;
    return true;
}

bool TutorialGuides::allowCard(int index) const {
    if (!pairGuideOpen()) return true;
    const rules::StageState& s = table_.state();
    // With no pair available every card is refused, and allowDraw opens the stock instead. For a
    // king both tips name the same card, so either comparison lets it through.
    return s.pairAvailable && (index == s.tipFirst || index == s.tipSecond);
}

bool TutorialGuides::allowDraw() const {
    return !pairGuideOpen() || !table_.state().pairAvailable;
}

// --- guide 3 ---

void TutorialGuides::showGuide3() {
    if (!guide3Armed_ || guide3Showing_ || !guide3Mask_.clip) return;
    // Stored when the guide appears, not when it goes, so a player who leaves while it shows does
    // not get it again.
    common::setDefaultBool(common::key::kGuide3, true);
    guide3Showing_ = true;
    pointGuideFingerAt(kUndoButtonFinger);
    showGuideMask(guide3Mask_);
}

void TutorialGuides::hideGuide3() {
    // A call before the guide has shown returns here and leaves it armed for the first missed
    // pair.
    if (!guide3Showing_) return;
    guide3Showing_ = false;
    guide3Armed_ = false;
    hideGuideFinger();
    hideGuideMask(guide3Mask_);
}

// --- guides 2 and 4 ---

void TutorialGuides::showStuckTableGuide(int jokers, int shuffles) {
    // With 2 cards left the joker is shown whatever the counts. With 3 or more, 2 jokers against 1
    // shuffle point at the joker, while 1 against 1 points at the shuffle.
    if (table_.state().tableCount < kFewTableCards || jokers > shuffles) {
        showGuide2();
    } else {
        showGuide4();
    }
}

void TutorialGuides::showGuide2() {
    guide2Showing_ = true;
    guide4Showing_ = false;  // the finger moves over to the joker button
    pointGuideFingerAt(kJokerButtonFinger);
}

void TutorialGuides::showGuide4() {
    guide4Showing_ = true;
    guide2Showing_ = false;  // the finger moves over to the shuffle button
    pointGuideFingerAt(kShuffleButtonFinger);
}

void TutorialGuides::hideGuide2() {
    // The finger is shared: once showGuide4 has cleared this flag, hiding guide 2 must not take
    // the finger off the shuffle button.
    if (!guide2Showing_) return;
    guide2Showing_ = false;
    hideGuideFinger();
}

void TutorialGuides::hideGuide4() {
    if (!guide4Showing_) return;
    guide4Showing_ = false;
    hideGuideFinger();
}

void TutorialGuides::hideStuckTableGuides() {
    hideGuide2();
    hideGuide4();
}

bool TutorialGuides::blockBoosters() const {
    return pairGuideOpen() || guide3Showing_;
}

bool TutorialGuides::blockUndo() const {
    return pairGuideOpen();
}

// --- masks, holes and fingers ---

void TutorialGuides::addGuideHole(const GuideMask& mask, Vec2 at, float scale, float rotation) {
    if (!mask.clip) return;
    // Each hole is two sprites with the same place, size and turn: one in the stencil cuts the
    // darkness, the other draws the frame around the cut.
    for (auto [image, parent] :
         {std::pair{kHoleImage, mask.clip->getStencil()}, std::pair{kFrameImage, mask.frames}}) {
        auto sprite = engine::Sprite::create(image);
        if (!sprite) continue;
        sprite->setPosition(at);
        sprite->setScale(scale);
        sprite->setRotation(rotation);
        parent->addChild(sprite);
    }
}

void TutorialGuides::addGuideFinger(engine::Node* fingers, Vec2 at) {
    auto finger = engine::Sprite::create(kFingerImage);
    if (!finger) return;
    finger->setPosition(at);
    fingers->addChild(finger);
    runFingerMotion(finger.get());
}

// The caller has already checked that `clip` is not null.
void TutorialGuides::showGuideMask(const GuideMask& mask) {
    // Cancels the delayed hide of hideGuideMask; a mask shown again within half a second would
    // otherwise vanish.
    mask.clip->stopAllActions();
    mask.clip->setVisible(true);
    fadeInFromNothing(mask.darkness, kMaskFade);
    fadeInFromNothing(mask.frames, kMaskFade);
}

void TutorialGuides::hideGuideMask(const GuideMask& mask) {
    if (!mask.clip) return;
    mask.darkness->stopAllActions();
    mask.darkness->runAction(engine::FadeOut::create(kMaskFade));
    fadeOutAndHide(mask.frames, kMaskFade);
    mask.clip->stopAllActions();
    // The clip waits as long as the darkness takes to fade, so it disappears only when nothing
    // dark is left to see.
    mask.clip->runAction(
        engine::Sequence::create({engine::DelayTime::create(kMaskFade), engine::Hide::create()}));
}

void TutorialGuides::pointGuideFingerAt(Vec2 at) {
    if (!guideFinger_) return;
    // Ends the old bob before the move. Left running, it would go on shifting the finger and add
    // up with the new one.
    guideFinger_->stopAllActions();
    guideFinger_->setPosition(at);
    guideFinger_->setVisible(true);
    runFingerMotion(guideFinger_);
}

void TutorialGuides::hideGuideFinger() {
    if (guideFinger_) fadeOutAndHide(guideFinger_, kFingerFade);
}
