#pragma once
// A text in a system or TrueType font (see FontCache, which also picks the font for the script of
// the string), read in its own direction (see text_runs.h), with a colour, an optional outline and an
// alignment inside its box. Its content size is measured from the string with the font's real
// metrics; only when no font can be opened at all is it estimated (0.6 x size per character, 1.2 x
// size per line), so that layout still works. The outline widens the text by its size on every side.
//
// With a text area width the string wraps at spaces (a word too long for a line is broken between
// characters); the content size is then the area, its height growing with the lines when the area
// gives none.

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/core/draw_visitor.h"
#include "engine/core/node.h"
#include "engine/ui/font_cache.h"

namespace engine {

class Text : public Node {
  public:
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Center, Bottom };

    static RefPtr<Text> create(const std::string& text = "", const std::string& fontName = "",
                               float fontSize = 20);
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // The TrueType file the text is drawn with; empty when its size is an estimate.
    const std::string& getFontFile() const { return fontFile_; }

    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    // An outline of `size` points around every glyph; a size of 0 removes it.
    void enableOutline(Color4B color, int size);
    Color4B getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineSize_; }

    void setTextHorizontalAlignment(HAlign align) { hAlign_ = align; }
    HAlign getTextHorizontalAlignment() const { return hAlign_; }
    void setTextVerticalAlignment(VAlign align) { vAlign_ = align; }
    VAlign getTextVerticalAlignment() const { return vAlign_; }
    // A width of 0 turns wrapping off.
    void setTextAreaSize(Size area);
    Size getTextAreaSize() const { return area_; }

    // The string as drawn, one entry per line, and the distance between line tops (outline aside).
    const std::vector<std::string>& getLines() const { return lines_; }
    float getLineHeight() const { return lineHeight_; }

    void acceptDraw(DrawVisitor& visitor) override { visitor.draw(*this); }

  private:
    // Made only from its content: the base's bare init() is kept out of reach, not hidden by mistake.
    using Node::init;

    // The font file for the font name and the script of the string.
    void resolveFont();
    // Lays the string out again after anything that changes its size.
    void relayout();
    float lineWidth(const std::string& line) const;
    // Lines at the newlines and, with a text area, wrapped to `wrapWidth`.
    void breakIntoLines(float wrapWidth);

    std::string text_;
    std::string fontName_;
    std::string resolvedFontFile_;
    Script script_ = Script::kLatin;
    std::string fontFile_;
    TTF_Font* font_ = nullptr;  // owned by the font cache
    float fontSize_ = 20;
    Color4B textColor_{255, 255, 255, 255};
    Color4B outlineColor_{0, 0, 0, 255};
    int outlineSize_ = 0;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    Size area_;
    std::vector<std::string> lines_;
    float lineHeight_ = 0;
};

}  // namespace engine
