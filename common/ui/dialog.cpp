/*
 * Runs a dialog as a small state machine over one timeline: hidden, opening, open, closing, hidden
 * again. open() and close() set the phase and start a range, and the timeline's end callback moves
 * the phase on. That phase also decides whether touches are blocked and buttons answer.
 * initDialog() has to succeed before open() or close(), since both use the timeline it stores.
 */
#include "common/ui/dialog.h"

#include "common/button_feedback.h"
#include "common/events.h"
#include "common/i18n.h"
#include "common/sound.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/event_dispatcher.h"
#include "engine/studio/cs_loader.h"
#include "engine/ui/text.h"

namespace ui {

bool Dialog::initDialog(const std::string& sceneFile) {
    auto scene = engine::CSLoader::createAnimatedNode(sceneFile);
    if (!scene.root) return false;
    scene_ = scene.root.get();
    timeline_ = scene.timeline;
    addChild(scene.root);
    timeline_->setLastFrameCallFunc([this] { onRangeEnd(); });
    rewind();

    // The dialog's buttons lie in front of it in the dispatch order, so they still take their taps.
    auto touchBlocker = engine::EventListenerTouchOneByOne::create();
    touchBlocker->setSwallowTouches(true);
    // Asked at each touch, so the blocker needs no switching on or off: a hidden or closing dialog
    // declines the touch and what lies below can have it.
    touchBlocker->onTouchBegan = [this](const engine::Touch&) { return isShown(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchBlocker, this);
    // Needs scene_ set, because texts are looked up through find().
    loadText();
    engine::EventChannel::getInstance()->listen<events::LanguageChanged>(this, [this] { loadText(); });
    return true;
}

Dialog::~Dialog() {
    // The language listener captures this dialog and is registered under it, so it must not
    // outlive it.
    engine::EventChannel::getInstance()->removeListeners(this);
}

void Dialog::InitActAction() {
    if (!scene_) return;
    // Clears whatever still runs on the root, so that the timeline is not run there twice.
    scene_->stopAllActions();
    scene_->runAction(timeline_.get());
    rewind();
}

void Dialog::rewind() {
    phase_ = Phase::kHidden;
    setVisible(false);
    timeline_->gotoFrameAndPause(0);
}

void Dialog::open() {
    phase_ = Phase::kOpening;
    setVisible(true);
    // With no "open" range to play, no range end would arrive and the phase would stay at
    // kOpening, so the opening is finished here.
    if (!timeline_->play("open", false)) finishOpening();
}

void Dialog::close() {
    // Set before playing, because onRangeEnd() chooses by phase: left at kOpen, the end of the
    // closing would be taken for an idle round and the dialog would stay visible.
    phase_ = Phase::kClosing;
    if (!timeline_->play("close", false)) finishClosing();
}

// The timeline calls back at the end of every range it plays, and of every round of the idle loop.
void Dialog::onRangeEnd() {
    switch (phase_) {
        case Phase::kOpening:
            finishOpening();
            break;
        case Phase::kClosing:
            finishClosing();
            break;
        case Phase::kHidden:
        case Phase::kOpen:  // a round of the idle loop
            break;
    }
}

void Dialog::finishOpening() {
    phase_ = Phase::kOpen;
    if (timeline_->hasAnimation("idle")) timeline_->play("idle", true);
}

void Dialog::finishClosing() {
    phase_ = Phase::kHidden;
    setVisible(false);
}

void Dialog::wireButton(const std::string& path, ButtonSound sound, std::function<void()> action) {
    onButtonTapped(find(path), [this, sound, action = std::move(action)] {
        // Checked at the tap, not at wiring: a second tap on a close button finds the phase at
        // kClosing and does nothing.
        if (!isShown()) return;
        if (sound == ButtonSound::kClick) common::playSoundEffect("sound/Button");
        action();
    });
}

engine::Node* Dialog::find(const std::string& path) const {
    return scene_ ? scene_->findByPath(path) : nullptr;
}

void Dialog::setText(const std::string& path, const std::string& text) const {
    auto* label = dynamic_cast<engine::Text*>(find(path));
    if (!label) return;
    label->setFontName(I18N::kGameFontName);
    label->setString(text);
}

void Dialog::setRowText(const std::string& path, int row, I18N::Outline outline) const {
    setRowTextInBox(path, row, rowBox(row), outline);
}

void Dialog::placeForReadingDirection(std::initializer_list<const char*> paths) {
    const bool mirrored = I18N::readsRightToLeft(I18N::LanguageId);
    // Mirroring is its own inverse, so it may run only when the direction changes; a repeat would
    // undo it. A node at x -120 with anchor x 0 goes to x 120 with anchor x 1, and the next change
    // brings it back.
    if (mirrored == mirrored_) return;
    mirrored_ = mirrored;
    for (const char* path : paths) {
        engine::Node* node = find(path);
        if (!node) continue;
        node->setPositionX(-node->getPositionX());
        const engine::Vec2 anchor = node->getAnchorPoint();
        node->setAnchorPoint({1 - anchor.x, anchor.y});
    }
}

void Dialog::setRowTextInBox(const std::string& path, int row, TextBox box, I18N::Outline outline) const {
    I18N::showRowInBox(dynamic_cast<engine::Text*>(find(path)), row, box, outline);
}

}  // namespace ui
