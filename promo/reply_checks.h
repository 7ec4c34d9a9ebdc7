#pragma once
// Checks on the addresses a reply carries before the game acts on them: a picture's file name
// becomes a file in the writable directory, and a link is handed to the host to open.

#include <optional>
#include <string>
#include <string_view>

namespace promo {

inline constexpr size_t kMaxPictureNameBytes = 128;

// The picture's file name: the part of the address after its last "/". Refused (std::nullopt)
// when it is empty, "." or "..", longer than kMaxPictureNameBytes, or holds anything but ASCII
// letters, digits, ".", "-" and "_", so that it can only name a plain file of one directory.
std::optional<std::string> pictureFileName(std::string_view imageUrl);

// Whether `name` is such a plain file name already (the whole name, no "/" to cut at).
bool isPlainPictureName(std::string_view name);

// Whether a link may be opened: an "http://" or "https://" address (the scheme in any case) with a
// host, and no spaces or control bytes. "javascript:", "file:", relative links and the like are not.
bool isWebLink(std::string_view link);

}  // namespace promo
