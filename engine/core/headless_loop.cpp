/*
 * Converts a span of game time into a whole number of frames and steps the director's main loop
 * that many times.
 */
#include "engine/core/headless_loop.h"

#include <cmath>

#include "engine/core/director.h"

namespace engine {

namespace {
long framesIn(double seconds) {
    // A span or interval of zero or less gives no frames; 0.1 s at 1/60 s gives lround(6.0) = 6.
    double interval = Director::getInstance()->getAnimationInterval();
    return seconds > 0 && interval > 0 ? std::lround(seconds / interval) : 0;
}

void runFrame() {
    Director* director = Director::getInstance();
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
}
}  // namespace

void HeadlessLoop::runFrames(long frames) {
    for (long i = 0; i < frames; ++i) runFrame();
}

void HeadlessLoop::advance(double seconds) {
    runFrames(framesIn(seconds));
}

bool HeadlessLoop::runUntil(const std::function<bool()>& predicate, double maxSeconds) {
    const long maxFrames = framesIn(maxSeconds);
    for (long i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        runFrame();
    }
    // Catches a condition met by the last frame, or one tested with no frames to run.
    return predicate();
}

}  // namespace engine
