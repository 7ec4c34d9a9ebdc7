/*
 * Checks which names may be joined to a directory, and how FileUtils finds, reads and places
 * files. The name checks need no disk, while the FileUtilsTest cases work on real files in a fresh
 * temporary directory. They go through the shared FileUtils instance, so the fixture saves its
 * paths before changing them and restores them afterwards.
 */
#include "engine/core/file_utils.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

TEST(SafeFileNameTest, OutsideNamesStayInTheirDirectory) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Refused are the empty name, "." and "..", either kind of slash, and the control characters
    // 0x01 and 0x7f. Three dots are an ordinary name, and so is one with a space.
    const Case cases[] = {
        {"", false},     {".", false},         {"..", false},   {"a/b", false},         {"..\\x", false},
        {"\x01", false}, {"a\x7f", false},     {"/etc", false}, {"../settings", false}, {"ok.png", true},
        {"...", true},   {"icon 2.jpg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        EXPECT_EQ(FileUtils::isSafeFileName(c.name), c.safe);
        // Both calls must agree on every case: pathInside() gives no path exactly when the name is
        // judged unsafe.
        std::optional<std::string> inside = FileUtils::pathInside("/w/files", c.name);
        EXPECT_EQ(inside.has_value(), c.safe);
        if (inside) {
            EXPECT_EQ(*inside, "/w/files/" + c.name);
        }
    }
}

TEST(SafeFileNameTest, DirectoryGetsOneSeparator) {
    EXPECT_EQ(FileUtils::pathInside("/w/files/", "ok.png"), "/w/files/ok.png");
    EXPECT_EQ(FileUtils::pathInside("/w/files", "ok.png"), "/w/files/ok.png");
}

// Two content folders with files in both, and the shared FileUtils put back afterwards.
class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "solitaire-files-XXXXXX").string();
        // mkdtemp() creates the directory and overwrites the X characters in place, so it needs a
        // writable buffer and the final name is read back from pattern.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        first_ = root_ + "/first";
        second_ = root_ + "/second";
        write(first_ + "/both.txt", "from first");
        write(second_ + "/both.txt", "from second");
        // The explicit length of 3 keeps the zero byte and the b; without it the string would end
        // after the a.
        write(second_ + "/only_second.txt", std::string("a\0b", 3));
        saved_ = files().getSearchPaths();
        savedWritable_ = files().getWritablePath();
        files().setSearchPaths({first_, second_});
    }
    void TearDown() override {
        files().setSearchPaths(saved_);
        files().setWritablePath(savedWritable_);
        // The error_code overload reports a failed removal without throwing out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    static FileUtils& files() { return *FileUtils::getInstance(); }
    static void write(const std::string& path, const std::string& contents) {
        // An ofstream does not create missing directories, so the parents come first. The
        // temporary stream closes at the end of its statement, which flushes the contents before a
        // test reads them.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }

    std::string root_, first_, second_, savedWritable_;
    std::vector<std::string> saved_;
};

TEST_F(FileUtilsTest, FirstSearchPathHoldingTheFileWins) {
    EXPECT_EQ(files().fullPathForFilename("both.txt"), first_ + "/both.txt");
    EXPECT_EQ(files().fullPathForFilename("only_second.txt"), second_ + "/only_second.txt");
    EXPECT_EQ(files().fullPathForFilename("nowhere.txt"), "");
    EXPECT_FALSE(files().isFileExist("nowhere.txt"));

    // With true the path goes to the front; second_ is already listed, so it moves and the list
    // still has two entries.
    files().addSearchPath(second_, true);
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{second_, first_}));
    EXPECT_EQ(files().fullPathForFilename("both.txt"), second_ + "/both.txt");

    files().addSearchPath(second_);  // moves it to the back rather than listing it twice
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{first_, second_}));
}

TEST_F(FileUtilsTest, AbsolutePathsAreTakenAsTheyAre) {
    EXPECT_EQ(files().fullPathForFilename(second_ + "/both.txt"), second_ + "/both.txt");
    EXPECT_EQ(files().fullPathForFilename(root_ + "/missing.txt"), "");
    EXPECT_EQ(files().fullPathForFilename(first_), "") << "a directory is not a file";
}

TEST_F(FileUtilsTest, ReadsWholeFilesWithinTheLimit) {
    EXPECT_EQ(files().getStringFromFile("both.txt"), "from first");
    EXPECT_EQ(files().getStringFromFile("only_second.txt"), std::string("a\0b", 3));
    // "from first" is 10 bytes long, so a limit of 10 still reads it. A limit of 9 yields nullopt,
    // not a shortened string.
    EXPECT_EQ(files().getStringFromFile("both.txt", 10), "from first");
    EXPECT_EQ(files().getStringFromFile("both.txt", 9), std::nullopt);
    EXPECT_EQ(files().getStringFromFile("nowhere.txt"), std::nullopt);
    write(first_ + "/empty.txt", "");
    // An empty file is a success with an empty string, distinct from the nullopt of a missing one.
    EXPECT_EQ(files().getStringFromFile("empty.txt"), "");
}

TEST_F(FileUtilsTest, WritablePathIsCreatedOnDemandWithATrailingSeparator) {
    // Neither "profile" nor "files" exists yet, so both levels have to be created.
    const std::string dir = root_ + "/profile/files";
    files().setWritablePath(dir);
    EXPECT_EQ(files().getWritablePath(), dir + "/");
    EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
}  // namespace engine
