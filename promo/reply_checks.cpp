/*
 * Decides by plain byte tests, with no locale and no full address parser, whether a picture name
 * or a link from a reply may be used.
 */
#include "promo/reply_checks.h"

#include <algorithm>

namespace promo {
namespace {

bool isPictureNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

bool startsWithIgnoringCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    // Only the bytes of the text are lowered, so the prefix must be passed in lower case.
    return std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char prefix, char c) {
        return prefix == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    });
}

}  // namespace

bool isPlainPictureName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.size() <= kMaxPictureNameBytes &&
           std::all_of(name.begin(), name.end(), isPictureNameByte);
}

std::optional<std::string> pictureFileName(std::string_view imageUrl) {
    size_t slash = imageUrl.rfind('/');
    // A query is not cut off: "a/b.png?x=1" gives "b.png?x=1", refused for its "?".
    std::string_view name = slash == std::string_view::npos ? imageUrl : imageUrl.substr(slash + 1);
    if (!isPlainPictureName(name)) return std::nullopt;
    return std::string(name);
}

bool isWebLink(std::string_view link) {
    bool controlOrSpace = std::any_of(link.begin(), link.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would compare as negative and count as control
        // bytes without this cast.
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (controlOrSpace) return false;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (startsWithIgnoringCase(link, scheme)) {
            std::string_view rest = link.substr(scheme.size());
            return !rest.empty() && rest.find_first_of("/?#") != 0;
        }
    }
    return false;
}

}  // namespace promo
