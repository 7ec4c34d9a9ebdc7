/*
 * Plays a parsed script against the running game, one line at a time, and answers with JSON lines
 * on the output stream. run() reads a line, has parseScenarioLine turn it into a command and lets
 * std::visit pick the execute overload for its type. The first problem ends the run, while a
 * command that succeeds is also offered to the session recorder. Touches and keys go through
 * driver_, host reports through host_, and level overrides into the shared level tables. The
 * constructor installs the host channel and the post recorder that "events" reports from, and the
 * destructor takes them out again, so the runner has to live as long as the script it plays.
 */
#include "app/scenario_runner.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "app/app_delegate.h"
#include "app/command_line.h"
#include "app/session_recorder.h"
#include "common/base/clock.h"
#include "common/base/random.h"
#include "engine/core/action_manager.h"
#include "engine/core/director.h"
#include "engine/core/event_channel.h"
#include "engine/core/headless_loop.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/services/audio.h"
#include "engine/services/settings_store.h"
#include "engine/studio/action_timeline.h"
#include "engine/ui/button.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/text_atlas.h"
#include "level/level_file.h"
#include "level/level_tables.h"

namespace app {

using nlohmann::ordered_json;
using namespace scenario;

namespace {

// The loading screen takes a little over two seconds; one still up after this is stuck.
constexpr double kMaxLoadingSeconds = 120;

// The float's shortest decimal form, so that 0.3f prints as 0.3 and not as 0.30000001192092896.
double printable(float value) {
    // 32 characters are enough for the shortest form of any float, so the error code is not looked
    // at. The text is read back as a double because the JSON library prints a double in its own
    // shortest form.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    return shortest;
}

// Reads one line into `line`, keeping at most one character past the longest line the parser takes
// (so that it still sees the line is too long); false at the end of the script.
bool readScriptLine(std::istream& script, std::string& line) {
    line.clear();
    bool any = false;
    // An overlong line is still read up to its newline, so that its tail is not taken for the next
    // command. `any` tells a last line without a newline, which counts, from the end right after a
    // newline, which does not: "a\nb" gives two lines and "a\n" gives one.
    for (int c = script.get(); c != std::char_traits<char>::eof(); c = script.get()) {
        if (c == '\n') return true;
        any = true;
        if (line.size() <= kMaxLineLength) line.push_back(static_cast<char>(c));
    }
    return any;
}

// Reads at most one byte more than maxBytes, so a result longer than maxBytes tells the caller
// that the file is too large without loading all of it. An empty file gives an empty string;
// nullopt means that the file could not be opened.
std::optional<std::string> readSmallFile(const std::string& path, size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text;
    text.resize(maxBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early, and gcount() then cuts off the unused
    // zero bytes.
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

ordered_json settingJson(engine::SettingsStore& store, const Get& command) {
    switch (command.type) {
        case SettingType::Int:
            return store.getInt(command.key, 0);
        case SettingType::Bool:
            return store.getBool(command.key, false);
        case SettingType::Float:
            return printable(store.getFloat(command.key, 0.0f));
    }
    return nullptr;
}

// Null means that the node has no text to show, which a script can tell from an empty string. A
// button counts only once it has a title renderer.
ordered_json nodeText(engine::Node* node) {
    if (auto* text = dynamic_cast<engine::Text*>(node)) return text->getString();
    if (auto* digits = dynamic_cast<engine::TextAtlas*>(node)) return digits->getString();
    auto* button = dynamic_cast<engine::Button*>(node);
    if (button && button->getTitleRenderer()) return button->getTitleText();
    return nullptr;
}

// The current frame of the scene-file timeline running on the node, if one does.
ordered_json timelineFrame(engine::Node* node) {
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    // A node can run several actions at once; the first scene-file timeline among them is the one
    // reported, and the others are passed over.
    for (engine::Action* action : actions->getActionsOfTarget(node)) {
        if (auto* timeline = dynamic_cast<engine::ActionTimeline*>(action))
            return timeline->getCurrentFrame();
    }
    return nullptr;
}

// The node's own visibility, scale and opacity, and where its anchor point is in the world.
ordered_json describeNode(const std::string& path, engine::Node* node) {
    // A null node is a valid answer here, not a failure: it prints with "found" false, zeros for
    // the numbers and null for text, percent, enabled and frame. The casts below give null for a
    // null node, so the bar and widget fields need no check of their own.
    const engine::Vec2 world = node ? node->getWorldPosition() : engine::Vec2{};
    auto* bar = dynamic_cast<engine::LoadingBar*>(node);
    auto* widget = dynamic_cast<engine::Widget*>(node);
    return {{"type", "node"},
            {"path", path},
            {"found", node != nullptr},
            {"visible", node && node->isVisible()},
            {"text", node ? nodeText(node) : nullptr},
            {"x", printable(world.x)},
            {"y", printable(world.y)},
            {"scale", node ? printable(node->getScale()) : 0.0},
            {"opacity", node ? int{node->getOpacity()} : 0},
            {"percent", bar ? ordered_json(printable(bar->getPercent())) : nullptr},
            {"enabled", widget ? ordered_json(widget->isEnabled()) : nullptr},
            {"frame", node ? timelineFrame(node) : nullptr}};
}

// The names of the sounds and music the headless audio backend was asked to play.
std::vector<std::string> playedSounds() {
    // The constructor relies on this call emptying the audio record, so each call reports only
    // what was played since the one before.
    std::vector<std::string> names;
    for (const engine::AudioEvent& event : engine::AudioEngine::getInstance()->takeRecordedEvents()) {
        using Kind = engine::AudioEvent::Kind;
        if (event.kind == Kind::PlayEffect || event.kind == Kind::PlayMusic) names.push_back(event.name);
    }
    return names;
}

}  // namespace

// previousHost_ is read in the initializer list, before the body puts host_ in its place; the
// other way round the destructor would restore the runner's own host. The recorder's lambda holds
// `this`, so it must not outlive the runner.
ScenarioRunner::ScenarioRunner(std::ostream& out) : out_(out), previousHost_(host::hostChannel()) {
    host::setHostChannel(&host_);
    engine::EventChannel::getInstance()->setPostRecorder(
        [this](const engine::PostedEvent& posted) { notifications_.emplace_back(posted.name); });
    playedSounds();  // "events" tells what this run played, not what came before it
}

// This body runs before the members are destroyed, so by the time host_ and notifications_ go away
// neither the channel nor the recorder points at them.
ScenarioRunner::~ScenarioRunner() {
    engine::EventChannel::getInstance()->setPostRecorder(nullptr);
    host::setHostChannel(previousHost_);
}

int ScenarioRunner::run(std::istream& script) {
    std::string text;
    // The count rises with each line read, blank and comment lines included, so the number in the
    // message matches the one a text editor shows.
    for (int lineNumber = 1; readScriptLine(script, text); ++lineNumber) {
        ParsedLine line = parseScenarioLine(text);
        Problem problem = line.ok() ? Problem() : line.error;
        // A blank or comment line has neither an error nor a command, and passes through without
        // doing anything.
        if (!problem && line.command) {
            problem = std::visit([this](const auto& command) { return execute(command); }, *line.command);
            // Recording comes after the command has succeeded, so a refused line never ends up in
            // the recording.
            if (!problem) record(*line.command, text);
        }
        if (problem) {
            std::fprintf(stderr, "solitaire: script line %d: %s\n", lineNumber, problem->c_str());
            return kScenarioFailed;
        }
    }
    return 0;
}

namespace {

template <class C, class... Cs>
constexpr bool isOneOf = (std::is_same_v<C, Cs> || ...);

// The launch, time and touches a recorder sees happen and writes down itself.
template <class C>
constexpr bool kSeenByTheRecorder =
    isOneOf<C, Start, WaitReady, Advance, Tap, Drag, TapCard, TapStock, TapNode, KeyBack, Key, Wheel>;

}  // namespace

// A recording replays the other commands as they stand.
void ScenarioRunner::record(const Command& command, std::string_view text) {
    // Nothing happens unless a session is being recorded. A layout line is rewritten with an
    // absolute path, so "layout 12 my.json" played in /tmp is kept as "layout 12 /tmp/my.json".
    // Commands the recorder sees for itself are left out, because copying them too would replay
    // them twice.
    SessionRecorder* recorder = sessionRecorder();
    if (!recorder) return;
    std::visit(
        [&](const auto& carriedOut) {
            using C = std::decay_t<decltype(carriedOut)>;
            // The branch has to be chosen at compile time, since the other command types have no
            // `level` and `file` to read.
            if constexpr (std::is_same_v<C, Layout>) {
                // The replay may run from another directory.
                recorder->copyCommand("layout " + std::to_string(carriedOut.level) + " " +
                                      std::filesystem::absolute(carriedOut.file).string());
            } else if constexpr (!kSeenByTheRecorder<C>) {
                if constexpr (std::is_same_v<C, Clock>) recorder->clockTakenOver();
                recorder->copyCommand(text);
            }
        },
        command);
}

// The indent of -1 keeps the object on one line, which a reader that takes the output line by line
// depends on. The flush lets a program at the other end of a pipe see each answer while the script
// is still running.
void ScenarioRunner::print(const ordered_json& line) {
    // A key or a text that is not UTF-8 is printed with replacement characters rather than failing.
    out_ << line.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << '\n' << std::flush;
}

ScenarioRunner::Problem ScenarioRunner::execute(const Start&) {
    if (!AppDelegate::applicationDidFinishLaunching()) return "start: the loading screen could not be built";
    // Only compared, never used: the loading scene is gone by the time the wait ends.
    const engine::Scene* loading = engine::Director::getInstance()->getRunningScene();
    // The recorder learns which scene is the loading screen before the wait begins, while that
    // scene still exists.
    if (SessionRecorder* recorder = sessionRecorder()) recorder->launched(loading);
    if (engine::HeadlessLoop::runUntil([loading] { return loadingScreenReplaced(loading); },
                                       kMaxLoadingSeconds))
        return {};
    return "start: the loading screen was still up after " + std::to_string(int(kMaxLoadingSeconds)) +
           " s of game time";
}

ScenarioRunner::Problem ScenarioRunner::execute(const Advance& command) {
    driver_.advance(command.seconds);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Tap& command) {
    driver_.tapAt({command.x, command.y});
    return {};
}

// A missing node stops the script here, whereas the "node" command reports the same case as
// "found": false and goes on.
ScenarioRunner::Problem ScenarioRunner::execute(const TapNode& command) {
    engine::Node* node = driver_.find(command.path);
    if (!node) return "tap-node: no node at \"" + command.path + "\"";
    driver_.tap(node);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const KeyBack&) {
    driver_.pressBack();
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Key& command) {
    driver_.pressKey(command.code);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Wheel& command) {
    driver_.scroll(command.dy);
    return {};
}

// All checks come before the table is touched, so a refused file leaves the level's layout as it
// was. The size is tested before parsing because readSmallFile cuts a larger file off at one byte
// past the limit.
ScenarioRunner::Problem ScenarioRunner::execute(const Layout& command) {
    std::optional<std::string> text = readSmallFile(command.file, kMaxLayoutFileBytes);
    if (!text) return "layout: cannot read " + command.file;
    if (text->size() > kMaxLayoutFileBytes) {
        return "layout: " + command.file + " is larger than " + std::to_string(kMaxLayoutFileBytes) +
               " bytes";
    }
    std::string error;
    std::optional<level::LayoutRow> layout = parseLayoutRecords(*text, &error);
    if (!layout) return "layout: " + command.file + ": " + error;
    if (const std::string fault = level::scaleCodeFault((*layout)[level::kHeaderScaleCode]); !fault.empty()) {
        return "layout: level " + std::to_string(command.level) + " (" + command.file + "): the scale code " +
               fault;
    }
    // Replaces the whole layout row, including any layout an earlier command gave this level.
    level::LevelTables::instance().mutableRows(command.level).layout = *layout;
    return {};
}

// Changes one value and leaves the rest of the level's rows alone. The field index is used without
// a check because parseLevelField has already held it within the row.
ScenarioRunner::Problem ScenarioRunner::execute(const LevelField& command) {
    level::LevelRows& rows = level::LevelTables::instance().mutableRows(command.level);
    switch (command.row) {
        case LevelField::Row::Stage:
            rows.stage[command.field] = command.value;
            break;
        case LevelField::Row::Gen:
            rows.gen[command.field] = command.value;
            break;
        case LevelField::Row::Predefined:
            // The stock size is the one predefined value a script can set, so command.field plays
            // no part here.
            rows.predefined[level::kPredefinedStockSize] = command.value;
            break;
    }
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Deck& command) {
    level::ConvertStageData::getInstance()->overrideNextSequence(command.level, command.codes);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Seed& command) {
    common::gameRandom().seed(command.seed);
    return {};
}

// A move is refused when it would leave the moments --clock takes, so that no clock the runner
// sets is one the command line would refuse.
ScenarioRunner::Problem ScenarioRunner::execute(const Clock& command) {
    // An absolute time was held within the allowed range by parseClock. A relative one can only be
    // judged here, where the current time is known.
    if (!command.relative) {
        common::setClock(command.seconds);
        return {};
    }
    const std::int64_t to = common::getTimeSec() + command.seconds;  // both within the range: no overflow
    if (to < common::kEarliestClock || to > common::kLatestClock) {
        return "clock: the move to " + std::to_string(to) + " leaves the moments from " +
               std::to_string(common::kEarliestClock) + " to " + std::to_string(common::kLatestClock);
    }
    common::setClock(to);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Set& command) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    if (!store) return "set: no settings store is open";
    // The lambda takes the value by copy so that decltype(value) is the bare type. With a const
    // reference the comparisons below would match neither bool nor float, and both would be stored
    // as an int.
    const bool stored = std::visit(
        [&](auto value) {
            using T = decltype(value);
            if constexpr (std::is_same_v<T, bool>) {
                return store->setBool(command.key, value);
            } else if constexpr (std::is_same_v<T, float>) {
                return store->setFloat(command.key, value);
            } else {
                return store->setInt(command.key, value);
            }
        },
        command.value);
    // The "set" line is printed only once the store has accepted the value, so a script's reader
    // can take it as confirmation.
    if (!stored) return "set: " + command.key + " could not be stored";
    print({{"type", "set"}, {"key", command.key}});
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Get& command) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    if (!store) return "get: no settings store is open";
    print({{"type", "value"}, {"key", command.key}, {"value", settingJson(*store, command)}});
    return {};
}

// This and the next two commands speak through host_, the channel the constructor installed, so
// the script plays the host's part towards the game.
ScenarioRunner::Problem ScenarioRunner::execute(const HostVideoReady& command) {
    host_.reportVideoReady(command.ready);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const HostVideoWatched&) {
    host_.reportVideoWatched();
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const HostBought& command) {
    host_.reportBought(command.product);
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const NodeQuery& command) {
    print(describeNode(command.path, driver_.find(command.path)));
    return {};
}

ScenarioRunner::Problem ScenarioRunner::execute(const Events&) {
    // The host's events are taken once and then split over three fields, since taking them again
    // for each field would find them gone. std::exchange empties the notifications in the same
    // way, so two "events" in a row report separate stretches of the run.
    host::DesktopHost::Events sent = host_.takeEvents();
    print({{"type", "events"},
           {"sounds", playedSounds()},
           {"host", sent.messages},
           {"stats", sent.statistics},
           {"urls", sent.urls},
           {"notifications", std::exchange(notifications_, {})}});
    return {};
}

// line.script must hold a value: it is dereferenced as soon as it turns out not to be "-".
int runScenarioScript(const CommandLine& line) {
    ScenarioRunner runner(std::cout);
    if (line.script == "-") return runner.run(std::cin);
    // A directory opens as a stream that reads nothing: it is no script either.
    std::error_code error;
    std::ifstream script;
    // The error_code form does not throw. A path that cannot be examined counts as no directory,
    // and the failed open then reports it.
    if (!std::filesystem::is_directory(*line.script, error)) script.open(*line.script);
    if (!script.is_open()) {
        std::fprintf(stderr, "solitaire: cannot read the script %s\n", line.script->c_str());
        return kScenarioFailed;
    }
    return runner.run(script);
}

}  // namespace app
