/*
 * Lays text out on a fixed grid, one cell per byte of the string, and finds each byte's cell by
 * its distance from the start character. Size and image are independent: a missing image leaves
 * texture_ null, setString still sets the size, and getGlyphRect returns nullopt.
 */
#include "engine/ui/text_atlas.h"

#include "engine/core/log.h"

namespace engine {

RefPtr<TextAtlas> TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                    int itemHeight, char startChar) {
    return makeRef<TextAtlas>(text, charMapFile, itemWidth, itemHeight, startChar);
}

bool TextAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     char startChar) {
    // getGlyphRect divides by these sizes, so zero must not get through.
    if (itemWidth <= 0 || itemHeight <= 0) return false;
    texture_ = TextureCache::getInstance()->addImage(charMapFile);
    if (!texture_) log("character map \"%s\" missing", charMapFile.c_str());
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startChar_ = startChar;
    setAnchorPoint({0.5f, 0.5f});
    // Needs the cell sizes stored above, as it multiplies by them.
    setString(text);
    return true;
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    setContentSize({static_cast<float>(text_.size() * itemWidth_), static_cast<float>(itemHeight_)});
}

std::optional<Rect> TextAtlas::getGlyphRect(char c) const {
    if (!texture_) return std::nullopt;
    int columns = texture_->getPixelsWide() / itemWidth_;
    int rows = texture_->getPixelsHigh() / itemHeight_;
    // With cells of 20 x 30, a 100 x 60 map has 5 columns and 2 rows; from '0', '7' has index 7
    // and its cell starts at (40, 30).
    int index = static_cast<unsigned char>(c) - static_cast<unsigned char>(startChar_);
    if (columns <= 0 || index < 0 || index >= columns * rows) return std::nullopt;
    return Rect(static_cast<float>(index % columns * itemWidth_),
                static_cast<float>(index / columns * itemHeight_), static_cast<float>(itemWidth_),
                static_cast<float>(itemHeight_));
}

}  // namespace engine
