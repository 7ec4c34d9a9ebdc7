#pragma once
// TrueType fonts for texts. A font name is a font file found through the search paths. A name that
// names no file is stood in for: a text in a script other than Latin by the font installed for that
// script (a system typeface name on a phone means "whatever draws this script"), a name registered
// with a stand-in by that file, and anything else by the first fallback font that exists (the
// system's DejaVu fonts by default; the bold one for names that ask for bold). A stand-in that is
// missing is told once in the log and passed over. Opened fonts stay open per (file, size): a text
// is measured again on every change of its string, and the renderer draws with the same fonts. Which
// file a name stands for (until the search paths change: the content does not change under a running
// game) and how wide a line is in an opened font are remembered too: a language change sets the font
// and the string of every text on screen again.
// Texts are measured without outline, style or direction, so whoever sets any of them on a cached
// font sets it back.
//
// A font file may be a face of a collection: "NotoSansCJK-Bold.ttc#3" is the collection's fourth face.

#include <SDL_ttf.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The writing systems that need a font of their own. Digits, spaces and punctuation belong to all.
enum class Script { kLatin, kCyrillic, kArabic, kDevanagari, kHan, kKana, kHangul };
inline constexpr size_t kScriptCount = 7;

// The script of a text: that of its first letter outside Latin, else Latin. Japanese counts as kana
// once it has any kana, so that its Han characters take Japanese forms.
Script scriptOf(std::string_view text);

class FontCache {
  public:
    static FontCache* getInstance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The file the name stands for when it draws text of `script`; empty when neither it nor any
    // stand-in exists.
    std::string resolveFontFile(const std::string& fontName, Script script = Script::kLatin) const;
    // The opened font; null when the file cannot be opened at that size (told once per file and
    // size in the log).
    TTF_Font* getFont(const std::string& fontFile, int pointSize);
    // The width `measure` gives for `line` in `font`, measured once.
    int lineWidth(TTF_Font* font, const std::string& line, const std::function<int()>& measure);

    // The desktop's fonts for every script and as fallbacks, as the cache starts with.
    void useDesktopFonts();
    // The font drawing the characters a text's own font has no glyph for (a Latin name inside an
    // Arabic line, say): the first fallback that exists; null when none does.
    TTF_Font* getFallbackFont(int pointSize);

    // Stand-ins in order of preference, regular first (another platform keeps its fonts elsewhere).
    void setFallbackFonts(std::string regular, std::string bold);
    // The font drawing `script` where the named one is absent; an empty file leaves it to the fallbacks.
    void setScriptFont(Script script, std::string fontFile);
    // The file drawing a font name that names no file (a font the game's content does not ship).
    void setStandIn(const std::string& fontName, std::string fontFile);

  private:
    FontCache();
    // The first of `candidates` that exists; a missing one is logged once.
    std::string firstExisting(std::initializer_list<const std::string*> candidates) const;
    std::string findFontFile(const std::string& fontName, Script script) const;

    bool ready_ = false;
    std::string regularFallback_;
    std::string boldFallback_;
    std::array<std::string, kScriptCount> scriptFonts_;
    std::map<std::string, std::string> standIns_;
    mutable std::set<std::string> reportedMissing_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // null: could not be opened
    // Found for the search paths of version resolvedForPaths_; the stand-ins' setters forget them.
    mutable std::map<std::pair<std::string, Script>, std::string> resolved_;
    mutable unsigned resolvedForPaths_ = 0;
    std::map<std::pair<TTF_Font*, std::string>, int> widths_;
};

}  // namespace engine
