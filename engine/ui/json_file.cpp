/*
 * Turns description files into JSON values and takes typed values out of them, checking each type
 * before converting, so bad content ends in a fallback, null or false.
 */
#include "engine/ui/json_file.h"

#include "engine/core/file_utils.h"
#include "engine/core/log.h"

namespace engine {

std::optional<nlohmann::json> readJsonFile(const std::string& file, const char* what) {
    auto text = FileUtils::getInstance()->getStringFromFile(file, kMaxDescriptionBytes);
    if (!text) {
        log("%s \"%s\": missing or too large", what, file.c_str());
        return std::nullopt;
    }
    // With exceptions off, a syntax error comes back as a discarded value, which must be tested
    // before use.
    auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        log("%s \"%s\": not valid JSON", what, file.c_str());
        return std::nullopt;
    }
    return json;
}

float numberOr(const nlohmann::json& object, std::string_view key, float fallback) {
    // On a value that is not an object, find gives end(), so the fallback covers that too.
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

const std::string* stringAt(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    // Points into the object itself, so it lasts no longer than that value.
    return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

bool readNumbers(const nlohmann::json& value, std::span<float> out) {
    if (!value.is_array() || value.size() != out.size()) return false;
    for (const auto& item : value) {
        if (!item.is_number()) return false;
    }
    // Copying waits until every item has passed.
    for (size_t i = 0; i < out.size(); ++i) out[i] = value[i].get<float>();
    return true;
}

std::string directoryOf(const std::string& file) {
    size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string{} : file.substr(0, slash + 1);
}

}  // namespace engine
