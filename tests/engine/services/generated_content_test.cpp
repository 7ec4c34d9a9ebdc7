// The build draws the card pictures, digit fonts and sprite sheets; these tests hold the generated
// files to what the game code relies on: every picture the card model names exists at card size, the
// digit strips have the cell sizes the game's character maps use, and sheet frames lie on their
// texture.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "engine/ui/texture.h"

namespace engine {
namespace {

// The slash is joined on by literal concatenation, so the macro must expand to a string literal;
// file names are then appended directly.
const std::string kGenerated = SOLITAIRE_GENERATED_RES "/";

// A file that can't be opened gives an empty string, not an error, so it shows up later as a
// picture without a size or as JSON that does not parse.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size of a generated PNG; 0 x 0 when it is missing.
PictureSize pictureSize(const std::string& name) {
    PictureSize size;
    readImageSize(readFile(kGenerated + name), &size.width, &size.height);
    return size;
}

TEST(CardModel, NamesEveryMeshOnceWithAGeneratedCardSizedPicture) {
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, which the
    // next check stops on before anything is indexed.
    nlohmann::json model =
        nlohmann::json::parse(readFile(SOLITAIRE_SOURCE_DIR "/res/card/card1.c3b"), nullptr, false);
    ASSERT_FALSE(model.is_discarded());
    // The model's size is half that of the pictures measured below: 90 x 128 against 180 x 256,
    // two pixels to a unit each way.
    EXPECT_EQ(model["size"], nlohmann::json({90, 128}));

    std::set<std::string> meshNames;
    std::set<std::string> pictures{model["front"].get<std::string>(), model["back"].get<std::string>()};
    for (const auto& mesh : model["meshes"]) {
        meshNames.insert(mesh["name"].get<std::string>());
        pictures.insert(mesh["image"].get<std::string>());
        EXPECT_TRUE(mesh["face"] == "front" || mesh["face"] == "back") << mesh.dump();
    }
    // The set drops repeats, so 67 distinct names with a1 to a67 all among them leaves no room for
    // any other name.
    EXPECT_EQ(meshNames.size(), 67u);
    for (int i = 1; i <= 67; ++i) EXPECT_TRUE(meshNames.count("a" + std::to_string(i))) << "a" << i;
    // These backs are checked whether or not the model names them; one it does name is still
    // measured once, as the pictures are a set.
    for (int back = 1; back <= 3; ++back) pictures.insert("card/back_" + std::to_string(back) + ".png");

    for (const std::string& picture : pictures) {
        PictureSize size = pictureSize(picture);
        EXPECT_EQ(size.width, 180) << picture;
        EXPECT_EQ(size.height, 256) << picture;
    }
}

// A strip of equal cells in one row, in character order from firstGlyph up to '9'.
struct DigitFont {
    const char* name;
    int cellWidth;
    int cellHeight;
    char firstGlyph;
};

// GoogleTest finds this by argument-dependent lookup and shows the file name for a failing case
// instead of the struct's raw bytes.
void PrintTo(const DigitFont& c, std::ostream* out) {
    *out << c.name;
}

class DigitFontStrip : public ::testing::TestWithParam<DigitFont> {};

TEST_P(DigitFontStrip, HoldsOneCellPerGlyphFromTheFirstThroughNine) {
    const DigitFont& font = GetParam();
    PictureSize size = pictureSize(font.name);
    // Starting at '0' gives 10 cells; starting at '/', the character just before '0', gives 11.
    // With 40-pixel cells that is a width of 400 or 440.
    EXPECT_EQ(size.width, font.cellWidth * ('9' - font.firstGlyph + 1));
    EXPECT_EQ(size.height, font.cellHeight);
}

INSTANTIATE_TEST_SUITE_P(
    GameFonts, DigitFontStrip,
    ::testing::Values(DigitFont{"layer_for_program/red_number_normal.png", 40, 52, '0'},
                      DigitFont{"layer_for_program/black_number_normal.png", 40, 52, '0'},
                      DigitFont{"layer_for_program/red_number_tail.png", 47, 56, '0'},
                      DigitFont{"layer_for_program/black_number_tail.png", 47, 56, '0'},
                      DigitFont{"layer_for_program/black_red_tail.png", 41, 53, '0'},
                      DigitFont{"layer_for_program/red_number_pefect.png", 40, 52, '/'},
                      DigitFont{"layer_for_program/black_number_perfect.png", 40, 52, '/'},
                      DigitFont{"layer_for_program/extra_score_number.png", 30, 39, '/'},
                      DigitFont{"layer_for_program/gold_coin_number.png", 36, 46, '/'}));

// A sheet's description file and the frames expected in it, named by the prefix and a number from
// 1: "fishes" with 3 frames means fishes1.png to fishes3.png.
struct SpriteSheet {
    const char* description;
    const char* framePrefix;
    int frames;
};

void PrintTo(const SpriteSheet& c, std::ostream* out) {
    *out << c.description;
}

class SpriteSheetFrames : public ::testing::TestWithParam<SpriteSheet> {};

TEST_P(SpriteSheetFrames, AreAllNamedAndLieOnTheTexture) {
    const SpriteSheet& sheet = GetParam();
    nlohmann::json description =
        nlohmann::json::parse(readFile(kGenerated + sheet.description), nullptr, false);
    // The discarded value of a missing or malformed file is not an object either, so this check
    // covers both before the lookups by key.
    ASSERT_TRUE(description.is_object()) << sheet.description;
    PictureSize texture = pictureSize(description["texture"].get<std::string>());
    // With the exact count held here and each expected name looked up below, a stray or misnamed
    // frame cannot go unnoticed.
    ASSERT_EQ(description["frames"].size(), static_cast<size_t>(sheet.frames));
    for (int i = 1; i <= sheet.frames; ++i) {
        std::string frameName = sheet.framePrefix + std::to_string(i) + ".png";
        // Looking up an unknown name adds a null entry instead of failing. Null has size 0, so the
        // next check stops there and prints the name.
        const auto& frame = description["frames"][frameName];
        ASSERT_EQ(frame.size(), 4u) << frameName;
        // A frame is x, y, width and height. Its right and bottom edges may touch the texture's
        // but not pass them.
        EXPECT_LE(frame[0].get<int>() + frame[2].get<int>(), texture.width) << frameName;
        EXPECT_LE(frame[1].get<int>() + frame[3].get<int>(), texture.height) << frameName;
    }
}

INSTANTIATE_TEST_SUITE_P(Background, SpriteSheetFrames,
                         ::testing::Values(SpriteSheet{"fishes.plist", "fishes", 3},
                                           SpriteSheet{"jellyfish.plist", "Jellyfish", 8}));

}  // namespace
}  // namespace engine
