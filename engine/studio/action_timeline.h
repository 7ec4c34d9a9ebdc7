#pragma once
// The timeline of a scene file, run on the file's root node: root->runAction(timeline). It plays at
// 60 frames per second on the frame clock (so the director's time scale applies), over a frame range
// once or looped, and sets the animated nodes to the pose of each frame it reaches.
//
// Playback rules, which the dialogs rely on:
// - A play shows its start frame at once. Callbacks never run inside gotoFrameAndPlay or
//   gotoFrameAndPause; they run from the frame steps, so a callback may start another play.
// - Every frame the play reaches fires its frame events, in frame order and each once, however big
//   the step: the start frame, every frame passed and, in a loop, the start frame again at each wrap.
// - The last-frame callback runs each time the play reaches its end frame: once for a play that does
//   not loop (which then stops there), once per round for a loop.
// - Before the timeline runs on a node, nothing is posed; when it starts, its current frame is shown.
// - A timeline is never done: it stays on its node, ready for the next play, until the node drops it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/studio/timeline_data.h"

namespace engine {

class ActionTimeline : public Action {
  public:
    static constexpr int kFramesPerSecond = 60;

    using FrameEventCallback = std::function<void(const std::string& eventName, int frame)>;

    static RefPtr<ActionTimeline> create(std::shared_ptr<const TimelineData> data);
    bool init(std::shared_ptr<const TimelineData> data);

    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // From startFrame to the timeline's last frame.
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPause(int frame);
    // Plays the animation range of that name; false, with a log line, when the file has none.
    bool play(const std::string& animationName, bool loop);
    bool hasAnimation(const std::string& animationName) const;

    // Stops and continues the current play where it is.
    void pause() { playing_ = false; }
    void resume();
    bool isPlaying() const { return playing_; }
    bool isLooping() const { return loop_; }

    int getCurrentFrame() const { return currentFrame_; }
    int getStartFrame() const { return startFrame_; }
    int getEndFrame() const { return endFrame_; }
    // The timeline's last frame.
    int getDuration() const { return data_->duration; }

    void setFrameEventCallFunc(FrameEventCallback callback) { frameEventCallback_ = std::move(callback); }
    void clearFrameEventCallFunc() { frameEventCallback_ = nullptr; }
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }

    // --- Action ---
    // A fresh timeline of the same file: frame 0, not playing, no callbacks.
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* root) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    void stop() override;

  private:
    struct BoundTrack {
        const TimelineTrack* track;
        RefPtr<Node> node;
    };

    void startPlay(int startFrame, int endFrame, bool loop);
    // The next frame of the play; false when a play that does not loop is already at its end.
    bool advanceOneFrame();
    // Fires the frame's events and, on the end frame, the last-frame callback, after showing the
    // frame's pose; true when it showed the pose. A callback that jumps (jumpCount_ no longer equals
    // `jumps`) ends the arrival.
    bool arriveAt(int frame, unsigned jumps);
    void applyPose(int frame) const;

    std::shared_ptr<const TimelineData> data_;
    std::vector<BoundTrack> boundTracks_;
    FrameEventCallback frameEventCallback_;
    std::function<void()> lastFrameCallback_;

    int startFrame_ = 0;
    int endFrame_ = 0;
    int currentFrame_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    // The start frame of a new play has been shown but its events are still to fire.
    bool arrivalPending_ = false;
    // Frames earned by the frame clock and not yet played; double so that 1/60 s steps add up exactly.
    double framesDue_ = 0;
    // Changes with every jump, so that a step notices a callback that started another play.
    unsigned jumpCount_ = 0;
};

}  // namespace engine
