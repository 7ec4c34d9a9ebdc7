#pragma once
// Reading UTF-8 one character at a time, good enough to tell scripts apart and to ask a font for its
// glyphs: a stray byte reads as itself, a sequence cut short at the end as far as it goes.

#include <cstddef>
#include <string_view>

namespace engine {

// The character that starts at `at`; `at` moves past it.
inline char32_t decodeUtf8(std::string_view s, size_t& at) {
    const auto lead = static_cast<unsigned char>(s[at++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t code = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
    for (; extra > 0 && at < s.size(); --extra)
        code = (code << 6) | (static_cast<unsigned char>(s[at++]) & 0x3F);
    return code;
}

}  // namespace engine
