#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto line = app::parseCommandLine({"--headless", "--profile", "/tmp/p", "--seed", "42", "--clock",
                                       "1700000000", "--level", "51", "--script", "-"},
                                      &error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->profileDir, "/tmp/p");
    EXPECT_EQ(line->seed, 42);
    EXPECT_EQ(line->clock, 1700000000);
    EXPECT_EQ(line->level, 51);
    EXPECT_EQ(line->script, "-");

    line = app::parseCommandLine({"--screenshot", "a.png", "--after", "2.5"}, &error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->screenshot, "a.png");
    EXPECT_DOUBLE_EQ(line->screenshotAfter, 2.5);
    EXPECT_EQ(line->level, 1);
}

TEST(CommandLine, RejectsBadInputWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--seed"},
        {"--seed", "x"},
        {"--level", "0"},
        {"--level", "221"},
        {"--after", "1"},
        {"--screenshot", "a.png", "--after", "-1"},
        {"--frobnicate", "1"},
        {"stray"},
        {"--script", "s.txt"},
        {"--clock", "12abc"},
    };
    for (const auto& args : bad) {
        std::string error;
        EXPECT_FALSE(app::parseCommandLine(args, &error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
