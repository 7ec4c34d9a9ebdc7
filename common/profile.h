#pragma once
// Reading and writing the player profile. Every value lives in the settings store and nowhere else:
// a read goes to the store each time, a write is committed before it returns, and nothing here
// caches. Without an open store a read gives its default and a write is dropped with a log line.

#include <functional>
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

// The same through the key list, each read with its key's default: getDefaultInt(key::kGold),
// setDefaultInt(key::kLevelStars.at(level), stars).
int getDefaultInt(const IntKey& key);
void setDefaultInt(const IntKey& key, int value);
bool getDefaultBool(const BoolKey& key);
void setDefaultBool(const BoolKey& key, bool value);
float getDefaultFloat(const FloatKey& key);
void setDefaultFloat(const FloatKey& key, float value);
int getDefaultInt(const NowDefaultKey& key);
void setDefaultInt(const NowDefaultKey& key, int value);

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
