#pragma once
// The idle hint's timing: after a while without a move the table points at the move the rules
// found, once, until the next move starts the count again. The first levels and level 32 hint
// quickly; level 32 slows down after its fourth hint.

class HintTimer {
  public:
    explicit HintTimer(int level);

    // What the table does on this frame.
    enum class Step {
        kWait,        // nothing
        kClearMarks,  // a move was made: the marks of the last hint go
        kShowHint,    // the player waited long enough: show the hint
    };

    // A move was made: the next frame clears the marks and the count starts over.
    void restart() { state_ = State::kRestart; }
    // One frame of `dt` seconds of a table that takes moves. `hintCardsMoving`: a card of the hint
    // pair is still in flight, so the hint waits for it to land.
    Step advance(float dt, bool hintCardsMoving);

    float delay() const { return delay_; }

  private:
    enum class State { kRestart, kCounting, kShown };

    int level_;
    State state_ = State::kCounting;
    float idleTime_ = 0;
    float delay_;
    int hintsShown_ = 0;
};
