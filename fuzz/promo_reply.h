#pragma once
// What the promotion reply targets share: every record a parser makes goes through the checks the
// downloader and the widgets will apply, so that those read each field whole too.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "promo/feed_replies.h"
#include "promo/reply_checks.h"

namespace fuzz {

inline std::string_view replyOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void checkRecords(const std::optional<promo::FeedList>& list) {
    if (!list) return;
    if (list->size() > promo::kMaxFeedRecords) __builtin_trap();
    for (const promo::FeedRecord& record : *list) {
        std::optional<std::string> name = promo::pictureFileName(record.imageUrl);
        if (name && !promo::isPlainPictureName(*name)) __builtin_trap();
        promo::isWebLink(record.linkUrl);
    }
}

}  // namespace fuzz
