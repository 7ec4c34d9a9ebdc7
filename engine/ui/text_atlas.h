#pragma once
// A text drawn from a character map: one image holding equal cells, row by row, for consecutive
// characters from `startChar` on (digit fonts: "0123456789/"). Its content size is the number of
// characters times the cell width by the cell height, whether or not the image exists, so that
// layouts hold when an image is missing (it is then told once in the log and nothing is drawn).

#include <optional>
#include <string>

#include "engine/core/draw_visitor.h"
#include "engine/core/node.h"
#include "engine/ui/texture.h"

namespace engine {

class TextAtlas : public Node {
  public:
    // Null for cells of no size.
    static RefPtr<TextAtlas> create(const std::string& text, const std::string& charMapFile, int itemWidth,
                                    int itemHeight, char startChar);
    bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
              char startChar);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    Texture* getTexture() const { return texture_.get(); }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    char getStartChar() const { return startChar_; }
    // The cell of a character in the map image, in pixels; nullopt when the map has no such cell
    // (the character is then left blank).
    std::optional<Rect> getGlyphRect(char c) const;

    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Node::init;

    std::string text_;
    RefPtr<Texture> texture_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    char startChar_ = '0';
};

}  // namespace engine
