// Which language the game speaks: the player's choice, or the system's when there is none.

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "common/i18n.h"

namespace I18N {

namespace {

struct LanguageCode {
    std::string_view code;
    int language;
};

// The codes of every column, for a run that asks for one by name.
constexpr LanguageCode kCodes[] = {
    {"en", kEnglish}, {"pt", kPortuguese},         {"es", kSpanish}, {"fr", kFrench},
    {"ar", kArabic},  {"ja", kJapanese},           {"de", kGerman},  {"ko", kKorean},
    {"hi", kHindi},   {"zh", kChineseTraditional}, {"ru", kRussian}, {"it", kItalian},
};

// The system languages a phone's launch maps; Hindi and Italian are not among them.
constexpr LanguageCode kSystemLanguages[] = {
    {"zh", kChineseTraditional},
    {"fr", kFrench},
    {"de", kGerman},
    {"es", kSpanish},
    {"ru", kRussian},
    {"ko", kKorean},
    {"ja", kJapanese},
    {"pt", kPortuguese},
    {"ar", kArabic},
};

std::string lowercase(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// "pt_BR.UTF-8@euro" -> "pt".
std::string languagePart(std::string_view locale) {
    return lowercase(locale.substr(0, locale.find_first_of("_.@-")));
}

}  // namespace

int languageOfLocale(std::string_view locale) {
    const std::string language = languagePart(locale);
    for (const LanguageCode& known : kSystemLanguages) {
        if (language == known.code) return known.language;
    }
    return kEnglish;
}

std::string desktopLocale() {
    // An empty variable counts as unset, as it does for the C library.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

std::optional<int> languageOfCode(std::string_view code) {
    const std::string wanted = lowercase(code);
    for (const LanguageCode& known : kCodes) {
        if (wanted == known.code) return known.language;
    }
    return std::nullopt;
}

int startupLanguage(std::optional<int> forThisRun, int stored, std::string_view systemLocale) {
    if (forThisRun) return *forThisRun;
    if (stored >= 0 && stored < kLanguageCount) return stored;
    return languageOfLocale(systemLocale);
}

}  // namespace I18N
