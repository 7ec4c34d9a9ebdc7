/*
 * Passes typed profile reads and writes on to the settings store. The public functions are thin
 * overloads over two templates, readValue and writeValue, which pick the store's method by the
 * value's type and deal with a store that is not open. Grouped writes go through the goods model
 * instead, and the counters at the end are built on the plain reads and writes.
 */
#include "common/profile.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "common/base/clock.h"
#include "common/goods_store.h"
#include "engine/core/log.h"
#include "engine/services/settings_store.h"

namespace common {
namespace {

// T is deduced from the default, so the default's type decides which getter is called. The last
// branch takes whatever is not bool, int or 64-bit, which for the callers here means float.
template <class T>
T readValue(std::string_view key, T defaultValue) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    if (!store) return defaultValue;
    if constexpr (std::is_same_v<T, bool>) {
        return store->getBool(key, defaultValue);
    } else if constexpr (std::is_same_v<T, int>) {
        return store->getInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return store->getInt64(key, defaultValue);
    } else {
        return store->getFloat(key, defaultValue);
    }
}

// The store logs a write it could not commit itself; the game carries on either way.
template <class T>
void writeValue(std::string_view key, T value) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    if (!store) {
        // The key is a string_view and need not end in a null character, so its length is passed
        // along.
        engine::log("profile: no settings store, \"%.*s\" not saved", static_cast<int>(key.size()),
                    key.data());
        return;
    }
    if constexpr (std::is_same_v<T, bool>) {
        store->setBool(key, value);
    } else if constexpr (std::is_same_v<T, int>) {
        store->setInt(key, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        store->setInt64(key, value);
    } else {
        store->setFloat(key, value);
    }
}

}  // namespace

int getDefaultInt(std::string_view key, int defaultValue) {
    return readValue(key, defaultValue);
}
void setDefaultInt(std::string_view key, int value) {
    writeValue(key, value);
}
bool getDefaultBool(std::string_view key, bool defaultValue) {
    return readValue(key, defaultValue);
}
void setDefaultBool(std::string_view key, bool value) {
    writeValue(key, value);
}
float getDefaultFloat(std::string_view key, float defaultValue) {
    return readValue(key, defaultValue);
}
void setDefaultFloat(std::string_view key, float value) {
    writeValue(key, value);
}
std::int64_t getDefaultInt64(std::string_view key, std::int64_t defaultValue) {
    return readValue(key, defaultValue);
}
void setDefaultInt64(std::string_view key, std::int64_t value) {
    writeValue(key, value);
}

int getDefaultInt(const IntKey& key) {
    return readValue(key.name, key.defaultValue);
}
void setDefaultInt(const IntKey& key, int value) {
    writeValue(key.name, value);
}
bool getDefaultBool(const BoolKey& key) {
    return readValue(key.name, key.defaultValue);
}
void setDefaultBool(const BoolKey& key, bool value) {
    writeValue(key.name, value);
}
float getDefaultFloat(const FloatKey& key) {
    return readValue(key.name, key.defaultValue);
}
void setDefaultFloat(const FloatKey& key, float value) {
    writeValue(key.name, value);
}
std::int64_t getDefaultInt64(const TimeKey& key) {
    return readValue(key.name, key.defaultValue);
}
void setDefaultInt64(const TimeKey& key, std::int64_t value) {
    writeValue(key.name, value);
}
std::optional<std::int64_t> findInt64(const TimeKey& key) {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // A store that is not open looks the same as a moment never written.
    return store ? store->findInt64(key.name) : std::nullopt;
}
// The clock is read on each call and the result is not stored: until a moment is written, two
// reads a minute apart answer 60 seconds apart.
std::int64_t getDefaultInt64(const NowDefaultKey& key) {
    return readValue(key.name, getTimeSec());
}
// Once this has stored a moment, reads answer that moment instead of the running clock.
void setDefaultInt64(const NowDefaultKey& key, std::int64_t value) {
    writeValue(key.name, value);
}

// Through the goods model, so that the goods changed inside are told once, after the commit.
void commitTogether(const std::function<void()>& writes) {
    playerGoods().commitTogether(writes);
}

// A stored -3 reads as 0; the stored value itself is left as it is.
int readCount(const IntKey& key) {
    return std::max(0, getDefaultInt(key));
}

// Counting from a stored -3 gives 1, because the addition starts from the clamped value.
int countUp(const IntKey& key) {
    const int count = readCount(key);
    // Adding one to the largest int would be undefined behaviour, so a counter at the top is
    // stored again unchanged.
    const int counted = count < std::numeric_limits<int>::max() ? count + 1 : count;
    setDefaultInt(key, counted);
    return counted;
}

}  // namespace common
