#include "engine/ui/font_cache.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/file_utils.h"
#include "engine/core/log.h"
#include "engine/ui/utf8.h"

namespace engine {

namespace {

// Works on its own lowercased copy, so "Title-BOLD" matches. Taking unsigned char matters: tolower
// is undefined for the negative values a plain char may hold.
bool asksForBold(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("bold") != std::string::npos;
}

// A font file and the face of it to open: "file.ttc#2" is face 2, a plain file face 0.
std::pair<std::string, long> splitFace(const std::string& fontFile) {
    const size_t hash = fontFile.rfind('#');
    long face = 0;
    if (hash == std::string::npos) return {fontFile, 0};
    const char* digits = fontFile.data() + hash + 1;
    const char* end = fontFile.data() + fontFile.size();
    auto [stop, ec] = std::from_chars(digits, end, face);
    // Unless the whole tail after the last '#' parses as a number, the '#' belongs to the file
    // name: "a#b.ttf" stays whole with face 0, and so does a name that ends in '#'.
    if (ec != std::errc() || stop != end || digits == end) return {fontFile, 0};
    return {fontFile.substr(0, hash), face};
}

struct ScriptRange {
    char32_t first;
    char32_t last;
    Script script;
};

constexpr ScriptRange kScriptRanges[] = {
    {0x0400, 0x052F, Script::kCyrillic},   {0x0600, 0x06FF, Script::kArabic},
    {0x0750, 0x077F, Script::kArabic},     {0x08A0, 0x08FF, Script::kArabic},
    {0x0900, 0x097F, Script::kDevanagari}, {0x1100, 0x11FF, Script::kHangul},
    {0x2E80, 0x2FDF, Script::kHan},        {0x3000, 0x303F, Script::kHan},  // CJK punctuation
    {0x3040, 0x30FF, Script::kKana},       {0x3130, 0x318F, Script::kHangul},
    {0x31F0, 0x31FF, Script::kKana},       {0x3400, 0x4DBF, Script::kHan},
    {0x4E00, 0x9FFF, Script::kHan},        {0xA8E0, 0xA8FF, Script::kDevanagari},
    {0xAC00, 0xD7AF, Script::kHangul},     {0xF900, 0xFAFF, Script::kHan},
    {0xFB50, 0xFDFF, Script::kArabic},     {0xFE70, 0xFEFF, Script::kArabic},
    {0xFF00, 0xFF65, Script::kHan},  // full-width punctuation
    {0xFF66, 0xFF9F, Script::kKana},
};

// A character in no range counts as Latin: U+00E9 gives kLatin, while U+0416 lies in the first
// range and gives kCyrillic.
Script scriptOfChar(char32_t code) {
    for (const ScriptRange& range : kScriptRanges) {
        if (code >= range.first && code <= range.last) return range.script;
    }
    return Script::kLatin;
}

}  // namespace

// The first character of a non-Latin script decides, except that Han text with kana anywhere in it
// counts as kana. U+65E5 followed by U+306E gives kKana, which is why the loop can't stop at the
// first match.
Script scriptOf(std::string_view text) {
    Script first = Script::kLatin;
    bool kana = false;
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {  // ASCII belongs to every script
            ++at;
            continue;
        }
        // The loop relies on decodeUtf8 to move the position on, as it takes no step of its own
        // for non-ASCII text.
        const Script script = scriptOfChar(decodeUtf8(text, at));
        if (first == Script::kLatin) first = script;
        kana = kana || script == Script::kKana;
    }
    return kana && first == Script::kHan ? Script::kKana : first;
}

FontCache* FontCache::getInstance() {
    static FontCache instance;
    return &instance;
}

FontCache::FontCache() {
    useDesktopFonts();
    ready_ = TTF_Init() == 0;
    if (!ready_) log("fonts: %s", TTF_GetError());
}

