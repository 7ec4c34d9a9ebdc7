/*
 * Keeps the broken lines and the content size in step with the string, font, outline and area.
 * Setters that affect the size store their value and end in relayout, which fetches the font,
 * breaks the text and then measures the lines. Choosing the font file is a separate, earlier step,
 * repeated only when the font name is set or the script of the string changes; relayout relies on
 * the file name it left behind.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/font_cache.h"
#include "engine/ui/text_runs.h"

namespace engine {

namespace {

// Continuation bytes have the top bits 10: in C3 A9, one accented letter, only A9 matches, so
// countChars gives 1.
bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// UTF-8: the end of the character that starts at `at` (a stray byte counts as one character).
size_t nextCharEnd(const std::string& s, size_t at) {
    ++at;
    while (at < s.size() && isContinuationByte(s[at])) ++at;
    return at;
}

size_t countChars(const std::string& s) {
    return static_cast<size_t>(std::ranges::count_if(s, [](char c) { return !isContinuationByte(c); }));
}

// Returns a byte count that ends on a character boundary. The first character is taken unmeasured,
// so the result is above zero for a non-empty line even if nothing fits.
template <class Measure>
size_t longestFittingPrefix(const std::string& line, float maxWidth, const Measure& width) {
    size_t fitting = nextCharEnd(line, 0);
    while (fitting < line.size()) {
        size_t next = nextCharEnd(line, fitting);
        if (width(line.substr(0, next)) > maxWidth) break;
        fitting = next;
    }
    return fitting;
}

// Greedy wrapping at spaces; a word wider than the line is cut between characters, but every line
// keeps at least one character so that a very narrow area still makes progress.
template <class Measure>
void wrapParagraph(const std::string& paragraph, float maxWidth, const Measure& width,
                   std::vector<std::string>& out) {
    std::string line;
    // The bound is <= so that an empty paragraph still runs once and yields one empty line.
    for (size_t start = 0; start <= paragraph.size();) {
        size_t end = std::min(paragraph.find(' ', start), paragraph.size());
        std::string word = paragraph.substr(start, end - start);
        std::string candidate = line.empty() ? word : line + ' ' + word;
        if (line.empty() || width(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            out.push_back(std::move(line));
            line = std::move(word);
        }
        // Also applies to a word just moved to a new line. If five characters fit, "ab cdefghi"
        // gives "ab", then "cdefg", and "hi" stays open for the next word to join. The count check
        // ends the loop when a single character is too wide.
        while (countChars(line) > 1 && width(line) > maxWidth) {
            size_t cut = longestFittingPrefix(line, maxWidth, width);
            out.push_back(line.substr(0, cut));
            line.erase(0, cut);
        }
        start = end + 1;
    }
    out.push_back(std::move(line));
}

}  // namespace

RefPtr<Text> Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    return makeRef<Text>(text, fontName, fontSize);
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontSize_ = fontSize;
    // Text and size are set directly above, so this one call picks the script and font and does
    // the first layout.
    setFontName(fontName);
    return true;
}

void Text::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    // Finding a font looks at the disk, and a counting score changes its string every frame.
    if (const Script script = scriptOf(text_); script != script_) {
        script_ = script;
        resolveFont();
    }
    relayout();
}

void Text::setFontName(const std::string& fontName) {
    fontName_ = fontName;
    // Must come before resolveFont, which reads script_; setString later compares against this
    // value to decide whether the font needs another look.
    script_ = scriptOf(text_);
    resolveFont();
    relayout();
}

void Text::resolveFont() {
    resolvedFontFile_ = FontCache::getInstance()->resolveFontFile(fontName_, script_);
}

void Text::setFontSize(float size) {
    fontSize_ = size;
    relayout();
}

void Text::enableOutline(Color4B color, int size) {
    outlineColor_ = color;
    outlineSize_ = std::max(size, 0);
    relayout();
}

void Text::setTextAreaSize(Size area) {
    area_ = area;
    relayout();
}

float Text::lineWidth(const std::string& line) const {
    if (font_) {
        return static_cast<float>(engine::lineWidth(font_, static_cast<int>(std::lround(fontSize_)), line));
    }
    return 0.6f * fontSize_ * static_cast<float>(countChars(line));
}

void Text::breakIntoLines(float wrapWidth) {
    lines_.clear();
    auto width = [this](const std::string& line) { return lineWidth(line); };
    // As in wrapParagraph, <= keeps empty lines: "a\n" gives "a" and "", and an empty string gives
    // one line, so it still has a height.
    for (size_t start = 0; start <= text_.size();) {
        size_t end = std::min(text_.find('\n', start), text_.size());
        std::string paragraph = text_.substr(start, end - start);
        if (area_.width > 0) {
            wrapParagraph(paragraph, wrapWidth, width, lines_);
        } else {
            lines_.push_back(std::move(paragraph));
        }
        start = end + 1;
    }
}

void Text::relayout() {
    // Comes first because line breaking and measuring both go through lineWidth, which reads font_
    // and falls back to the estimate when it is null.
    font_ = FontCache::getInstance()->getFont(resolvedFontFile_, static_cast<int>(std::lround(fontSize_)));
    fontFile_ = font_ ? resolvedFontFile_ : std::string{};
    lineHeight_ = font_ ? static_cast<float>(TTF_FontLineSkip(font_)) : 1.2f * fontSize_;

    const float outline = 2.0f * static_cast<float>(outlineSize_);
    // The outline takes room on both sides: an area 200 wide with an outline of 3 wraps at 194 but
    // stays 200 wide. Without an area, two lines of height 24 with that outline make a box 54
    // high.
    breakIntoLines(area_.width - outline);
    float widest = 0;
    for (const auto& line : lines_) widest = std::max(widest, lineWidth(line));
    setContentSize(
        {area_.width > 0 ? area_.width : widest + outline,
         area_.height > 0 ? area_.height : static_cast<float>(lines_.size()) * lineHeight_ + outline});
}

}  // namespace engine
