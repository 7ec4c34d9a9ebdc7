// The Android entry's copy of the packed content (app/android/content_unpack.h), read here from a
// folder of files through the same SDL_RWops that read the APK's assets on Android.

#include "app/android/content_unpack.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/launcher.h"
#include "engine/core/file_utils.h"
#include "tests/engine/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Makes the missing parent folders first, since a stream cannot create them, and replaces a file
// that is already there. Binary mode keeps the bytes as given.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Gives an empty string for a file that cannot be opened, so tests that care whether a file is
// there ask fs::exists instead.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Keeps the package and the unpacked copy as two folders, packed() and target(), under one
// temporary folder. GoogleTest builds a new fixture for each test, so no test sees another's
// files.
class ContentUnpackTest : public ::testing::Test {
  protected:
    // Packs `files` with a manifest whose checksums are `version`: a new version, a new manifest.
    void pack(const Files& files, const std::string& version) {
        // Files of an earlier pack must go, or a name dropped from `files` would still lie in the
        // package. Removing a folder that does not exist is no error.
        fs::remove_all(packed());
        std::string manifest;
        for (const auto& [name, text] : files) {
            writeFile(fs::path(packed()) / name, text);
            // A manifest line is the version, two spaces and the name, as in "v1  a.json". The
            // version stands where a checksum would, so changing it changes the manifest even when
            // the files stay the same.
            manifest += version + "  " + name + "\n";
        }
        writeFile(fs::path(packed()) / app::kContentManifest, manifest);
    }
    // What scripts/android-assets.sh packs of this build's content, under assets/res.
    std::string packTheGame() const {
        const std::string assets = dir_.file("assets");
        const std::string command = std::string("bash '") + SOLITAIRE_SOURCE_DIR +
                                    "/scripts/android-assets.sh' '" + SOLITAIRE_GENERATED_RES + "' '" + assets +
                                    "' >/dev/null";
        // An empty string tells the caller that the script failed; the tests assert on it before
        // unpacking.
        return std::system(command.c_str()) == 0 ? assets + "/res" : std::string{};
    }
    std::string packed() const { return dir_.file("packed"); }
    std::string target() const { return dir_.file("target"); }
    fs::path inTarget(const std::string& name) const { return fs::path(target()) / name; }

    engine::testing::TempDir dir_;
};

TEST_F(ContentUnpackTest, CopiesEveryListedFileAndTheManifest) {
    // The length 6 is needed because the text holds a zero byte: without it the string would end
    // after four bytes, and the test could not tell whether a copy stops at a zero.
    pack({{"levels/levels.json", "{}"}, {"card/face_1.png", std::string("\x89PNG\0\1", 6)}}, "v1");
    ASSERT_TRUE(app::unpackContent(packed(), target()));
    EXPECT_EQ(readFile(inTarget("levels/levels.json")), "{}");
    EXPECT_EQ(readFile(inTarget("card/face_1.png")), std::string("\x89PNG\0\1", 6));
    EXPECT_EQ(readFile(inTarget(app::kContentManifest)), readFile(fs::path(packed()) / app::kContentManifest));
}

TEST_F(ContentUnpackTest, CopiesAgainOnlyForANewManifest) {
    pack({{"a.json", "old"}, {"gone.json", "x"}}, "v1");
    ASSERT_TRUE(app::unpackContent(packed(), target()));
    // Marks the unpacked copy by hand. Had the second call copied again, the file would read
    // "old".
    writeFile(inTarget("a.json"), "changed since");
    ASSERT_TRUE(app::unpackContent(packed(), target()));
    EXPECT_EQ(readFile(inTarget("a.json")), "changed since") << "the same manifest copies nothing";

    // The new package has neither the old text of a.json nor gone.json, so one call shows both the
    // replacement and the removal.
    pack({{"a.json", "new"}}, "v2");
    ASSERT_TRUE(app::unpackContent(packed(), target()));
    EXPECT_EQ(readFile(inTarget("a.json")), "new");
    EXPECT_FALSE(fs::exists(inTarget("gone.json"))) << "an update leaves no file of the old version";
}

