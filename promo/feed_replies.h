#pragma once
// The four replies of the promotion server, split into records. A reply is a run of text fields;
// each list has its own separators and its own way of grouping the fields into records. The body
// comes from the network, so every reader stays inside it and never throws: a reply with too few
// fields reads as "no list" (the caller keeps the list it had), anything else gives a list.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace promo {

// One record of a list, its five fields in the order the server writes them. The game reads the
// picture address, the link and the setting; the first and last fields are carried as they came.
struct FeedRecord {
    std::string firstField;
    std::string imageUrl;  // an absolute address of a picture; its file name is its cache name
    std::string linkUrl;   // opened when the player taps the promotion
    std::string setting;   // one value of the ad configuration (that list only)
    std::string lastField;

    bool operator==(const FeedRecord&) const = default;
};

using FeedList = std::vector<FeedRecord>;

// No list holds more records than this; a reply's further records are dropped, so that an 8 MiB
// reply of separators cannot make millions of records. The widgets read at most 200.
inline constexpr size_t kMaxFeedRecords = 1024;

// Each returns std::nullopt when the body has too few fields to rebuild the list.
//
// Games list: "*" separates; bytes before the first "*" are dropped; more than 4 fields make
// records of five consecutive fields (fields 0 to 4), an incomplete last group dropped.
std::optional<FeedList> parseGameList(std::string_view body);
// More-games list: the first 8 bytes skipped, "*" separates; more than 1 field make records of
// (picture, link) pairs, a pair counting only when another field follows it.
std::optional<FeedList> parseMoreGameList(std::string_view body);
// Big-games list: "*", tab and line feed separate; more than 1 field make records of (link,
// picture) pairs, a pair counting only when another field follows it and when neither is empty.
std::optional<FeedList> parseBigGameList(std::string_view body);
// Ad configuration list: "*", tab and line feed separate; more than 3 fields make one record per
// non-empty field from the fourth on, holding it as its setting.
std::optional<FeedList> parseAdConfigList(std::string_view body);

}  // namespace promo
