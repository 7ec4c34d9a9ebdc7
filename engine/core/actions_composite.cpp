/*
 * Combined actions turn one stream of progress into the start, update and stop calls of their
 * parts. The finite ones take t from 0 to 1, convert it to seconds or runs and give each part its
 * own 0 to 1; the endless one passes frame time on through step instead. A part may stop its
 * parent from inside its own call, which clears target_, so target_ is checked before the parts
 * are touched again. Both progress and stop rely on startWithTarget having reset the counters and
 * flags of the run.
 */
#include "engine/core/actions_composite.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {

bool validParts(const FiniteTimeActions& actions, const char* kind) {
    if (actions.empty() || std::ranges::any_of(actions, [](auto& a) { return !a; })) {
        log("%s: a part is missing", kind);
        return false;
    }
    return true;
}

// Copies each part instead of sharing its pointer, since a part keeps the state of its own run and
// two parents driving the same one would overwrite it. No null can reach the dereference, because
// init refuses lists that fail validParts.
FiniteTimeActions cloneAll(const FiniteTimeActions& actions) {
    FiniteTimeActions copies;
    copies.reserve(actions.size());
    for (auto& action : actions) copies.push_back(cloneOf(*action));
    return copies;
}

}  // namespace

// --- Sequence -----------------------------------------------------------------------------------------

RefPtr<Sequence> Sequence::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(FiniteTimeActions(actions));
}

RefPtr<Sequence> Sequence::create(FiniteTimeActions actions) {
    return makeRef<Sequence>(std::move(actions));
}

bool Sequence::init(FiniteTimeActions actions) {
    if (!validParts(actions, "Sequence")) return false;
    actions_ = std::move(actions);
    float end = 0;
    for (auto& action : actions_) {
        // Running totals: parts of 1, 0 and 2 seconds give ends_ of 1, 1 and 3.
        end += action->getDuration();
        ends_.push_back(end);
    }
    setDuration(end);
    return true;
}

RefPtr<Action> Sequence::clone() const {
    return create(cloneAll(actions_));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::update(float t) {
    float now = t * getDuration();
    while (current_ < actions_.size()) {
        FiniteTimeAction& part = *actions_[current_];
        if (!currentStarted_) {
            // A part starts only when its turn comes, so it reads the node as the earlier parts
            // left it.
            part.startWithTarget(target_);
            currentStarted_ = true;
        }
        float start = current_ == 0 ? 0 : ends_[current_ - 1];
        // With ends_ of 1, 1 and 3, t = 0.5 gives now = 1.5: the first two parts finish within
        // this call and the third gets 0.25. The strict comparison sends a zero-length part
        // straight to its end instead of into a division by zero, and t = 1 finishes whatever is
        // left.
        if (t < 1 && now < ends_[current_]) {
            part.update((now - start) / (ends_[current_] - start));
            return;
        }
        part.update(1);
        if (!target_) return;  // the part stopped this sequence
        part.stop();
        ++current_;
        currentStarted_ = false;
    }
}

void Sequence::stop() {
    // The flag is set only while current_ is a valid index, since update clears it whenever it
    // moves on.
    if (currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// --- Spawn --------------------------------------------------------------------------------------------

RefPtr<Spawn> Spawn::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(FiniteTimeActions(actions));
}

RefPtr<Spawn> Spawn::create(FiniteTimeActions actions) {
    return makeRef<Spawn>(std::move(actions));
}

bool Spawn::init(FiniteTimeActions actions) {
    if (!validParts(actions, "Spawn")) return false;
    actions_ = std::move(actions);
    float longest = 0;
    for (auto& action : actions_) longest = std::max(longest, action->getDuration());
    setDuration(longest);
    return true;
}

RefPtr<Action> Spawn::clone() const {
    return create(cloneAll(actions_));
}

// All parts start before the first update, so none sees another's changes. finished_ gets its size
// here, which update and stop depend on.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::update(float t) {
    float now = t * getDuration();
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& part = *actions_[i];
        // Parts of 1 and 2 seconds at t = 0.75 give now = 1.5: the first gets exactly 1 and the
        // second 0.75. A zero-length part ends at once, so it never becomes a divisor below.
        bool ends = t >= 1 || now >= part.getDuration();
        finished_[i] = ends;
        part.update(ends ? 1 : now / part.getDuration());
        if (!target_) return;  // the part stopped this spawn
        if (ends) part.stop();
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

// --- Repeat -------------------------------------------------------------------------------------------

RefPtr<Repeat> Repeat::create(FiniteTimeAction* inner, unsigned times) {
    return makeRef<Repeat>(inner, times);
}

bool Repeat::init(FiniteTimeAction* inner, unsigned times) {
    if (!inner) {
        log("Repeat: no action to repeat");
        return false;
    }
    inner_ = inner;
    times_ = times;
    setDuration(inner->getDuration() * static_cast<float>(times));
    return true;
}

RefPtr<Action> Repeat::clone() const {
    return create(cloneOf(*inner_), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With times_ at 0 the inner action is never started, and update and stop leave it alone too.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
    // Progress in runs: 2.5 is halfway through the third run. Every run boundary crossed since the
    // last frame finishes that run exactly, so a long frame neither skips nor doubles one.
    double runs = static_cast<double>(t) * times_;
    // With times_ = 4, a jump to t = 0.625 gives 2.5 runs: the loop finishes two, then the third
    // is driven to 0.5.
    while (completed_ < times_ && (t >= 1 || completed_ + 1 <= runs)) {
        inner_->update(1);
        if (!target_) return;  // the inner action stopped this repeat
        inner_->stop();
        // No start follows the last run, so a later stop finds completed_ equal to times_ and does
        // not stop the inner action twice.
        if (++completed_ < times_) inner_->startWithTarget(target_);
    }
    if (completed_ < times_) inner_->update(static_cast<float>(runs - completed_));
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    completed_ = times_;
    ActionInterval::stop();
}

// --- RepeatForever ------------------------------------------------------------------------------------

RefPtr<RepeatForever> RepeatForever::create(ActionInterval* inner) {
    return makeRef<RepeatForever>(inner);
}

bool RepeatForever::init(ActionInterval* inner) {
    if (!inner) {
        log("RepeatForever: no action to repeat");
        return false;
    }
    inner_ = inner;
    return true;
}

RefPtr<Action> RepeatForever::clone() const {
    return create(cloneOf(*inner_));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // If a 0.5-second run has 1.2 seconds elapsed, 0.7 goes to the next run, which ends too and
    // hands on 0.2.
    while (target_ && inner_->isDone()) {
        float leftover = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // Without this return, a zero-length run would be done again at once and the loop would
        // never end.
        if (inner_->getDuration() <= 0) return;  // a zero-length run: the next one comes next frame
        inner_->step(leftover);
    }
}

// Needs no flag, since step starts a new run right after stopping the old one.
void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

}  // namespace engine
