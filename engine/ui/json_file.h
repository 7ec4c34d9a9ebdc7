#pragma once
// Our content descriptions (sprite sheets, models, particles, skeletons) are small JSON files. They
// are read without exceptions: a file that is missing, too large or not JSON gives nothing and one
// log line naming it, and values are read with fallbacks so that a wrong type never throws.

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Descriptions are a few kilobytes; anything far larger is not one of ours.
inline constexpr size_t kMaxDescriptionBytes = 4u << 20;

// The parsed file (found through the search paths); `what` names the kind of file in the log line.
std::optional<nlohmann::json> readJsonFile(const std::string& file, const char* what);

// The number at `key` of an object; `fallback` when absent or not a number.
float numberOr(const nlohmann::json& object, std::string_view key, float fallback);
// The string at `key` of an object; null when absent or not a string.
const std::string* stringAt(const nlohmann::json& object, std::string_view key);
// Fills `out` from an array of exactly out.size() numbers; false (and `out` untouched) otherwise.
bool readNumbers(const nlohmann::json& value, std::span<float> out);

// The directory part of a file name, with its trailing '/'; empty for a bare name.
std::string directoryOf(const std::string& file);

}  // namespace engine
