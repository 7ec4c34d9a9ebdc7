#pragma once
// Reading and writing the player profile. Every value lives in the settings store and nowhere else:
// a read goes to the store each time, a write is committed before it returns, and nothing here
// caches. Without an open store a read gives its default and a write is dropped with a log line.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "common/profile_keys.h"

namespace common {

// The shared entry points, for the few reads that spell out a key and default of their own.
int getDefaultInt(std::string_view key, int defaultValue);
void setDefaultInt(std::string_view key, int value);
bool getDefaultBool(std::string_view key, bool defaultValue);
void setDefaultBool(std::string_view key, bool value);
float getDefaultFloat(std::string_view key, float defaultValue);
void setDefaultFloat(std::string_view key, float value);
// 64-bit integers, the game's moments: any integer stored reads whole; a float or text value reads
// as the default.
std::int64_t getDefaultInt64(std::string_view key, std::int64_t defaultValue);
void setDefaultInt64(std::string_view key, std::int64_t value);

// The same through the key list, each read with its key's default: getDefaultInt(key::kGold),
// setDefaultInt(key::kLevelStars.at(level), stars).
int getDefaultInt(const IntKey& key);
void setDefaultInt(const IntKey& key, int value);
bool getDefaultBool(const BoolKey& key);
void setDefaultBool(const BoolKey& key, bool value);
float getDefaultFloat(const FloatKey& key);
void setDefaultFloat(const FloatKey& key, float value);
std::int64_t getDefaultInt64(const TimeKey& key);
void setDefaultInt64(const TimeKey& key, std::int64_t value);
// The moment stored under `key`; nullopt when none is (never written, or not an integer), for the
// keys whose absence is a state of its own.
std::optional<std::int64_t> findInt64(const TimeKey& key);
std::int64_t getDefaultInt64(const NowDefaultKey& key);
void setDefaultInt64(const NowDefaultKey& key, std::int64_t value);

// A counter (launches, attempts, closings, matches): read as 0 or more, one added, stored, and the
// new count answered. It stops at the int range's top instead of wrapping, whatever the store held.
int countUp(const IntKey& key);
// A counter's stored value made safe to count on: never below 0.
int readCount(const IntKey& key);

// Writes that belong together (a reward and its bookkeeping) are stored all or none: a kill while
// `writes` runs leaves none of them. It is the goods model's transaction (common/goods_store.h): the
// goods changed inside are told to the displays once, after the commit. Without a store `writes`
// runs and its writes are dropped.
void commitTogether(const std::function<void()>& writes);

}  // namespace common
