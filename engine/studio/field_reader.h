#pragma once
// Reads the fields of one JSON object of a scene file. Every field may be left out (the widget's own
// default then stays) unless it is asked for as required. A field of the wrong type, a value out of
// range and a field nobody asks for (a typo, most likely) are errors. Only the first error of a whole
// file is kept, in the sink all readers of that file share; it names the object and the field.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class FieldReader {
  public:
    // `where` names the object in messages, for example "node 'action_node/btn_close'".
    FieldReader(const nlohmann::json& object, std::string where, std::string* errorSink);

    std::optional<float> number(std::string_view key);
    std::optional<int> integer(std::string_view key, int min, int max);
    std::optional<bool> boolean(std::string_view key);
    std::optional<std::string> string(std::string_view key);
    // An error when the field is missing or empty.
    std::string requiredString(std::string_view key);
    // An error when the field is missing.
    int requiredInteger(std::string_view key, int min, int max);
    // A number above 0.
    std::optional<float> positiveNumber(std::string_view key);
    // An array of minCount to maxCount numbers.
    std::optional<std::vector<float>> numbers(std::string_view key, size_t minCount, size_t maxCount);
    std::optional<Vec2> vec2(std::string_view key);
    std::optional<Size> size(std::string_view key);
    // One number for both axes, or [x, y].
    std::optional<Vec2> scale(std::string_view key);
    // [r, g, b], each 0 to 255.
    std::optional<Color3B> color(std::string_view key);
    // [r, g, b] or [r, g, b, a], each 0 to 255; a left-out alpha is 255.
    std::optional<Color4B> color4(std::string_view key);
    const nlohmann::json* array(std::string_view key);
    const nlohmann::json* object(std::string_view key);

    // The same conversions for a value that is not a field of this object (a keyframe's value);
    // `label` names it in the message.
    std::optional<float> toNumber(const nlohmann::json& value, std::string_view label);
    std::optional<int> toInteger(const nlohmann::json& value, std::string_view label, int min, int max);
    std::optional<bool> toBoolean(const nlohmann::json& value, std::string_view label);
    std::optional<std::string> toString(const nlohmann::json& value, std::string_view label);
    std::optional<std::vector<float>> toNumbers(const nlohmann::json& value, std::string_view label,
                                                size_t minCount, size_t maxCount);
    std::optional<Vec2> toScale(const nlohmann::json& value, std::string_view label);
    std::optional<Color3B> toColor(const nlohmann::json& value, std::string_view label);
    std::optional<Color4B> toColor4(const nlohmann::json& value, std::string_view label);

    // Reports the fields nobody asked for; true when the whole file has had no error so far.
    bool finish();
    bool ok() const { return errorSink_->empty(); }
    // Keeps "<where>: <label> <problem>" unless an earlier error is kept already.
    void fail(std::string_view label, std::string_view problem);
    const std::string& where() const { return where_; }
    // For the reader of an object inside this one, which reports into the same sink.
    std::string* errorSink() const { return errorSink_; }

  private:
    // The field, marked as asked for; null when absent (or when this object is not an object).
    const nlohmann::json* field(std::string_view key);

    const nlohmann::json& object_;
    std::string where_;
    std::string* errorSink_;
    std::vector<std::string> asked_;
};

// "field 'scale'", the label of a field in messages.
std::string fieldLabel(std::string_view key);

}  // namespace engine