// Debian's DejaVu and Noto families (fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk); the CJK
// collection's faces are JP, KR, SC, TC in that order, and the game's Chinese is the traditional one.
void FontCache::useDesktopFonts() {
    setFallbackFonts("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                     "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    const std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    setScriptFont(Script::kCyrillic, noto + "NotoSans-Bold.ttf");
    setScriptFont(Script::kArabic, noto + "NotoSansArabic-Bold.ttf");
    setScriptFont(Script::kDevanagari, noto + "NotoSansDevanagari-Bold.ttf");
    setScriptFont(Script::kKana, cjk + "#0");
    setScriptFont(Script::kHangul, cjk + "#1");
    setScriptFont(Script::kHan, cjk + "#3");
}

FontCache::~FontCache() {
    // The map also holds nulls for fonts that failed to open. The others must be closed before
    // TTF_Quit shuts the library down.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ready_) TTF_Quit();
}

void FontCache::setFallbackFonts(std::string regular, std::string bold) {
    resolved_.clear();
    regularFallback_ = std::move(regular);
    boldFallback_ = std::move(bold);
}

void FontCache::setScriptFont(Script script, std::string fontFile) {
    resolved_.clear();
    scriptFonts_[static_cast<size_t>(script)] = std::move(fontFile);
}

void FontCache::setStandIn(const std::string& fontName, std::string fontFile) {
    resolved_.clear();
    standIns_[fontName] = std::move(fontFile);
}

std::string FontCache::firstExisting(std::initializer_list<const std::string*> candidates) const {
    FileUtils* files = FileUtils::getInstance();
    for (const std::string* candidate : candidates) {
        if (candidate->empty()) continue;
        const auto [file, face] = splitFace(*candidate);
        if (std::string path = files->fullPathForFilename(file); !path.empty()) {
            // The file is looked up without its face, which is then put back on the path:
            // "x.ttc#3" found in /fonts gives "/fonts/x.ttc#3", and getFont splits it again.
            return file == *candidate ? path : path + candidate->substr(file.size());
        }
        // The insert succeeds only for a candidate not yet in the set, so repeated lookups don't
        // repeat the message.
        if (reportedMissing_.insert(*candidate).second) {
            log("fonts: %s is missing, drawing with the next stand-in", candidate->c_str());
        }
    }
    return {};
}

std::string FontCache::resolveFontFile(const std::string& fontName, Script script) const {
    const unsigned paths = FileUtils::getInstance()->searchPathsVersion();
    // New search paths can turn a missing file into a found one, so old answers are dropped before
    // the map is read.
    if (paths != resolvedForPaths_) {
        resolved_.clear();
        resolvedForPaths_ = paths;
    }
    auto key = std::make_pair(fontName, script);
    if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;
    std::string file = findFontFile(fontName, script);
    // An empty result is kept too, so a name without any font is not searched for again until the
    // map is cleared.
    resolved_.emplace(std::move(key), file);
    return file;
}

std::string FontCache::findFontFile(const std::string& fontName, Script script) const {
    if (std::string path = FileUtils::getInstance()->fullPathForFilename(fontName); !path.empty())
        return path;
    static const std::string kNone;
    const std::string& scriptFont = scriptFonts_[static_cast<size_t>(script)];
    auto standIn = standIns_.find(fontName);
    const std::string& named = standIn != standIns_.end() ? standIn->second : kNone;
    const bool bold = asksForBold(fontName);
    const std::string& preferred = bold ? boldFallback_ : regularFallback_;
    const std::string& other = bold ? regularFallback_ : boldFallback_;
    return firstExisting({&scriptFont, &named, &preferred, &other});
}

TTF_Font* FontCache::getFallbackFont(int pointSize) {
    return getFont(firstExisting({&regularFallback_, &boldFallback_}), pointSize);
}

TTF_Font* FontCache::getFont(const std::string& fontFile, int pointSize) {
    if (!ready_ || fontFile.empty() || pointSize < 1) return nullptr;
    auto key = std::make_pair(fontFile, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const auto [file, face] = splitFace(fontFile);
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pointSize, face);
    if (!font) log("font \"%s\" at %d: %s", fontFile.c_str(), pointSize, TTF_GetError());
    // A failed open is stored as null, so the same file and size is neither tried nor logged
    // again.
    fonts_.emplace(std::move(key), font);
    return font;
}

// Calls measure only when the width is not remembered, so its result must depend on nothing but
// the font and the line. The font pointer can be part of the key because opened fonts are closed
// only in the destructor.
int FontCache::lineWidth(TTF_Font* font, const std::string& line, const std::function<int()>& measure) {
    // Enough for every text of a few screens in a few languages; past it the memory is let go.
    constexpr size_t kRememberedWidths = 8192;
    auto key = std::make_pair(font, line);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    // At the limit the whole map is emptied before the new width goes in, and widths still in use
    // are measured again when next asked for.
    if (widths_.size() >= kRememberedWidths) widths_.clear();
    const int width = measure();
    widths_.emplace(std::move(key), width);
    return width;
}

}  // namespace engine
