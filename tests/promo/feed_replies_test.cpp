// The four replies split into records, each by its own rule, and the lengths at which a reply is
// too short to rebuild its list.
#include "promo/feed_replies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace promo {
namespace {

// Runs each of the four reply parsers over a table of bodies and compares the complete result. The
// helpers build the expected records, leaving fields that a reply does not carry empty, and
// expectCases walks the table. The parsers differ in separators, in what they skip at the start
// and in how they treat empty fields, so a rule shown for one must not be assumed for another.
FeedRecord game(std::string a, std::string image, std::string link, std::string setting, std::string e) {
    return {std::move(a), std::move(image), std::move(link), std::move(setting), std::move(e)};
}

FeedRecord picture(std::string image, std::string link) { return game("", image, link, "", ""); }

FeedRecord setting(std::string value) { return game("", "", "", value, ""); }

// An expected empty FeedList is not the same as nullopt: the first is a valid reply without
// records, the second a reply too short to use.
struct ReplyCase {
    const char* name;
    std::string body;
    std::optional<FeedList> expected;  // std::nullopt: too few fields, the list stays as it was
};

// Takes the parser as a function so that all four share one loop; the view it receives points into
// the case's body, which outlives the call.
void expectCases(const std::function<std::optional<FeedList>(std::string_view)>& parse,
                 const std::vector<ReplyCase>& cases) {
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse(c.body), c.expected);
    }
}

// Only '*' separates here. "x*a*b*c*d*e*f*g" has seven fields after the leading word: five make a
// record, and f and g are dropped. Fewer than five give nullopt.
TEST(GameListReply, SplitsAtStarsIntoGroupsOfFive) {
    expectCases(parseGameList, {
        {"the leading word is dropped", "lead*a*b*c*d*e", FeedList{game("a", "b", "c", "d", "e")}},
        {"a body starting with a star", "*a*b*c*d*e", FeedList{game("a", "b", "c", "d", "e")}},
        {"an incomplete last group is dropped", "x*a*b*c*d*e*f*g",
         FeedList{game("a", "b", "c", "d", "e")}},
        {"two groups", "x*1*2*3*4*5*6*7*8*9*10",
         FeedList{game("1", "2", "3", "4", "5"), game("6", "7", "8", "9", "10")}},
        {"a trailing star makes a final empty field", "x*a*b*c*d*", FeedList{game("a", "b", "c", "d", "")}},
        {"empty fields are kept", "x*****", FeedList{game("", "", "", "", "")}},
        {"tabs and line feeds are field bytes", "x*a\tb*c\n*d*e*f",
         FeedList{game("a\tb", "c\n", "d", "e", "f")}},
        {"nine fields make one group", "x*a*b*c*d*e*f*g*h*i",
         FeedList{game("a", "b", "c", "d", "e")}},
        {"four fields leave the list", "x*a*b*c*d", std::nullopt},
        {"no star at all", "abcdef", std::nullopt},
        {"an empty body", "", std::nullopt},
    });
}

// The first eight bytes go unread, whatever they hold, and the rest splits at stars. A pair counts
// only if another field follows, even an empty one: "img1*link1*img2*link2" yields one record, and
// a star at the end yields two.
TEST(MoreGameListReply, SkipsEightBytesAndPairsPictureWithLink) {
    expectCases(parseMoreGameList, {
        {"two pairs with a trailing star", "HEADER01img1*link1*img2*link2*",
         FeedList{picture("img1", "link1"), picture("img2", "link2")}},
        {"the last pair needs a field after it", "HEADER01img1*link1*img2*link2",
         FeedList{picture("img1", "link1")}},
        {"the header may hold stars", "********img*link*", FeedList{picture("img", "link")}},
        {"an odd field after the pairs", "HEADER01a*b*c", FeedList{picture("a", "b")}},
        {"empty fields make empty records", "HEADER01**", FeedList{picture("", "")}},
        {"two fields: no pair is followed", "HEADER01img*link", FeedList{}},
        {"one field leaves the list", "HEADER01img", std::nullopt},
        {"a body shorter than the header", "HEAD*", std::nullopt},
        {"an empty body", "", std::nullopt},
    });
}

