// The font rule of the texts: which font a language is drawn in, and which texts wear an outline.

#include "common/i18n.h"
#include "engine/ui/font_cache.h"

namespace I18N {

namespace {

bool usesSystemFont(int language) {
    switch (language) {
        case kArabic:
        case kJapanese:
        case kKorean:
        case kHindi:
        case kChineseTraditional:
        case kRussian:
            return true;
        default:
            return false;
    }
}

bool wearsOutline(int language) {
    return language == kJapanese || language == kKorean || language == kChineseTraditional;
}

}  // namespace

void applyLanguageFont(engine::Text* text, Outline outline) {
    if (!text) return;
    text->setFontName(usesSystemFont(LanguageId) ? kSystemFontName : kGameFontName);
    if (outline == Outline::kInCjk)
        text->enableOutline(kOutlineColor, wearsOutline(LanguageId) ? kOutlineWidth : 0);
}

// Comic Neue (Debian's fonts-comic-neue) is free and of the same cheerful kind as the game's font.
void useGameFontStandIn() {
    engine::FontCache::getInstance()->setStandIn(kGameFontName,
                                                 "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf");
}

}  // namespace I18N
