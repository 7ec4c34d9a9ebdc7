#include "app/launcher.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app_delegate.h"
#include "app/loading_layer.h"
#include "app/scenario_runner.h"
#include "app/session_recorder.h"
#include "common/base/clock.h"
#include "common/base/random.h"
#include "common/level_map.h"
#include "engine/core/director.h"
#include "engine/core/file_utils.h"
#include "engine/core/headless_loop.h"
#include "engine/core/log.h"
#include "engine/desktop/sdl_window.h"
#include "engine/services/profile_dir.h"
#include "host/desktop_host.h"
#include "host/developer_panel.h"
#include "level/level_file.h"
#include "level/level_tables.h"
#include "map/level_layer.h"
#include "table/game_layer.h"

namespace app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// How long a headless run lasts when no script is given: the loading screen and its fade, and a
// little of what follows.
constexpr double kHeadlessRunSeconds = 4.0;
// A level data file is read only as far as its text buffer; anything far beyond is no level file.
constexpr size_t kMaxLevelFileBytes = 1u << 20;

// An installed game's content lies at a fixed place from its executable (<prefix>/bin/solitaire and
// <prefix>/share/solitaire/res); an executable of the build tree has none there.
std::optional<std::string> installedContentDir() {
    char* executableDir = SDL_GetBasePath();
    if (!executableDir) return std::nullopt;
    const std::filesystem::path content = std::filesystem::path(executableDir) / SOLITAIRE_INSTALLED_RES;
    SDL_free(executableDir);
    std::error_code error;
    if (!std::filesystem::is_directory(content, error)) return std::nullopt;
    return content.lexically_normal().string();
}

void addContentPaths(const std::string& contentDir) {
    auto* files = engine::FileUtils::getInstance();
    if (!contentDir.empty()) {
        files->addSearchPath(contentDir);
        return;
    }
    if (const std::optional<std::string> installed = installedContentDir()) {
        files->addSearchPath(*installed);
        return;
    }
    // In the build tree: the working directory's "res" first, then the generated images, then the
    // committed content.
    files->addSearchPath(SOLITAIRE_SOURCE_RES);
    files->addSearchPath(SOLITAIRE_GENERATED_RES, true);
    files->addSearchPath("res", true);
}

void loadLevelTables() {
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename("levels/levels.json");
    std::string error;
    if (!level::LevelTables::instance().loadFromFile(path, &error)) engine::log("%s", error.c_str());
}

// The level data files ("enput/level%d.txt") are content like any other, found through the search
// paths; a level without one plays random decks.
void installLevelFileLoader() {
    level::ConvertStageData::getInstance()->setFileLoader([](const std::string& name) {
        return engine::FileUtils::getInstance()->getStringFromFile(name, kMaxLevelFileBytes);
    });
}

// The start-up reads the profile and every level scene reads the level tables, so both come first.
// Without a profile directory the game still runs, on the defaults, and remembers nothing; but a
// --profile that cannot be used stops the game, since the player asked for it by name.
bool prepareGame(const CommandLine& line) {
    engine::setVerboseLog(line.verbose);
    if (line.seed) common::gameRandom().seed(*line.seed);
    if (line.clock) common::setClock(*line.clock);
    AppDelegate::setLanguageForThisRun(line.language);
    if (!engine::openProfileDir(engine::chooseProfileDir(line.profileDir)) && line.profileDir) return false;
    loadLevelTables();
    installLevelFileLoader();
    // A designer's --level opens that level's table straight after loading; a player starts on the map.
    LoadingLayer::setNextScene([level = line.level] {
        return level ? GameLayer::createScene({.level = *level})
                     : LevelLayer::createScene(common::MapEntry::fromLoading());
    });
    common::setLevelMapFactory(LevelLayer::createScene);
    return true;
}

bool startGame() {
    if (!AppDelegate::applicationDidFinishLaunching()) return false;
    if (SessionRecorder* recorder = sessionRecorder()) {
        recorder->launched(engine::Director::getInstance()->getRunningScene());
    }
    return true;
}

int runHeadless() {
    if (!startGame()) return 1;
    engine::HeadlessLoop::advance(kHeadlessRunSeconds);
    std::fprintf(stderr, "headless run: %llu frames\n",
                 static_cast<unsigned long long>(engine::Director::getInstance()->getTotalFrames()));
    return 0;
}

