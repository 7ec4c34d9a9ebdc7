/*
 * Tells the table, frame by frame, whether to wait, clear the old marks or show a hint. After
 * restart(), advance clears once, counts up to delay_, shows one hint and then waits for the next
 * restart.
 */
#include "table/control/hint_timer.h"

namespace {

constexpr int kQuickHintLevel = 32;
constexpr int kQuickHintsOnLevel32 = 4;
constexpr float kLaterHintDelayOnLevel32 = 4.0f;
constexpr int kLastQuickHintLevel = 4;
constexpr float kQuickHintDelay = 0.7f;
constexpr float kHintDelay = 5.0f;

float hintDelayFor(int level) {
    return level <= kLastQuickHintLevel || level == kQuickHintLevel ? kQuickHintDelay : kHintDelay;
}

}  // namespace

HintTimer::HintTimer(int level) : level_(level), delay_(hintDelayFor(level)) {}

HintTimer::Step HintTimer::advance(float dt, bool hintCardsMoving) {
    switch (state_) {
        case State::kRestart:
            idleTime_ = 0;
            state_ = State::kCounting;
            return Step::kClearMarks;
        case State::kCounting:
            idleTime_ += dt;
            // Time keeps adding up while a card flies, so an overdue hint shows on the first frame
            // after it lands.
            if (idleTime_ < delay_ || hintCardsMoving) return Step::kWait;
            // Level 32 hints quickly four times, then the player has seen enough of them.
            ++hintsShown_;
            if (level_ == kQuickHintLevel && hintsShown_ >= kQuickHintsOnLevel32) delay_ = kLaterHintDelayOnLevel32;
            idleTime_ = 0;
            state_ = State::kShown;
            return Step::kShowHint;
        case State::kShown:
            break;
    }
    return Step::kWait;
}
