/*
 * Turns elapsed time into whole frames and poses the tracked nodes. The goto methods set the
 * state, show the pose and raise jumpCount_, but call nobody back. Callbacks run from step, which
 * takes frames from advanceOneFrame and hands each to arriveAt. As a callback may jump, both step
 * and arriveAt compare jumpCount_ with its value at the start of the step and give up once it
 * differs.
 */
#include "engine/studio/action_timeline.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/node.h"

namespace engine {

namespace {

// Frame times are rounded to float before they reach us: 1/60 s times 60 may fall a hair short of one
// frame, which must still count as one.
constexpr double kFrameTolerance = 1e-3;

}  // namespace

RefPtr<ActionTimeline> ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
    return makeRef<ActionTimeline>(std::move(data));
}

bool ActionTimeline::init(std::shared_ptr<const TimelineData> data) {
    // Null is refused here because play, arriveAt and getDuration read data_ without a test.
    if (!data) return false;
    data_ = std::move(data);
    endFrame_ = data_->duration;
    return true;
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    // A refused range changes nothing: a play already under way goes on.
    if (startFrame < 0 || endFrame < startFrame) {
        log("timeline: cannot play from frame %d to frame %d", startFrame, endFrame);
        return;
    }
    startFrame_ = startFrame;
    endFrame_ = endFrame;
    loop_ = loop;
    currentFrame_ = startFrame;
    playing_ = true;
    arrivalPending_ = true;
    framesDue_ = 0;
    ++jumpCount_;
    applyPose(startFrame);
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop) {
    gotoFrameAndPlay(startFrame, data_->duration, loop);
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    if (frame < 0) {
        log("timeline: cannot go to frame %d", frame);
        return;
    }
    currentFrame_ = frame;
    playing_ = false;
    // With no arrival pending, this frame's events do not fire. The old range and loop flag stay,
    // and a later resume goes on within them.
    arrivalPending_ = false;
    framesDue_ = 0;
    ++jumpCount_;
    applyPose(frame);
}

bool ActionTimeline::play(const std::string& animationName, bool loop) {
    auto found = data_->animations.find(animationName);
    if (found == data_->animations.end()) {
        log("timeline: no animation \"%s\"", animationName.c_str());
        return false;
    }
    gotoFrameAndPlay(found->second.startFrame, found->second.endFrame, loop);
    return true;
}

bool ActionTimeline::hasAnimation(const std::string& animationName) const {
    return data_->animations.contains(animationName);
}

void ActionTimeline::resume() {
    playing_ = true;
}

RefPtr<Action> ActionTimeline::clone() const {
    return create(data_);
}

void ActionTimeline::startWithTarget(Node* root) {
    Action::startWithTarget(root);
    boundTracks_.clear();
    if (!root) return;
    for (const auto& track : data_->tracks) {
        // A track whose path finds no node is left out, so the rest still play. The track pointer
        // stays valid because data_ is held for the timeline's lifetime.
        if (Node* node = root->findByPath(track.nodePath)) boundTracks_.push_back({&track, node});
    }
    applyPose(currentFrame_);
}

void ActionTimeline::stop() {
    boundTracks_.clear();
    Action::stop();
}

void ActionTimeline::step(float dt) {
    if (!playing_) return;
    RefPtr<ActionTimeline> keepAlive(this);  // a callback may remove the node, and this timeline with it
    const unsigned jumps = jumpCount_;
    framesDue_ += static_cast<double>(dt) * kFramesPerSecond;
    bool posed = false;
    if (arrivalPending_) {
        arrivalPending_ = false;
        posed = arriveAt(currentFrame_, jumps);
        if (jumpCount_ != jumps) return;
    }
    // A play just started at frame 10 and stepped by 0.05 s earns 3 frames: it arrives at 10, then
    // 11, 12 and 13.
    while (playing_ && framesDue_ > 1 - kFrameTolerance && advanceOneFrame()) {
        // Paid before the arrival, since arriveAt or a jump in a callback may set framesDue_ to 0,
        // which a later subtraction would turn into -1.
        framesDue_ -= 1;
        posed = arriveAt(currentFrame_, jumps);
        if (jumpCount_ != jumps) return;
    }
    // A callback's changes to the frame it was called for are not overwritten by the same pose again.
    if (!posed) applyPose(currentFrame_);
}

bool ActionTimeline::advanceOneFrame() {
    if (currentFrame_ < endFrame_) {
        ++currentFrame_;
    } else if (loop_) {
        // The wrap costs a frame like any other: a loop over 10 to 12 runs 10, 11, 12, 10, so a
        // round lasts three frames.
        currentFrame_ = startFrame_;
    } else {
        playing_ = false;
        return false;
    }
    return true;
}

bool ActionTimeline::arriveAt(int frame, unsigned jumps) {
    bool reachedEnd = frame == endFrame_;
    if (reachedEnd && !loop_) {
        // Stopped before the callbacks run, so that they see isPlaying() false and a play they
        // start is not stopped afterwards.
        playing_ = false;
        framesDue_ = 0;
    }
    // The binary search needs the events sorted by frame; the empty name in the key plays no part
    // in the comparison.
    auto events =
        std::equal_range(data_->events.begin(), data_->events.end(), FrameEvent{frame, {}},
                         [](const FrameEvent& a, const FrameEvent& b) { return a.frame < b.frame; });
    bool firesEvents = frameEventCallback_ && events.first != events.second;
    bool firesLastFrame = reachedEnd && lastFrameCallback_;
    if (!firesEvents && !firesLastFrame) return false;

    // Callbacks see the pose of their frame.
    applyPose(frame);
    for (auto event = events.first; firesEvents && event != events.second; ++event) {
        auto callback = frameEventCallback_;  // the callback may replace itself
        if (!callback) break;
        callback(event->name, frame);
        if (jumpCount_ != jumps) return true;
    }
    // Tested again because an event callback may have cleared it; the copy lets the callback
    // replace itself while it runs.
    if (reachedEnd && lastFrameCallback_) {
        auto callback = lastFrameCallback_;
        callback();
    }
    return true;
}

void ActionTimeline::applyPose(int frame) const {
    for (const auto& bound : boundTracks_) bound.track->applyTo(*bound.node, frame);
}

}  // namespace engine
