#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level/level_file.h"

namespace level {
namespace {

// A loader that always has a sequence for level 3, so that the test sees when the file is read.
class SequenceOverride : public ::testing::Test {
  protected:
    void SetUp() override {
        reader_->setFileLoader([](const std::string& name) -> std::optional<std::string> {
            if (name != "enput/level3.txt") return std::nullopt;
            return scrambleLevelText("{0,5,6,}{0,7,}");
        });
    }
    void TearDown() override { reader_->setFileLoader(nullptr); }

    ConvertStageData* reader_ = ConvertStageData::getInstance();
};

TEST_F(SequenceOverride, IsUsedByTheNextReadOfItsLevelOnly) {
    reader_->overrideNextSequence(3, {1, 2, 53});
    EXPECT_TRUE(reader_->readCardSeq(4, 1).empty());  // another level leaves it waiting
    EXPECT_EQ(reader_->readCardSeq(3, 2), (std::vector<int>{1, 2, 53}));
    EXPECT_EQ(reader_->readCardSeq(3, 2), std::vector<int>{7});  // used up: the file again
}

TEST_F(SequenceOverride, ALaterOverrideOfTheSameLevelReplacesTheFirst) {
    reader_->overrideNextSequence(3, {1});
    reader_->overrideNextSequence(3, {2});
    EXPECT_EQ(reader_->readCardSeq(3, 1), std::vector<int>{2});
    EXPECT_EQ(reader_->readCardSeq(3, 1), (std::vector<int>{5, 6}));
}

}  // namespace
}  // namespace level
