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
void addChestPictures(Content& content);   // the star chest: its map button and its dialog

// The pre-level boosters' buttons on the target panel, their marks and stock badge.
void addBoosterPictures(Content& content);
void addMetaPictures(Content& content);    // achievements, settings, languages and the rating prompt
void addDailyPiggyPictures(Content& content);  // the daily bonus's day cards and the piggy bank
void addOfferPictures(Content& content);   // the offers and video gifts: icons, light, countdown digits
void addStorePictures(Content& content);   // the item cards of the store's pages

}  // namespace contentgen
