// The counting behind the quick-run and the colour-match achievements.

#include "table/rules/achievement_counts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "table/rules/card.h"

namespace rules {
namespace {

struct BurstCase {
    // This is also the name of the generated test, so it must stay different from the others after
    // the characters have been replaced.
    const char* name;
    std::vector<double> gaps;    // table seconds before each match
    std::vector<int> reachedAt;  // the matches (0-based) that end a quick run
};

void PrintTo(const BurstCase& c, std::ostream* out) {
    *out << c.name;
}

class MatchBurstTest : public ::testing::TestWithParam<BurstCase> {};

TEST_P(MatchBurstTest, FiveMatchesWithinFiveSeconds) {
    const BurstCase& c = GetParam();
    // The burst remembers earlier matches, so each case needs a fresh one.
    MatchBurst burst;
    std::vector<int> reached;
    for (size_t i = 0; i < c.gaps.size(); ++i) {
        // Time is added before the match it leads up to, so the first gap never counts towards a
        // run.
        burst.elapse(c.gaps[i]);
        if (burst.match()) reached.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(reached, c.reachedAt);
}

// The span runs from the first to the fifth match, which is four gaps: 4 x 1.25 is exactly 5 and
// counts, 4 x 1.3 is 5.2 and does not. In the sliding case the matches at 10 to 14 seconds form
// the run, so index 5 ends it.
INSTANTIATE_TEST_SUITE_P(
    Runs, MatchBurstTest,
    ::testing::Values(BurstCase{"four quick matches are not enough", {0, 1, 1, 1}, {}},
                      BurstCase{"five within a second", {3, 0.2, 0.2, 0.2, 0.2}, {4}},
                      BurstCase{"exactly five seconds still counts", {0, 1.25, 1.25, 1.25, 1.25}, {4}},
                      BurstCase{"a little over five seconds does not", {0, 1.3, 1.3, 1.3, 1.3}, {}},
                      // A slow start does not spoil the run: the window slides with the matches.
                      BurstCase{"the window slides", {0, 10, 1, 1, 1, 1}, {5}},
                      BurstCase{"every match of a long quick run ends one", {0, 1, 1, 1, 1, 1, 1}, {4, 5, 6}},
                      BurstCase{"a pause breaks the run", {0, 1, 1, 1, 9, 1, 1, 1}, {}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // googletest accepts only letters, digits and underscores in these names. The cast is
        // needed because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ColourMatchTest, OnlyMatchesOfOneColourCount) {
    struct Case {
        int title;
        bool colour;
    };
    // The joker titles are false although they name a colour.
    const Case cases[] = {{kNoMatch, false},      {kMixedColours, false}, {kBlackPair, true},
                          {kRedPair, true},       {kJokerBlack, false},   {kJokerRed, false},
                          {kSpadePerfect, true},  {kHeartPerfect, true},  {kClubPerfect, true},
                          {kDiamondPerfect, true}};
    for (const Case& c : cases) EXPECT_EQ(isColourMatch(c.title), c.colour) << "title " << c.title;
}

TEST(ColourMatchTest, EachGoalIsEarnedFromItsTotalOn) {
    struct Case {
        int matches;
        std::vector<int> earned;
    };
    // The list is cumulative and in rising order: a total of 50 returns 17 as well as 18, not just
    // the goal last passed. Each goal is tried one match short and exactly met.
    const Case cases[] = {{0, {}},
                          {19, {}},
                          {20, {17}},
                          {49, {17}},
                          {50, {17, 18}},
                          {99, {17, 18}},
                          {100, {17, 18, 19}},
                          {499, {17, 18, 19}},
                          {500, {17, 18, 19, 20}},
                          {5000, {17, 18, 19, 20}}};
    for (const Case& c : cases)
        EXPECT_EQ(colourMatchAchievements(c.matches), c.earned) << c.matches << " matches";
}

}  // namespace
}  // namespace rules
