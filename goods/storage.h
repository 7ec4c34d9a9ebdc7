#pragma once
// Where the goods are kept: int values under string keys, read with a default, written, and written
// together. The game keeps them in its settings store (common/goods_store.h), the tests in memory.

#include <functional>
#include <string_view>

namespace goods {

class Storage {
  public:
    virtual ~Storage() = default;

    // The value under `key`, or `defaultValue` when none is stored.
    virtual int readInt(std::string_view key, int defaultValue) = 0;
    // Stores `value` under `key`; inside commitTogether it belongs to that transaction.
    virtual void writeInt(std::string_view key, int value) = 0;
    // Runs `writes` as one transaction: all of them are stored, or none when it fails. A call inside
    // `writes` joins the transaction already open. False when it was rolled back.
    virtual bool commitTogether(const std::function<void()>& writes) = 0;
};

}  // namespace goods
