#include "app/session_recorder.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "app/command_line.h"
#include "app/scenario_script.h"
#include "common/base/clock.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/transition_fade.h"

namespace app {

namespace {

SessionRecorder*& current() {
    static SessionRecorder* recorder = nullptr;
    return recorder;
}

constexpr long kFramesPerSecond = 60;
// The runner's longest `advance`; a longer pause is written as several.
constexpr long kMaxFramesPerAdvance = 3600 * kFramesPerSecond;

// Exactly the value: the runner reads it back into the same float.
std::string exactText(float value) {
    char text[40];
    return {text, std::to_chars(text, text + sizeof text, static_cast<double>(value)).ptr};
}

// Four decimals are a thousandth of a frame away from the frame count the runner rounds to.
std::string seconds(long frames) {
    char text[40];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(frames) / kFramesPerSecond);
    std::string shown = text;
    shown.erase(shown.find_last_not_of('0') + 1);
    if (shown.back() == '.') shown.pop_back();
    return shown;
}

}  // namespace

bool loadingScreenReplaced(const engine::Scene* loading) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    return running != loading && !dynamic_cast<engine::TransitionFade*>(running);
}

SessionRecorder* sessionRecorder() {
    return current();
}

std::unique_ptr<SessionRecorder> SessionRecorder::create(const std::string& path, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        *error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<SessionRecorder>(new SessionRecorder(file));
}

SessionRecorder::~SessionRecorder() {
    writeFrames();  // the session's last moments, after its last input
    if (current() == this) {
        current() = nullptr;
        if (engine::Director* director = engine::Director::peek()) {
            director->getEventDispatcher()->setInputObserver(nullptr);
        }
    }
    std::fclose(file_);
}

void SessionRecorder::begin(const CommandLine& line) {
    current() = this;
    engine::Director* director = engine::Director::getInstance();
    director->getEventDispatcher()->setInputObserver(this);
    director->addFrameHook([] {
        if (SessionRecorder* recorder = current()) recorder->frameEnded();
    });
    writeLine("# A recorded session: build/bin/solitaire --headless" +
              (line.level ? " --level " + std::to_string(*line.level) : std::string()) +
              " --script FILE plays it again.");
    if (line.seed) {
        writeLine("seed " + std::to_string(*line.seed));
    } else {
        writeLine("# no seed: the random source starts unseeded, as in every run without --seed");
    }
    if (!line.clock) {
        common::setClock(common::getTimeSec());
        movesClock_ = true;
    }
    writeLine("clock " + std::to_string(common::getTimeSec()));
}

void SessionRecorder::launched(const engine::Scene* loading) {
    writeInput("start");
    loading_ = loading;
    launching_ = !loadingScreenReplaced(loading);
}

void SessionRecorder::copyCommand(std::string_view text) {
    writeInput(text);
}

// A touch is written when it ends, as what it was: a finger that lifted where it came down is a tap
// on the frame it began, where the table takes its cards (a press held over frames is replayed so);
// one that moved is a drag over the frames it lasted (the map's pages), in a straight line.
void SessionRecorder::touched(engine::TouchPhase phase, const engine::Touch& touch) {
    if (phase == engine::TouchPhase::Began) {
        pressing_ = !launching_;
        if (!pressing_) {
            writeLine("# a touch during the loading screen, which `start` replays without it");
            return;
        }
        prepareInput();
        framesSinceInput_ = 0;
        return;
    }
    if (phase == engine::TouchPhase::Moved || !pressing_) return;
    pressing_ = false;
    const engine::Vec2 from = touch.getStartLocation();
    const engine::Vec2 to = touch.getLocation();
    if (from.x == to.x && from.y == to.y) {
        writeLine("tap " + exactText(from.x) + " " + exactText(from.y));
        return;  // the frames held are the replay's advance after the tap
    }
    writeLine("drag " + exactText(from.x) + " " + exactText(from.y) + " " + exactText(to.x) + " " +
              exactText(to.y) + " " + seconds(framesSinceInput_));
    framesSinceInput_ = 0;
}

void SessionRecorder::backPressed() {
    writePlayerInput("key back");
}

void SessionRecorder::keyPressed(engine::KeyCode key) {
    writePlayerInput("key " + std::string(scenario::keyName(key)));
}

void SessionRecorder::scrolled(float dy) {
    writePlayerInput("wheel " + exactText(dy));
}

void SessionRecorder::frameEnded() {
    ++framesInAll_;
    if (launching_) {
        launching_ = !loadingScreenReplaced(loading_);
        return;
    }
    ++framesSinceInput_;
}

void SessionRecorder::writeFrames() {
    for (long left = framesSinceInput_; left > 0; left -= kMaxFramesPerAdvance) {
        writeLine("advance " + seconds(std::min(left, kMaxFramesPerAdvance)));
    }
    framesSinceInput_ = 0;
}

void SessionRecorder::writeInput(std::string_view input) {
    writeFrames();
    writeLine(input);
}

// The clock moves here, before the game hears the input, so that the replay moves it at the same
// point: on the line before the input's own.
void SessionRecorder::writePlayerInput(const std::string& input) {
    if (launching_) {
        writeLine("# " + input + " during the loading screen, which `start` replays without it");
        return;
    }
    prepareInput();
    writeLine(input);
}

void SessionRecorder::prepareInput() {
    writeFrames();
    const long long clockDue = framesInAll_ / kFramesPerSecond - clockMovedSeconds_;
    if (movesClock_ && clockDue > 0) {
        common::moveClock(clockDue);
        clockMovedSeconds_ += clockDue;
        writeLine("clock +" + std::to_string(clockDue));
    }
}

void SessionRecorder::writeLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

}  // namespace app
