// The ad configuration list applied over the values in force: six records set everything, fewer set
// what they reach, and the numbers read as the C library reads a leading integer.
#include "promo/ad_config.h"

#include <gtest/gtest.h>

#include <climits>

#include "promo/feed_replies.h"

namespace promo {
namespace {

// Feeds hand-built lists, and one parsed reply, to applyAdConfigList and compares the whole
// resulting AdConfig. Records count by position: the first switches ads, the next five are numbers
// read through leadingInteger, and positions the list does not reach keep the value passed in. The
// helper here fills only the setting field of each record.
FeedList settings(std::initializer_list<const char*> values) {
    FeedList list;
    for (const char* value : values) list.emplace_back().setting = value;
    return list;
}

TEST(AdConfig, AppliesAsManyValuesAsTheListHolds) {
    const AdConfig defaults;
    struct Case {
        const char* name;
        FeedList list;
        AdConfig expected;
    };
    // The defaults are true, 3, 8, 3, 10, 1, so {"true", "7"} changes only the first number and
    // gives true, 7, 8, 3, 10, 1. A record that is present but unreadable does not keep the old
    // value: "x" gives 0.
    const Case cases[] = {
        {"six records", settings({"true", "4", "9", "5", "11", "2"}), {true, 4, 9, 5, 11, 2}},
        {"one record", settings({"false"}), {false, 3, 8, 3, 10, 1}},
        {"two records", settings({"true", "7"}), {true, 7, 8, 3, 10, 1}},
        {"three records", settings({"true", "7", "20"}), {true, 7, 20, 3, 10, 1}},
        {"four records", settings({"true", "7", "20", "6"}), {true, 7, 20, 6, 10, 1}},
        {"five records", settings({"true", "7", "20", "6", "12"}), {true, 7, 20, 6, 12, 1}},
        {"records past the sixth are ignored", settings({"true", "1", "2", "3", "4", "5", "6", "7"}),
         {true, 1, 2, 3, 4, 5}},
        {"anything but \"true\" turns ads off", settings({"TRUE"}), {false, 3, 8, 3, 10, 1}},
        {"\"true \" is not \"true\"", settings({"true "}), {false, 3, 8, 3, 10, 1}},
        {"a number without digits reads 0", settings({"true", "x", "", "-", "+", "12abc"}),
         {true, 0, 0, 0, 0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(applyAdConfigList(c.list, defaults), c.expected);
    }
}

TEST(AdConfig, AnEmptyListChangesNothing) {
    // The result is nullopt, not a copy of the values in force, so a caller can tell that there
    // was nothing to apply.
    EXPECT_EQ(applyAdConfigList({}), std::nullopt);
}

TEST(AdConfig, AShortListKeepsTheValuesAlreadyApplied) {
    // These values differ from the defaults, so a fallback to the defaults would show: the third
    // stays 2 and does not become 8.
    AdConfig earlier{false, 1, 2, 3, 4, 5};
    EXPECT_EQ(applyAdConfigList(settings({"true", "9"}), earlier), (AdConfig{true, 9, 2, 3, 4, 5}));
}

TEST(AdConfig, ReadsTheRepliesOwnNineWords) {
    std::optional<FeedList> list = parseAdConfigList("a*b*c*true*3*8*3*10*1");
    ASSERT_TRUE(list.has_value());
    // The parser drops a, b and c and leaves six records. Starting from false and zeros proves
    // that each default value came out of the reply.
    EXPECT_EQ(applyAdConfigList(*list, AdConfig{false, 0, 0, 0, 0, 0}), AdConfig{});
}

TEST(LeadingInteger, ReadsLikeTheCLibrary) {
    struct Case {
        const char* text;
        int expected;
    };
    // Leading white space and a single sign are accepted, and reading stops at the first byte that
    // is no digit: "4 2" gives 4, "+-1" gives 0. Values out of range stop at the int limits, so
    // 2147483648 gives INT_MAX.
    const Case cases[] = {
        {"42", 42},        {"  42", 42},          {"\t\n42", 42},        {"+42", 42},
        {"-42", -42},      {"42abc", 42},         {"4 2", 4},            {"abc", 0},
        {"", 0},           {"-", 0},              {"+-1", 0},            {"007", 7},
        {"2147483647", INT_MAX},                  {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},                 {"-99999999999999999999999", INT_MIN},
        {"99999999999999999999999999999999", INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingInteger(c.text), c.expected);
    }
}

}  // namespace
}  // namespace promo
