#pragma once
// `solitaire --record FILE`: the session written down as it runs, as a scenario script that replays
// it in the runner (docs/scenario-runner.md). A player who meets a fault sends the file; `--headless
// --script FILE` plays the same session again, frame for frame.
//
// What makes the replay exact: the random source starts from the same seed, the clock stands at the
// same moments, and every input lands between the same two frames. So the recording holds the seed
// and the clock, then the inputs (touches as `tap X Y`, keys as `key back` or `key left`, the wheel
// as `wheel DY`, and under the runner its own commands that change the game) with the number of
// frames between them as `advance S`. Each line is flushed as it is written, so a crash keeps
// everything before it.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event_dispatcher.h"

namespace engine {
class Scene;
}

namespace app {

struct CommandLine;

// Whether the loading screen `loading` has handed over: another scene runs and no fade is under way.
// The runner's `start` ends there, and so does the part of a session that `start` replays.
bool loadingScreenReplaced(const engine::Scene* loading);

class SessionRecorder final : public engine::InputObserver {
  public:
    // Opens the file, replacing what it held; null, with the reason in *error, when it cannot.
    static std::unique_ptr<SessionRecorder> create(const std::string& path, std::string* error);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Becomes the process's recorder: from here on it hears every frame, touch and back key. Writes
    // the seed and the clock the session runs with; a session without a set clock gets one that
    // starts now and moves on by the game time passed at each touch or back key, so that its
    // replay reads the same times.
    void begin(const CommandLine& line);

    // The launch has shown `loading`: writes `start`, whose replay runs the frames up to the
    // loading screen's hand-over itself.
    void launched(const engine::Scene* loading);
    // A runner command the replay must repeat as it stands.
    void copyCommand(std::string_view text);
    // The session sets the clock itself from here on.
    void clockTakenOver() { movesClock_ = false; }

    void touched(engine::TouchPhase phase, const engine::Touch& touch) override;
    void backPressed() override;
    void keyPressed(engine::KeyCode key) override;
    void scrolled(float dy) override;

  private:
    explicit SessionRecorder(std::FILE* file) : file_(file) {}
    void frameEnded();
    // `advance` lines for the frames since the last input.
    void writeFrames();
    // Writes the frames since the last input, then the input.
    void writeInput(std::string_view input);
    // The same for a touch or the back key, with the recorded clock's move before it.
    void writePlayerInput(const std::string& input);
    // What goes before a player's input: the frames since the last one and the clock's move.
    void prepareInput();
    void writeLine(std::string_view line);

    std::FILE* file_;
    const engine::Scene* loading_ = nullptr;  // while `start` is still running; never dereferenced
    bool launching_ = false;
    long framesSinceInput_ = 0;
    bool pressing_ = false;  // a touch began after the launch and has not ended
    long long framesInAll_ = 0;
    bool movesClock_ = false;
    long long clockMovedSeconds_ = 0;
};

// The recorder begun in this process, if any.
SessionRecorder* sessionRecorder();

}  // namespace app
