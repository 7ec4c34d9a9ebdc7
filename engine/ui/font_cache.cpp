#include "engine/ui/font_cache.h"

#include <algorithm>
#include <cctype>

#include "engine/core/file_utils.h"
#include "engine/core/log.h"

namespace engine {

namespace {
bool asksForBold(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("bold") != std::string::npos;
}
}  // namespace

FontCache* FontCache::getInstance() {
    static FontCache instance;
    return &instance;
}

FontCache::FontCache()
    : regularFallback_("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
      boldFallback_("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf") {
    ready_ = TTF_Init() == 0;
    if (!ready_) log("fonts: %s", TTF_GetError());
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ready_) TTF_Quit();
}

void FontCache::setFallbackFonts(std::string regular, std::string bold) {
    regularFallback_ = std::move(regular);
    boldFallback_ = std::move(bold);
}

std::string FontCache::resolveFontFile(const std::string& fontName) const {
    FileUtils* files = FileUtils::getInstance();
    if (std::string path = files->fullPathForFilename(fontName); !path.empty()) return path;
    const std::string& preferred = asksForBold(fontName) ? boldFallback_ : regularFallback_;
    const std::string& other = &preferred == &boldFallback_ ? regularFallback_ : boldFallback_;
    for (const std::string* candidate : {&preferred, &other}) {
        if (std::string path = files->fullPathForFilename(*candidate); !path.empty()) return path;
    }
    return {};
}

TTF_Font* FontCache::getFont(const std::string& fontFile, int pointSize) {
    if (!ready_ || fontFile.empty() || pointSize < 1) return nullptr;
    auto key = std::make_pair(fontFile, pointSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pointSize);
    if (!font) log("font \"%s\" at %d: %s", fontFile.c_str(), pointSize, TTF_GetError());
    fonts_.emplace(std::move(key), font);
    return font;
}

}  // namespace engine
