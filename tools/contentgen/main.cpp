// contentgen OUTPUT_DIR: draws every picture the game names and nobody supplies (card faces, backs and
// marks, digit fonts, frames, buttons, panels, sprite sheets, skeletons) into OUTPUT_DIR. The build runs it.

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/contentgen/content.h"

namespace {

bool writeText(const std::string& path, const std::string& text) {
    std::error_code ignored;  // a folder that cannot be made shows as the file that cannot be written
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) std::fprintf(stderr, "contentgen: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contentgen OUTPUT_DIR\n");
        return 2;
    }
    if (!contentgen::Canvas::fontAvailable()) return 1;
    const std::string outputDir = std::string(argv[1]) + "/";
    contentgen::Content content;
    contentgen::addCards(content);
    contentgen::addDigitFonts(content);
    contentgen::addGamePictures(content);
    contentgen::addDialogPictures(content);
    contentgen::addSpriteSheets(content);
    contentgen::addSkeletons(content);
    contentgen::addRewardPictures(content);
    contentgen::addResultPictures(content);
    contentgen::addMapPictures(content);
    contentgen::addChestPictures(content);
    contentgen::addBoosterPictures(content);
    contentgen::addMetaPictures(content);
    contentgen::addDailyPiggyPictures(content);
    contentgen::addOfferPictures(content);
    contentgen::addStorePictures(content);

    bool ok = true;
    for (const auto& picture : content.pictures) ok = picture.draw().save(outputDir + picture.name) && ok;
    for (const auto& file : content.files) ok = writeText(outputDir + file.name, file.text) && ok;
    IMG_Quit();
    return ok ? 0 : 1;
}
