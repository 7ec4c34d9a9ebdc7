#pragma once
// The virtual frame clock of the headless backend: frames of exactly the director's animation
// interval (1/60 s), as many as asked, with no waiting in between. Tests, tools and the scenario
// runner step the game through it, so a run is the same on every machine.

#include <functional>

namespace engine {

class HeadlessLoop {
  public:
    static void runFrames(long frames);
    // As many frames as fit into `seconds` of game time, rounded to the nearest whole frame.
    static void advance(double seconds);
    // Runs frames until the predicate holds (checked before each frame), for at most `maxSeconds`;
    // whether it came true.
    static bool runUntil(const std::function<bool()>& predicate, double maxSeconds);
};

}  // namespace engine
