#pragma once
// The scenario runner: `solitaire --headless --script FILE|-` plays a script (scenario_script.h)
// against the real game in the headless backend and prints one JSON object per line, flushed as it
// goes: state dumps, node properties, settings values and everything the game sent out. Nothing else
// goes to the output stream; messages go to standard error. It is a level designer's play-test
// tool, a bug-report format and what the end-to-end tests drive. The commands are described in
// docs/scenario-runner.md.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/scenario_script.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/test_driver.h"
#include "host/desktop_host.h"

namespace app {

struct CommandLine;

// Exit code of a script stopped by a malformed line or a command that could not be carried out.
inline constexpr int kScenarioFailed = 2;

class ScenarioRunner {
  public:
    // The runner installs its own host and hears every posted event while it exists.
    explicit ScenarioRunner(std::ostream& out);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Runs the script to its end (0) or to the first line that stops it (kScenarioFailed, with the
    // line number and the reason on standard error).
    int run(std::istream& script);

  private:
    // Why a command could not be carried out; nullopt when it was.
    using Problem = std::optional<std::string>;

    Problem execute(const scenario::Start&);
    Problem execute(const scenario::Level& command);
    Problem execute(const scenario::Map& command);
    Problem execute(const scenario::Drag& command);
    Problem execute(const scenario::WaitReady&);
    Problem execute(const scenario::Advance& command);
    Problem execute(const scenario::Tap& command);
    Problem execute(const scenario::TapCard& command);
    Problem execute(const scenario::TapStock&);
    Problem execute(const scenario::TapNode& command);
    Problem execute(const scenario::KeyBack&);
    Problem execute(const scenario::Key& command);
    Problem execute(const scenario::Wheel& command);
    Problem execute(const scenario::Layout& command);
    Problem execute(const scenario::LevelField& command);
    Problem execute(const scenario::Deck& command);
    Problem execute(const scenario::Seed& command);
    Problem execute(const scenario::Clock& command);
    Problem execute(const scenario::Set& command);
    Problem execute(const scenario::Get& command);
    Problem execute(const scenario::HostVideoReady& command);
    Problem execute(const scenario::HostVideoWatched&);
    Problem execute(const scenario::HostBought& command);
    Problem execute(const scenario::Dump&);
    Problem execute(const scenario::NodeQuery& command);
    Problem execute(const scenario::Events&);

    // The screen of type T the game shows (the level map, the card table): the layer of the running
    // scene, found by its type, whichever part of the game put it there; null while another screen or
    // a scene change holds the stage.
    template <class T>
    static T* shownScreen() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene ? scene->findLayer<T>() : nullptr;
    }
    // Prints the map's dump when the map is the scene on screen.
    bool dumpMap();
    void record(const scenario::Command& command, std::string_view text);
    void print(const nlohmann::ordered_json& line);

    std::ostream& out_;
    engine::TestDriver driver_;
    host::DesktopHost host_;
    host::HostChannel* previousHost_;
    std::vector<std::string> notifications_;  // the names of the events posted since the last "events"
};

// Opens the command line's script (a file, or "-" for standard input) and runs it with standard
// output as the output; the process exit code.
int runScenarioScript(const CommandLine& line);

}  // namespace app
