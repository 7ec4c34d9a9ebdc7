#include "engine/ui/text_runs.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/ui/font_cache.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

// Lead bytes of UTF-8 for U+0580..U+07FF (Hebrew, Arabic and their neighbours) and U+FB00..U+FEFF
// (their presentation forms, behind EF AC..EF BB): a line with none of them has no right-to-left letter.
bool mayHoldRightToLeft(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0xD6 && byte <= 0xDF) return true;
        if (byte == 0xEF && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) >= 0xAC &&
            static_cast<unsigned char>(line[i + 1]) <= 0xBB)
            return true;
    }
    return false;
}

std::string toUtf8(const FriBidiChar* chars, FriBidiStrIndex count) {
    std::string out(static_cast<size_t>(count) * 4 + 1, '\0');
    out.resize(
        static_cast<size_t>(fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars, count, out.data())));
    return out;
}

struct LevelRun {
    FriBidiStrIndex start;
    FriBidiStrIndex length;
    FriBidiLevel level;
};

// Rule L2 on whole runs: from the highest level down to the lowest odd one, every stretch of runs
// at that level or above turns round. Inside a run the shaper keeps the order its direction asks.
void reorderRuns(std::vector<LevelRun>& runs) {
    if (runs.empty()) return;
    auto byLevel = [](const LevelRun& a, const LevelRun& b) { return a.level < b.level; };
    FriBidiLevel highest = std::ranges::max_element(runs, byLevel)->level;
    FriBidiLevel lowestOdd = highest;
    for (const LevelRun& run : runs) {
        if (run.level % 2 == 1) lowestOdd = std::min(lowestOdd, run.level);
    }
    for (FriBidiLevel level = highest; level >= lowestOdd && level > 0; --level) {
        for (auto it = runs.begin(); it != runs.end();) {
            if (it->level < level) {
                ++it;
                continue;
            }
            auto end = std::find_if(it, runs.end(), [level](const LevelRun& r) { return r.level < level; });
            std::reverse(it, end);
            it = end;
        }
    }
}

}  // namespace

std::vector<TextRun> visualRuns(const std::string& line) {
    if (!mayHoldRightToLeft(line)) return {{line, false}};
    std::vector<FriBidiChar> chars(line.size() + 1);
    const FriBidiStrIndex count = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, line.c_str(), static_cast<FriBidiStrIndex>(line.size()), chars.data());
    std::vector<FriBidiCharType> types(static_cast<size_t>(count));
    std::vector<FriBidiBracketType> brackets(static_cast<size_t>(count));
    std::vector<FriBidiLevel> levels(static_cast<size_t>(count));
    fribidi_get_bidi_types(chars.data(), count, types.data());
    fribidi_get_bracket_types(chars.data(), count, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;  // from the line's first strong letter
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), count, &direction,
                                            levels.data()) == 0)
        return {{line, false}};

    std::vector<LevelRun> runs;
    for (FriBidiStrIndex i = 0; i < count; ++i) {
        if (runs.empty() || runs.back().level != levels[static_cast<size_t>(i)]) {
            runs.push_back({i, 0, levels[static_cast<size_t>(i)]});
        }
        ++runs.back().length;
    }
    reorderRuns(runs);
    std::vector<TextRun> visual;
    for (const LevelRun& run : runs) {
        visual.push_back({toUtf8(chars.data() + run.start, run.length), run.level % 2 == 1});
    }
    return visual;
}

std::vector<DrawnRun> drawnRuns(TTF_Font* font, int pointSize, const std::string& line) {
    TTF_Font* fallback = nullptr;
    std::vector<DrawnRun> drawn;
    for (TextRun& run : visualRuns(line)) {
        // Pieces in reading order; a right-to-left run shows its last piece leftmost.
        std::vector<DrawnRun> pieces;
        for (size_t at = 0; at < run.text.size();) {
            const size_t start = at;
            const char32_t code = decodeUtf8(run.text, at);
            TTF_Font* drawing = font;
            if (!TTF_GlyphIsProvided32(font, code)) {
                if (!fallback) fallback = FontCache::getInstance()->getFallbackFont(pointSize);
                if (fallback) drawing = fallback;
            }
            if (pieces.empty() || pieces.back().font != drawing)
                pieces.push_back({{"", run.rightToLeft}, drawing});
            pieces.back().run.text.append(run.text, start, at - start);
        }
        if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
        for (DrawnRun& piece : pieces) drawn.push_back(std::move(piece));
    }
    return drawn;
}

int lineWidth(TTF_Font* font, int pointSize, const std::string& line) {
    return FontCache::getInstance()->lineWidth(font, line, [&] {
        int total = 0;
        for (const DrawnRun& piece : drawnRuns(font, pointSize, line)) {
            RunShaping shaping(piece.font, piece.run);
            int w = 0, h = 0;
            if (TTF_SizeUTF8(piece.font, piece.run.text.c_str(), &w, &h) == 0) total += w;
        }
        return total;
    });
}

namespace {

// ISO 15924, as the shaper names scripts; null for Latin (with digits and punctuation), which the
// shaper's own guess lays out as it always has.
const char* scriptTag(const std::string& text) {
    switch (scriptOf(text)) {
        case Script::kCyrillic:
            return "Cyrl";
        case Script::kArabic:
            return "Arab";
        case Script::kDevanagari:
            return "Deva";
        case Script::kHan:
            return "Hani";
        case Script::kKana:
            return "Kana";
        case Script::kHangul:
            return "Hang";
        case Script::kLatin:
            break;
    }
    return nullptr;
}

}  // namespace

RunShaping::RunShaping(TTF_Font* font, const TextRun& run) : font_(font) {
    const char* script = scriptTag(run.text);
    if (!run.rightToLeft && !script) {
        font_ = nullptr;  // nothing to tell, nothing to take back
        return;
    }
    TTF_SetFontDirection(font_, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    if (script) TTF_SetFontScriptName(font_, script);
}

RunShaping::~RunShaping() {
    if (!font_) return;
    TTF_SetFontDirection(font_, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font_, "Zzzz");  // unknown: the shaper's own guess, as a fresh font has
}

}  // namespace engine
