#pragma once
// What the generator writes: pictures (each drawn on demand by its function) and small text files,
// collected per family of content so that main only has to write them all out.

#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/canvas.h"

namespace contentgen {

struct Picture {
    std::string name;  // path under the resource folder, as the game names it
    std::function<Canvas()> draw;
};

struct TextFile {
    std::string name;
    std::string text;
};

struct Content {
    std::vector<Picture> pictures;
    std::vector<TextFile> files;
};

void addCards(Content& content);           // faces, backs and marks of the card model
void addDigitFonts(Content& content);      // character-map digit strips
void addGamePictures(Content& content);    // the pictures the table, guides and rewards name
void addDialogPictures(Content& content);  // plain buttons and panels for the dialog scenes
void addSpriteSheets(Content& content);    // the background's fish and jellyfish
void addSkeletons(Content& content);       // every skeletal animation the game names
void addRewardPictures(Content& content);  // the life icon and the booster packs of the reward pop-ups
void addResultPictures(Content& content);  // the level's result dialog
void addMapPictures(Content& content);     // the level map's buttons, locks, stars and plates
void addStorePictures(Content& content);   // the item cards of the store's pages

}  // namespace contentgen
