/*
 * Checks how the game's arguments are read, first by calling app::parseCommandLine with lists of
 * words, then by running the built program. The parser tests compare the fields of the result, or
 * the text left in `error` when there is no result. The program tests go through runSolitaire,
 * which has the shell send both output streams to files and hands them back with the exit code as
 * an Outcome. Both halves share kClockRange, so the parser and the program are held to the same
 * wording.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include "common/i18n.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/engine/services/temp_dir.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto line = app::parseCommandLine(
        {"--headless", "--profile", "/tmp/p", "--seed", "42", "--clock", "1700000000", "--level", "51",
         "--script", "-", "--record", "r.txt", "--verbose", "--language", "ar"},
        &error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->profileDir, "/tmp/p");
    EXPECT_EQ(line->seed, 42);
    EXPECT_EQ(line->clock, 1700000000);
    EXPECT_EQ(line->level, 51);
    EXPECT_EQ(line->script, "-");
    EXPECT_EQ(line->record, "r.txt");
    EXPECT_TRUE(line->verbose);
    EXPECT_EQ(line->language, I18N::kArabic);
    EXPECT_FALSE(line->help);

    EXPECT_FALSE(line->developerPanel);

    // The second result replaces the first in `line`, so the level, verbose and language checks
    // below show that an option left out comes back empty or false.
    line = app::parseCommandLine({"--screenshot", "a.png", "--after", "2.5", "--developer-panel"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->screenshot, "a.png");
    EXPECT_DOUBLE_EQ(line->screenshotAfter, 2.5);
    EXPECT_EQ(line->level, std::nullopt);
    EXPECT_FALSE(line->verbose);
    EXPECT_TRUE(line->developerPanel);
    EXPECT_EQ(line->language, std::nullopt);
}

// Asking for the usage wins over whatever else is wrong on the line.
TEST(CommandLine, HelpStandsAlone) {
    // The last two lists are refused without --help: --script wants --headless and --after wants
    // --screenshot, as RejectsBadInputWithAMessage shows.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"--script", "s.txt", "--help"}, {"--after", "1", "--help"}}) {
        std::string error;
        auto line = app::parseCommandLine(args, &error);
        ASSERT_TRUE(line) << error;
        EXPECT_TRUE(line->help);
    }
}

// `args` must hold at least one word, because the failure text below reads args[0].
struct BadLine {
    std::vector<std::string> args;
    std::string message;
};

// Ends in "not " so that a test can append the refused value just as it was typed, such as
// "12abc".
const std::string kClockRange =
    "--clock takes Unix seconds from 0 to 253402300799 (9999-12-31 23:59:59 UTC), not ";

// The clock takes every second from the epoch to the end of the year 9999, past 2038 as it is.
TEST(CommandLine, TheClockTakesTheEpochToTheYear9999) {
    // 2147483648 is 2^31, one more than a signed 32-bit number holds, so a clock cut to 32 bits
    // would fail here. The LL on each number gives the list a single element type.
    for (const std::int64_t clock : {0LL, 2'147'483'648LL, 99'999'999'999LL, 253'402'300'799LL}) {
        std::string error;
        const auto line = app::parseCommandLine({"--clock", std::to_string(clock)}, &error);
        ASSERT_TRUE(line) << error;
        EXPECT_EQ(line->clock, clock);
    }
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    // Ranges are probed one step outside: 0 and 221 for levels 1 to 220, and 253402300800 for the
    // clock. The twenty nines do not fit in 64 bits and must still give the range message. An
    // unknown option is named as unknown with or without a value after it.
    const std::vector<BadLine> bad = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x"}, "bad value for --seed: x"},
        {{"--level", "0"}, "--level takes a level from 1 to 220, not 0"},
        {{"--level", "221"}, "--level takes a level from 1 to 220, not 221"},
        {{"--level", "two"}, "--level takes a level from 1 to 220, not two"},
        {{"--after", "1"}, "--after goes with --screenshot"},
        {{"--screenshot", "a.png", "--after", "-1"}, "bad value for --after: -1"},
        {{"--frobnicate", "1"}, "unknown option --frobnicate"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"stray"}, "unknown argument stray"},
        {{"--script", "s.txt"}, "--script runs the headless game: add --headless"},
        {{"--clock", "12abc"}, kClockRange + "12abc"},
        {{"--clock", "-1"}, kClockRange + "-1"},
        {{"--clock", "253402300800"}, kClockRange + "253402300800"},
        {{"--clock", "99999999999999999999"}, kClockRange + "99999999999999999999"},
        {{"--language", "nl"}, "--language takes one of en pt es fr ar ja de ko hi zh ru it, not nl"},
        {{"--language"}, "--language needs a value"},
    };
    for (const BadLine& line : bad) {
        std::string error;
        EXPECT_FALSE(app::parseCommandLine(line.args, &error)) << line.args[0];
        EXPECT_EQ(error, line.message);
    }
}

// ---- the built game ----------------------------------------------------------------------------

struct Outcome {
    // An exit code lies between 0 and 255, so -1 cannot be mistaken for one.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `arguments` goes into the shell command as it is, so a caller must put its own quotes around
// paths.
Outcome runSolitaire(const std::string& arguments) {
    engine::testing::TempDir dir;
    const std::string command = std::string("'") + SOLITAIRE_BIN_DIR + "/solitaire' " + arguments + " > '" +
                                dir.file("out") + "' 2> '" + dir.file("err") + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so it has to be unpacked; anything but
    // a normal exit becomes -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(dir.file("out")), readAll(dir.file("err"))};
}

TEST(GameCommandLine, HelpPrintsTheUsageAndSucceeds) {
    const Outcome run = runSolitaire("--help");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, app::kUsage);
    EXPECT_EQ(run.err, "");
}

// A line the game cannot run stops it with exit code 2 and says why on standard error, before any
// window or profile is touched.
TEST(GameCommandLine, ALineThatCannotRunStopsWithExitCodeTwo) {
    engine::testing::TempDir dir;
    const std::string file = dir.file("not-a-directory");
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // game runs.
    std::ofstream(file) << "x";
    const std::string profileIsAFile = "--headless --profile '" + file + "'";
    // Each message is searched for anywhere in the error output, so a fragment is enough where the
    // full text would also hold a path.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"--frobnicate", "solitaire: unknown option --frobnicate (see solitaire --help)"},
        {"--level 500", "--level takes a level from 1 to 220, not 500"},
        {"--headless --clock -1", kClockRange + "-1"},
        {profileIsAFile, "is a file, not a directory"},
        {"--headless --profile '" + dir.path() + "' --record '" + dir.path() + "'",
         "cannot write the recording"},
    };
    for (const auto& [arguments, message] : refused) {
        const Outcome run = runSolitaire(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.err;
        EXPECT_NE(run.err.find(message), std::string::npos) << arguments << "\n" << run.err;
        EXPECT_EQ(run.out, "") << arguments;
    }
    // The refused profile path still holds its one byte: the run did not overwrite it.
    EXPECT_EQ(readAll(file), "x");
}

// A plain level run tells a maintainer nothing it does not need; --verbose brings back the
// play-by-play.
TEST(GameCommandLine, APlainRunIsQuietAndVerboseTellsThePlayByPlay) {
    engine::testing::TempDir dir;
    const std::string script = dir.file("play.txt");
    std::ofstream(script) << "start\nlevel 1\nwait-ready\ntap-card 0\ntap-stock\nadvance 1\n";
    const std::string game = "--headless --profile '" + dir.file("profile") + "' --script '" + script + "'";
    const Outcome plain = runSolitaire(game);
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    for (const char* chatter : {"pair tip", "select index", "host: "}) {
        EXPECT_EQ(plain.err.find(chatter), std::string::npos) << chatter << "\n" << plain.err;
    }
    // Same script and same profile folder as the plain run, so --verbose is the one difference
    // between the two commands.
    const Outcome verbose = runSolitaire(game + " --verbose");
    EXPECT_EQ(verbose.exitCode, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("pair tip"), std::string::npos) << verbose.err;
}

}  // namespace
