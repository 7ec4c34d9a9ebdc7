#pragma once
// TrueType fonts for texts. A font name is a font file found through the search paths; a system
// typeface name, or a font file that is absent, is stood in for by the first fallback font that
// exists (the system's DejaVu fonts by default; the bold one for names that ask for bold). Opened
// fonts stay open per (file, size): a text is measured again on every change of its string, and the
// renderer draws with the same fonts. Texts are measured without outline or style, so whoever sets
// either on a cached font sets it back.

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FontCache {
  public:
    static FontCache* getInstance();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The file the name stands for; empty when neither it nor any fallback exists.
    std::string resolveFontFile(const std::string& fontName) const;
    // The opened font; null when the file cannot be opened at that size (told once per file and
    // size in the log).
    TTF_Font* getFont(const std::string& fontFile, int pointSize);

    // Stand-ins in order of preference, regular first (another platform keeps its fonts elsewhere).
    void setFallbackFonts(std::string regular, std::string bold);

  private:
    FontCache();

    bool ready_ = false;
    std::string regularFallback_;
    std::string boldFallback_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // null: could not be opened
};

}  // namespace engine
