/*
 * Turns the text settings of an ad configuration list into an AdConfig, reading each number with
 * leadingInteger, which gives a value for whatever text it gets.
 */
#include "promo/ad_config.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace promo {

int leadingInteger(std::string_view text) {
    size_t at = text.find_first_not_of(" \t\n\v\f\r");
    if (at == std::string_view::npos) return 0;
    bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    // Kept one past the int range at most, so that a long run of digits cannot overflow.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int>::max()} + 1;
    int64_t magnitude = 0;
    // Stops at the first byte that is no digit: "12abc" gives 12, and a lone "-" gives 0. For
    // "-99999999999" the magnitude stays at 2147483648, which negated is exactly the lowest int.
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        magnitude = std::min(kLimit, magnitude * 10 + (text[at] - '0'));
    }
    int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<AdConfig> applyAdConfigList(const FeedList& list, AdConfig current) {
    if (list.empty()) return std::nullopt;
    current.adsAllowed = list[0].setting == "true";
    // The order here is the order of the records. The pointers lead into the local copy, so the
    // caller's configuration is untouched.
    const std::array<int*, 5> numbers{&current.cardinal, &current.adsFromLevel, &current.ownPromotionEvery,
                                      &current.ownPromotionPlace, &current.hoursBeforeAds};
    for (size_t i = 0; i < numbers.size() && i + 1 < list.size(); ++i) {
        *numbers[i] = leadingInteger(list[i + 1].setting);
    }
    return current;
}

}  // namespace promo