// The link comes first here and the picture second, the reverse of the previous reply, and there
// is no header. Skipping a half-empty pair does not shift the others: in "*img1*link2*img2*" the
// pair of an empty link and img1 goes, and link2 still meets img2.
TEST(BigGameListReply, PairsLinkWithPictureAndSkipsHalfEmptyPairs) {
    expectCases(parseBigGameList, {
        {"link then picture", "link1*img1*link2*img2*",
         FeedList{picture("img1", "link1"), picture("img2", "link2")}},
        {"tabs and line feeds separate too", "link1\timg1\nlink2*img2\n",
         FeedList{picture("img1", "link1"), picture("img2", "link2")}},
        {"an empty link skips that pair only", "*img1*link2*img2*", FeedList{picture("img2", "link2")}},
        {"an empty picture skips that pair only", "link1**link2*img2*", FeedList{picture("img2", "link2")}},
        {"a carriage return stays in the field", "link\r*img\r*", FeedList{picture("img\r", "link\r")}},
        {"the last pair needs a field after it", "link1*img1*link2*img2", FeedList{picture("img1", "link1")}},
        {"two fields: no pair is followed", "link*img", FeedList{}},
        {"one field leaves the list", "link", std::nullopt},
        {"an empty body", "", std::nullopt},
    });
}

// The first three fields are dropped by count, and empty ones after them vanish, so later values
// move up: in "a*b*c**true\t\n5*" the 5 becomes the second record, although an empty field stood
// between it and "true".
TEST(AdConfigListReply, KeepsTheNonEmptyFieldsFromTheFourthOn) {
    expectCases(parseAdConfigList, {
        {"nine words", "a*b*c*true*3*8*3*10*1",
         FeedList{setting("true"), setting("3"), setting("8"), setting("3"), setting("10"), setting("1")}},
        {"empty fields are skipped", "a*b*c**true\t\n5*", FeedList{setting("true"), setting("5")}},
        {"mixed separators", "a\tb\nc*false", FeedList{setting("false")}},
        {"four fields, the fourth empty", "a*b*c*", FeedList{}},
        {"three fields leave the list", "a*b*c", std::nullopt},
        {"an empty body", "", std::nullopt},
    });
}

TEST(FeedReplies, ALongReplyStopsAtTheRecordLimit) {
    std::string pairs = "HEADER01";
    // The <= makes one record more than the limit, so the parsers have to cut the list, not refuse
    // it. Each pair ends in a star, which gives the last one the field it needs after it.
    for (size_t i = 0; i <= kMaxFeedRecords; ++i) pairs += "i*l*";
    std::string settings = "a*b*c";
    for (size_t i = 0; i <= kMaxFeedRecords; ++i) settings += "*v";
    EXPECT_EQ(parseMoreGameList(pairs)->size(), kMaxFeedRecords);
    // This reply has no header, so the eight bytes are cut off before the same pairs are reused.
    EXPECT_EQ(parseBigGameList(pairs.substr(8))->size(), kMaxFeedRecords);
    EXPECT_EQ(parseAdConfigList(settings)->size(), kMaxFeedRecords);
    // Each star after the x opens one empty field, and five of them make a record, so this too is
    // one record over the limit.
    EXPECT_EQ(parseGameList("x" + std::string(5 * (kMaxFeedRecords + 1), '*'))->size(), kMaxFeedRecords);
}

TEST(FeedReplies, BytesOfAnyValueStayInTheirFields) {
    // The length is given because the string would otherwise end at the zero byte; the twelve
    // bytes are counted by hand and must follow any change to the literal.
    std::string body("x*\0a*\xff*b*c*d", 12);
    std::optional<FeedList> list = parseGameList(body);
    ASSERT_TRUE(list.has_value());
    // Stops the test before the list is indexed if the count is wrong.
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].firstField, std::string("\0a", 2));
    EXPECT_EQ((*list)[0].imageUrl, "\xff");
}

}  // namespace
}  // namespace promo
