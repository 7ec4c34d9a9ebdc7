/*
 * Checks how card sequences are read from scrambled level texts: the scrambling itself, the parser
 * that picks the sequence of one attempt, and the reader that fetches a level's text by file name.
 * The cases are written as plain text and pass through scrambleLevelText first, because the parser
 * expects scrambled bytes. The reader is a single shared object with a replaceable loader, so its
 * test puts an empty loader back at the end.
 */
#include "level/level_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace level {
namespace {

using namespace std::string_literals;

TEST(ScrambleLevelText, XorsEachByteWithItsPositionModuloTheModulus) {
    // XOR with zero leaves the mask itself, so the result shows the value used at each position.
    // Two bytes beyond the modulus are enough to see the count start again at 0 and go on to 1.
    const std::string zeros(kLevelFileModulus + 2, '\0');
    const std::string bytes = scrambleLevelText(zeros);
    ASSERT_EQ(bytes.size(), zeros.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[kLevelFileModulus - 1]), kLevelFileModulus - 1);
    EXPECT_EQ(static_cast<unsigned char>(bytes[kLevelFileModulus]), 0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[kLevelFileModulus + 1]), 1);
}

TEST(ScrambleLevelText, IsItsOwnInverse) {
    std::string text;
    // Steps of 7 pass through all 256 byte values, since 7 and 256 share no factor, so zero bytes
    // and bytes above 127 are covered as well.
    for (int i = 0; i < 1000; ++i) text += static_cast<char>(i * 7);
    EXPECT_EQ(scrambleLevelText(scrambleLevelText(text)), text);
}

struct SequenceCase {
    const char* name;
    // A std::string and not a char pointer, so that a case can hold a zero byte in the middle of
    // its text.
    std::string text;
    int attempt;
    std::vector<int> codes;
};

void PrintTo(const SequenceCase& c, std::ostream* out) {
    *out << c.name;
}

class ParseCardSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ParseCardSequence, ReadsTheAttemptsSequence) {
    const SequenceCase& c = GetParam();
    EXPECT_EQ(parseCardSequence(scrambleLevelText(c.text), c.attempt), c.codes);
}

// The first number of each group is its header. Attempt 1 gives 1 and 2, attempt 2 gives nothing
// because its header is -1, and attempt 3 gives 4 and 5.
const std::string kThreeAttempts = "{0,1,2,}\n{-1,3,}\n{7,4,5,}\n";

// An empty result stands for no sequence to follow. A value counts only once its comma is read, so
// {0,1,2} yields just 1, and only codes from 1 to 53 are kept: 53 stays while 54 and -3 go. The s
// suffix in the zero-byte case keeps the text behind that byte, which the parser must then ignore.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCardSequence,
    ::testing::Values(SequenceCase{"HeaderIsNotACode", "{5,1,2,3,}", 1, {1, 2, 3}},
                      SequenceCase{"FirstAttempt", kThreeAttempts, 1, {1, 2}},
                      SequenceCase{"MinusOneHeaderMeansRandom", kThreeAttempts, 2, {}},
                      SequenceCase{"ThirdAttemptFollowsTheFileAgain", kThreeAttempts, 3, {4, 5}},
                      SequenceCase{"MoreAttemptsThanSequences", kThreeAttempts, 4, {}},
                      SequenceCase{"AttemptZero", kThreeAttempts, 0, {}},
                      SequenceCase{"ValueWithoutCommaIsDropped", "{0,1,2}", 1, {1}},
                      SequenceCase{"ZerosSkipped", "{0,0,5,0,6,}", 1, {5, 6}},
                      SequenceCase{"BlanksAroundValues", "{ 0 ,\n 12 ,\t13 ,\r\n}", 1, {12, 13}},
                      SequenceCase{
                          "CommentsRunToTheLineEnd", "// {0,9,}\n{0, 1, // 2, 3,\n 4,} // {0,8,}", 1, {1, 4}},
                      SequenceCase{"CommentedSequenceDoesNotCount", "// {0,9,}\n{0,1,}", 2, {}},
                      SequenceCase{"ValueSplitByACommentKeepsItsFirstPart", "{0,1// note\n,}", 1, {1}},
                      SequenceCase{"NoCardCodesDropped", "{0,54,-3,7,abc,53,99999999999999,}", 1, {7, 53}},
                      SequenceCase{"UnclosedSequenceDoesNotCount", "{0,1,}{0,2,3,", 2, {}},
                      SequenceCase{"OpeningAgainRestarts", "{0,1,{0,2,}", 1, {2}},
                      SequenceCase{"TextOutsideSequencesIgnored", "level 7: 1, 2, 3,\n{0,4,}", 1, {4}},
                      SequenceCase{"StopsAtTheFirstZeroByte", "{0,1,}\0{0,2,}"s, 2, {}},
                      SequenceCase{"HeaderOnly", "{0,}", 1, {}}, SequenceCase{"EmptyFile", "", 1, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ParseCardSequence, ReadsNoFurtherThanTheTextBuffer) {
    const std::string sequence = "{0,9,}";
    // The blanks lie outside the braces, so they change nothing but the length, which comes to
    // exactly kLevelTextLimit with the sequence.
    const std::string padding(kLevelTextLimit - sequence.size(), ' ');
    // Ends exactly at the buffer's end: read. One byte later: cut off, and unclosed.
    EXPECT_EQ(parseCardSequence(scrambleLevelText(padding + sequence), 1), std::vector<int>{9});
    EXPECT_TRUE(parseCardSequence(scrambleLevelText(padding + " " + sequence), 1).empty());
}

TEST(ConvertStageData, ReadsTheLevelsFileThroughTheLoader) {
    ConvertStageData* reader = ConvertStageData::getInstance();
    ASSERT_EQ(reader, ConvertStageData::getInstance());
    std::vector<std::string> asked;
    reader->setFileLoader([&asked](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        if (name != "enput/level7.txt") return std::nullopt;
        return scrambleLevelText("{0,11,12,}{0,13,}");
    });
    // Attempt 2 selects the second group of the level 7 text, whose only code after the header is
    // 13.
    EXPECT_EQ(reader->readCardSeq(7, 2), std::vector<int>{13});
    EXPECT_TRUE(reader->readCardSeq(8, 1).empty());
    EXPECT_EQ(asked, (std::vector<std::string>{"enput/level7.txt", "enput/level8.txt"}));
    // The loader refers to the local list above, and the reader outlives this test, so the loader
    // must be dropped before the list goes. Without one, a read gives an empty sequence.
    reader->setFileLoader(nullptr);
    EXPECT_TRUE(reader->readCardSeq(7, 1).empty());
}

}  // namespace
}  // namespace level
