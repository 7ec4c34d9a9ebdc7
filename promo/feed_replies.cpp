#include "promo/feed_replies.h"

#include <algorithm>

namespace promo {
namespace {

// How one reply's bytes split into fields. A separator ends the current field and starts an empty
// one, and the end of the body ends the last, so a body ending in a separator has a final empty
// field.
struct SplitRule {
    std::string_view separators;
    size_t skippedBytes = 0;
    // The bytes before the first separator belong to no field: that separator only starts one.
    bool dropBeforeFirstSeparator = false;
};

constexpr SplitRule kGameListRule{"*", 0, true};
constexpr SplitRule kMoreGameListRule{"*", 8, false};
constexpr SplitRule kBigGameListRule{"*\t\n", 0, false};
constexpr SplitRule kAdConfigListRule{"*\t\n", 0, false};

// Hands out a body's fields one at a time as views into the body, and knows their number
// beforehand, since each list decides by it whether the reply is long enough.
class FieldReader {
  public:
    FieldReader(std::string_view body, const SplitRule& rule) : separators_(rule.separators) {
        rest_ = body.substr(std::min(rule.skippedBytes, body.size()));
        size_t separatorCount = static_cast<size_t>(
            std::count_if(rest_.begin(), rest_.end(), [this](char c) { return isSeparator(c); }));
        if (!rule.dropBeforeFirstSeparator) {
            count_ = separatorCount + 1;
            return;
        }
        size_t first = rest_.find_first_of(separators_);
        rest_ = first == std::string_view::npos ? std::string_view{} : rest_.substr(first + 1);
        count_ = separatorCount;
    }

    size_t count() const { return count_; }

    // The next field; empty once every field has been read.
    std::string_view next() {
        if (read_ == count_) return {};
        ++read_;
        size_t end = rest_.find_first_of(separators_);
        std::string_view field = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        return field;
    }

  private:
    bool isSeparator(char c) const { return separators_.find(c) != std::string_view::npos; }

    std::string_view separators_;
    std::string_view rest_;
    size_t count_ = 0;
    size_t read_ = 0;
};

// The (first, second) pairs of fields 0-1, 2-3, ... for which another field follows the pair.
template <typename TakePair>
void forEachFollowedPair(FieldReader& fields, TakePair take) {
    for (size_t i = 2; i < fields.count(); i += 2) {
        std::string_view first = fields.next();
        std::string_view second = fields.next();
        if (!take(first, second)) return;
    }
}

FeedRecord pictureRecord(std::string_view image, std::string_view link) {
    FeedRecord record;
    record.imageUrl = image;
    record.linkUrl = link;
    return record;
}

}  // namespace

std::optional<FeedList> parseGameList(std::string_view body) {
    FieldReader fields(body, kGameListRule);
    if (fields.count() <= 4) return std::nullopt;
    FeedList list;
    for (size_t group = 0; group < fields.count() / 5 && list.size() < kMaxFeedRecords; ++group) {
        FeedRecord record;
        for (std::string* field :
             {&record.firstField, &record.imageUrl, &record.linkUrl, &record.setting, &record.lastField}) {
            *field = fields.next();
        }
        list.push_back(std::move(record));
    }
    return list;
}

std::optional<FeedList> parseMoreGameList(std::string_view body) {
    FieldReader fields(body, kMoreGameListRule);
    if (fields.count() <= 1) return std::nullopt;
    FeedList list;
    forEachFollowedPair(fields, [&list](std::string_view image, std::string_view link) {
        list.push_back(pictureRecord(image, link));
        return list.size() < kMaxFeedRecords;
    });
    return list;
}

std::optional<FeedList> parseBigGameList(std::string_view body) {
    FieldReader fields(body, kBigGameListRule);
    if (fields.count() <= 1) return std::nullopt;
    FeedList list;
    forEachFollowedPair(fields, [&list](std::string_view link, std::string_view image) {
        if (!link.empty() && !image.empty()) {
            list.push_back(pictureRecord(image, link));
        }
        return list.size() < kMaxFeedRecords;
    });
    return list;
}

std::optional<FeedList> parseAdConfigList(std::string_view body) {
    FieldReader fields(body, kAdConfigListRule);
    if (fields.count() <= 3) return std::nullopt;
    for (int ignored = 0; ignored < 3; ++ignored) fields.next();
    FeedList list;
    for (size_t i = 3; i < fields.count() && list.size() < kMaxFeedRecords; ++i) {
        std::string_view value = fields.next();
        if (value.empty()) continue;
        list.emplace_back().setting = value;
    }
    return list;
}

}  // namespace promo
