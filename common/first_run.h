#pragma once
// What a launch does to the profile: the first launch writes the starting profile (coins, boosters,
// switches), and every launch counts itself.

#include <span>
#include <string_view>
#include <variant>

namespace common {

// Stands for the moment of the launch in the first-run profile.
struct LaunchTime {
    bool operator==(const LaunchTime&) const = default;
};

struct FirstRunValue {
    std::string_view key;
    std::variant<bool, int, LaunchTime> value;
};

// The starting profile, in the order it is written. "isExist" comes near the end, after the values a
// new player is given, and "version" and "start_time" close the list. The starting coins and
// boosters are the goods model's and are written before the list.
std::span<const FirstRunValue> firstRunProfile();

// Writes the starting goods and then the starting profile unless "isExist" says an earlier launch
// did; then nothing is written, even for keys that are missing. True when it wrote.
bool initFirstRunProfile();

// "enter_times" += 1; the launch calls it once, after the first-run step.
void addEnterTimes();

}  // namespace common