// Frames paced to the frame interval, until the window is closed. The schedule is kept in fractions of
// a millisecond (a 60 Hz frame is 16.67 ms), and a late frame moves it on instead of being caught up.
int runPaced(engine::SdlWindow& window) {
    auto* director = engine::Director::getInstance();
    director->setFrameSink(&window);
    const double frameMs = 1000 * kFrameSeconds;
    double nextFrameMs = static_cast<double>(SDL_GetTicks64());
    while (window.pumpEvents()) {
        director->mainLoop(static_cast<float>(kFrameSeconds));
        nextFrameMs += frameMs;
        const double nowMs = static_cast<double>(SDL_GetTicks64());
        if (nextFrameMs > nowMs) {
            SDL_Delay(static_cast<Uint32>(nextFrameMs - nowMs));
        } else {
            nextFrameMs = nowMs;
        }
    }
    return 0;
}

// The game runs as fast as it can and only the asked frame is drawn: the picture is the same as a
// player's after that much time, without drawing every frame before it.
int runScreenshot(engine::SdlWindow& window, const std::string& path, double afterSeconds) {
    auto* director = engine::Director::getInstance();
    const long long lastFrame = std::llround(afterSeconds / kFrameSeconds);
    for (long long frame = 0; frame < lastFrame; ++frame) {
        if (!window.pumpEvents()) return 1;
        director->mainLoop(static_cast<float>(kFrameSeconds));
    }
    director->setFrameSink(&window);
    window.requestScreenshot(path);
    director->mainLoop(static_cast<float>(kFrameSeconds));
    return window.screenshotResult() == engine::SdlWindow::Screenshot::Written ? 0 : 1;
}

int runGame(const CommandLine& line) {
    // The script's "start" runs the launch sequence itself.
    if (line.script) return runScenarioScript(line);
    if (line.headless) return runHeadless();
    auto window = engine::SdlWindow::create();
    if (!window) {
        engine::log("no window could be opened: running headless");
        return line.screenshot ? 1 : runHeadless();
    }
    if (!startGame()) return 1;
    // Unless the platform has a host of its own installed (Android's JNI bridge), the window plays
    // the host's part itself: its messages are logged, its reports come from the developer panel.
    host::DesktopHost desktopHost;
    const bool ownHost = host::hostChannel() == nullptr;
    if (ownHost) host::setHostChannel(&desktopHost);
    if (line.developerPanel) host::DeveloperPanel::toggle();
    window->setHotKeyHandler([](engine::KeyCode key) {
        if (key != engine::KeyCode::F12) return false;
        host::DeveloperPanel::toggle();
        return true;
    });
    window->setLifecycleHandlers(AppDelegate::applicationDidEnterBackground,
                                 AppDelegate::applicationWillEnterForeground);
    int result =
        line.screenshot ? runScreenshot(*window, *line.screenshot, line.screenshotAfter) : runPaced(*window);
    engine::Director::getInstance()->setFrameSink(nullptr);
    if (ownHost) host::setHostChannel(nullptr);
    return result;
}

// A player's window deals anew at every launch, from the clock; a run that others read back
// (headless, a screenshot, a script) keeps the unseeded source unless --seed names one, so that it
// repeats. A recording writes the seed down either way.
CommandLine withLaunchSeed(CommandLine line) {
    const bool forAPlayer = !line.headless && !line.script && !line.screenshot;
    if (!line.seed && forAPlayer) line.seed = static_cast<long>(line.clock ? *line.clock : common::getTimeSec());
    return line;
}

}  // namespace

int launch(const CommandLine& given, const std::string& contentDir) {
    const CommandLine line = withLaunchSeed(given);
    addContentPaths(contentDir);
    if (!prepareGame(line)) return kUsageError;
    std::unique_ptr<SessionRecorder> recorder;
    if (line.record) {
        std::string error;
        recorder = SessionRecorder::create(*line.record, &error);
        if (!recorder) {
            engine::log("%s", error.c_str());
            return kUsageError;
        }
        recorder->begin(line);
    }
    return runGame(line);
}

}  // namespace app
