/*
 * Tests reading a file of deals and the command that solves them. The first tests feed text
 * straight to the reader, which returns the decks or an error naming the line. The last one runs
 * the executable on files in a temporary directory and checks its exit code and both output
 * streams, so it covers the way from the command line to the printed answers.
 */
#include "tools/levelcheck/classic_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/levelcheck/classic_test_decks.h"
#include "tests/tools/levelcheck/run_levelcheck.h"

namespace levelcheck {
namespace {

TEST(ClassicModeTest, SkipsBlankAndCommentLines) {
    // The text mixes both line endings, an indented comment, a line of blanks and a last deal
    // without a newline; just the two deals may remain.
    std::istringstream in("# deals of the week\n\n   \t\n" + formatClassicDeck(pyramidPairsDeck()) +
                          "\r\n  # the draws one\n" + formatClassicDeck(drawsDeck()));
    const ClassicDeckFile file = readClassicDecks(in);
    EXPECT_EQ(file.error, "");
    ASSERT_EQ(file.decks.size(), 2u);
    EXPECT_EQ(formatClassicDeck(file.decks[1]), formatClassicDeck(drawsDeck()));
}

TEST(ClassicModeTest, NamesTheFirstLineThatIsNotADeal) {
    const std::string deal = formatClassicDeck(pyramidPairsDeck());
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {deal + "\n#\n" + deal.substr(3) + "\n" + "junk\n", "line 3: 51 cards; a deck has 52"},
        {"\n" + deal + " " + deal.substr(0, 2) + "\n", "line 2: more than 52 cards"},
        {std::string(kMaxClassicLineBytes + 1, ' '), "line 1: longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(readClassicDecks(in).error, c.error);
    }
}

using testing::CommandRun;
using testing::runLevelcheck;

TEST(ClassicModeTest, ExecutablePrintsOneLinePerDealAndFailsOnABadLine) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "levelcheck_classic_test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path good = dir / "good.txt";
    // The bottom-left 5 needs an 8, but all four 8s lie on the left edge above it and can't come
    // free while it is there.
    const ClassicDeck blocked =
        deckFromRanks("K | KK | 8KA | 8AA2 | 82233 | 834446 | 5667799 | A2345556779 9TTTTJJJJQQQQ");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // executable opens it.
    std::ofstream(good) << "# three deals\n"
                        << formatClassicDeck(pyramidPairsDeck()) << "\n\n"
                        << formatClassicDeck(blocked) << "\n"
                        << formatClassicDeck(drawsDeck()) << "\n";
    const CommandRun solved = runLevelcheck("--classic " + good.string());
    EXPECT_EQ(solved.exitCode, 0) << solved.err;
    // An unsolvable deal is an ordinary answer: it gets its own line, in file order, and the exit
    // code stays 0.
    EXPECT_EQ(solved.out, "solvable 16\nunsolvable\nsolvable 30\n");

    const std::filesystem::path bad = dir / "bad.txt";
    std::ofstream(bad) << formatClassicDeck(pyramidPairsDeck()) << "\n"
                       << formatClassicDeck(pyramidPairsDeck()) << " Ac\n";
    const CommandRun rejected = runLevelcheck("--classic " + bad.string());
    EXPECT_EQ(rejected.exitCode, 2);
    // The first deal in this file is good, yet nothing is printed for it: one bad line rejects the
    // whole file.
    EXPECT_EQ(rejected.out, "");
    EXPECT_NE(rejected.err.find("line 2: more than 52 cards"), std::string::npos) << rejected.err;

    EXPECT_EQ(runLevelcheck("--classic " + (dir / "missing.txt").string()).exitCode, 2);
    EXPECT_EQ(runLevelcheck("--classic").exitCode, 2);
    const CommandRun help = runLevelcheck("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("lines starting with '#' are skipped"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace levelcheck
