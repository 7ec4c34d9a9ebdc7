#pragma once
// The ad configuration the promotion server sends: whether ads may show at all, and the numbers
// that decide when. The built-in values hold until a reply has been applied.

#include <optional>
#include <string_view>

#include "promo/feed_replies.h"

namespace promo {

struct AdConfig {
    bool adsAllowed = true;         // ads and video offers allowed at all
    int cardinal = 3;               // carried, not used by the game
    int adsFromLevel = 8;           // the level the player must have won before ads show
    int ownPromotionEvery = 3;      // every how many map builds the game's own promotion is due
    int ownPromotionPlace = 10;     // the place the map asks about before counting towards it
    int hoursBeforeAds = 1;         // hours after the first launch before ads show

    bool operator==(const AdConfig&) const = default;
};

// The configuration `current` with the ad configuration list applied in order: the first record
// says whether ads are allowed (exactly "true" allows them), the next five give the numbers in the
// order above. A list shorter than six changes only the values it reaches; records past the sixth
// are ignored. std::nullopt for an empty list, which changes nothing.
std::optional<AdConfig> applyAdConfigList(const FeedList& list, AdConfig current = {});

// The leading decimal integer of `text` as the C library reads one (spaces, a sign, digits), 0
// without one; a number beyond the range of int reads as the nearest end of it.
int leadingInteger(std::string_view text);

}  // namespace promo
