#pragma once
// Where the goods are kept: int values and moments under string keys, read, written, and written
// together. The game keeps them in its settings store (common/goods_store.h), the tests in memory.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace goods {

class Storage {
  public:
    virtual ~Storage() = default;

    // The value under `key`, or `defaultValue` when none is stored.
    virtual int readInt(std::string_view key, int defaultValue) = 0;
    // Stores `value` under `key`; inside commitTogether it belongs to that transaction.
    virtual void writeInt(std::string_view key, int value) = 0;
    // The moment (64-bit seconds) under `key`, whatever the size of the integer stored (older builds
    // wrote 32 bits); nullopt when none is stored.
    virtual std::optional<std::int64_t> readTime(std::string_view key) = 0;
    virtual void writeTime(std::string_view key, std::int64_t moment) = 0;
    // Runs `writes` as one transaction: all of them are stored, or none when it fails. A call inside
    // `writes` joins the transaction already open. False when it was rolled back.
    virtual bool commitTogether(const std::function<void()>& writes) = 0;
};

}  // namespace goods
