#pragma once
// Goods kept in memory for the model's own tests. A transaction keeps its writes aside (its reads
// see them) and stores them when it ends, or drops them all when the test has asked it to fail.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "goods/goods.h"

namespace goods::testing {

class MemoryStorage : public Storage {
  public:
    int readInt(std::string_view key, int defaultValue) override {
        return static_cast<int>(readTime(key).value_or(defaultValue));
    }
    void writeInt(std::string_view key, int value) override { writeTime(key, value); }
    // Counts and moments share one map: a key is only ever one of them.
    std::optional<std::int64_t> readTime(std::string_view key) override {
        if (depth_ > 0) {
            if (auto open = open_.find(key); open != open_.end()) return open->second;
        }
        auto stored = values_.find(key);
        return stored != values_.end() ? std::optional(stored->second) : std::nullopt;
    }
    void writeTime(std::string_view key, std::int64_t moment) override {
        (depth_ > 0 ? open_ : values_)[std::string(key)] = moment;
    }
    bool commitTogether(const std::function<void()>& writes) override {
        if (depth_ > 0) {
            writes();
            return !failNext_;
        }
        depth_ = 1;
        writes();
        depth_ = 0;
        const bool failed = std::exchange(failNext_, false);
        if (!failed) {
            for (const auto& [key, value] : open_) values_.insert_or_assign(key, value);
        }
        open_.clear();
        return !failed;
    }

    // The next outermost transaction is rolled back, as a store that cannot write would.
    void failNextCommit() { failNext_ = true; }
    bool holds(std::string_view key) const { return values_.contains(key); }
    std::int64_t stored(std::string_view key) const { return values_.at(std::string(key)); }

  private:
    std::map<std::string, std::int64_t, std::less<>> values_;
    std::map<std::string, std::int64_t, std::less<>> open_;
    int depth_ = 0;
    bool failNext_ = false;
};

// A model over its own memory, with every notice it gives kept.
class GoodsTest : public ::testing::Test {
  protected:
    GoodsTest() {
        goods_.addListener([this](const ChangeNotice& notice) { notices_.push_back(notice); });
    }

    MemoryStorage storage_;
    Goods goods_{storage_};
    std::vector<ChangeNotice> notices_;
};

}  // namespace goods::testing