TEST_F(ContentUnpackTest, RefusesAManifestThatNamesNoFileOfTheContent) {
    // In turn: a path that climbs out, an absolute path, a dot component, a folder, an empty name,
    // a line without the two-space gap, and a backslash.
    const char* lines[] = {"v1  ../outside.json", "v1  /etc/passwd", "v1  ./a.json",
                           "v1  dir/",          "v1  ",            "no gap", "v1  a\\b.json"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // Clears the package of the previous round; the empty manifest it writes is replaced by
        // the line under test.
        pack({}, "v1");
        writeFile(fs::path(packed()) / app::kContentManifest, std::string(line) + "\n");
        EXPECT_FALSE(app::unpackContent(packed(), target()));
        // From the target folder, "../outside.json" would land right here, beside it.
        EXPECT_FALSE(fs::exists(fs::path(dir_.path()) / "outside.json"));
        EXPECT_FALSE(fs::exists(inTarget(app::kContentManifest)));
    }
}

TEST_F(ContentUnpackTest, AFileMissingFromThePackageIsCopiedAgainNextTime) {
    pack({{"a.json", "a"}, {"b.json", "b"}}, "v1");
    // The manifest still lists b.json, so the package is now incomplete.
    fs::remove(fs::path(packed()) / "b.json");
    EXPECT_FALSE(app::unpackContent(packed(), target()));
    EXPECT_FALSE(fs::exists(inTarget(app::kContentManifest))) << "no manifest, so the next start copies again";

    // The manifest has not changed since the failed call. The copy happens now because the target
    // was left without one to compare with.
    writeFile(fs::path(packed()) / "b.json", "b");
    ASSERT_TRUE(app::unpackContent(packed(), target()));
    EXPECT_EQ(readFile(inTarget("b.json")), "b");
}

TEST_F(ContentUnpackTest, NoPackageOrAnEmptyOneIsNoContent) {
    // Nothing has been packed yet, so there is no manifest to read; the second call below finds
    // one that lists nothing.
    EXPECT_FALSE(app::unpackContent(packed(), target()));
    pack({}, "v1");
    EXPECT_FALSE(app::unpackContent(packed(), target()));
}

// scripts/android-assets.sh packs what this reads: the committed content and the generated pictures,
// the latter winning where both have a name, as on the desktop's search paths.
TEST_F(ContentUnpackTest, TheGamesPackedContentUnpacksWhole) {
    const std::string packedGame = packTheGame();
    ASSERT_FALSE(packedGame.empty());
    ASSERT_TRUE(app::unpackContent(packedGame, target()));

    const std::string generated = SOLITAIRE_GENERATED_RES;
    const std::string committed = std::string(SOLITAIRE_SOURCE_DIR) + "/res";
    for (const char* name : {"levels/levels.json", "fireworks.png"}) {
        SCOPED_TRACE(name);
        // Picks the source by the same rule as the packing: the generated file if there is one,
        // otherwise the committed one.
        const fs::path source = fs::exists(fs::path(generated) / name) ? fs::path(generated) / name
                                                                      : fs::path(committed) / name;
        EXPECT_EQ(readFile(inTarget(name)), readFile(source));
    }
    EXPECT_FALSE(fs::exists(inTarget(".contentgen.stamp")));
    size_t files = 0;
    // Adds 1 for a regular file and 0 for a folder.
    for (const auto& entry : fs::recursive_directory_iterator(target())) files += entry.is_regular_file();
    std::istringstream manifest(readFile(inTarget(app::kContentManifest)));
    size_t listed = 0;
    for (std::string line; std::getline(manifest, line);) ++listed;
    // The manifest does not list itself, hence the one file more than its lines.
    EXPECT_EQ(files, listed + 1) << "every file listed, and the manifest";
}

// As the Android entry starts it: the content's copy is the game's one folder of content.
TEST_F(ContentUnpackTest, TheGameStartsOnTheUnpackedContentAlone) {
    const std::string packedGame = packTheGame();
    ASSERT_FALSE(packedGame.empty());
    ASSERT_TRUE(app::unpackContent(packedGame, target()));
    std::string error;
    const auto line = app::parseCommandLine({"--headless", "--profile", dir_.file("profile")}, &error);
    ASSERT_TRUE(line) << error;

    // The launch gets the unpacked folder as its content, and 0 is the exit code of success.
    EXPECT_EQ(app::launch(*line, target()), 0);
    auto* files = engine::FileUtils::getInstance();
    // With the target as the sole search path, no file can have been found in the source tree
    // instead.
    EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{target()});
    EXPECT_EQ(files->fullPathForFilename("levels/levels.json"), target() + "/levels/levels.json");
}

}  // namespace
