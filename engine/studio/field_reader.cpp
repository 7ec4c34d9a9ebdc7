/*
 * Reads typed fields out of one JSON object and reports the first thing wrong with it. The key
 * methods look a field up through field, which notes the key as asked for, and pass the value to a
 * converter that checks type and range. Failures go through fail into a shared error text, where
 * the first one stays. Reading goes on after an error, so a caller may ask for all its fields and
 * then call finish once, which also rejects any key nobody asked for.
 */
#include "engine/studio/field_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// Far beyond any coordinate of a 1280 x 720 scene, and well inside float.
constexpr double kMaxMagnitude = 1e9;

// Gives "2" for 2 and 2, "3 or 4" for 3 and 4, "1 to 3" for 1 and 3.
std::string countText(size_t minCount, size_t maxCount) {
    std::string text = std::to_string(minCount);
    if (maxCount != minCount) text += (maxCount == minCount + 1 ? " or " : " to ") + std::to_string(maxCount);
    return text;
}

}  // namespace

std::string fieldLabel(std::string_view key) {
    return "field '" + std::string(key) + "'";
}

// The sink is written to by later calls as well, so it must outlive the reader.
FieldReader::FieldReader(const nlohmann::json& object, std::string where, std::string* errorSink)
    : object_(object), where_(std::move(where)), errorSink_(errorSink) {
    if (!object_.is_object()) fail("", "must be a JSON object");
}

// Builds texts such as "menu: field 'size' must not be negative", where "menu" is where_. A sink
// that already holds text is left alone, so follow-up errors cannot hide the cause.
void FieldReader::fail(std::string_view label, std::string_view problem) {
    if (!errorSink_->empty()) return;
    *errorSink_ = where_ + ":";
    if (!label.empty()) (*errorSink_ += ' ') += label;
    (*errorSink_ += ' ') += problem;
}

const nlohmann::json* FieldReader::field(std::string_view key) {
    if (!object_.is_object()) return nullptr;
    // Noted even when the object lacks the key. A key present with a JSON null is still returned,
    // so the converters report a wrong type instead of treating it as absent.
    asked_.emplace_back(key);
    auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

// Call it after the last read: a field not asked for by then counts as unknown.
bool FieldReader::finish() {
    if (object_.is_object()) {
        for (const auto& [key, value] : object_.items()) {
            if (std::find(asked_.begin(), asked_.end(), key) == asked_.end()) {
                fail(fieldLabel(key), "is not a known field here");
                break;
            }
        }
    }
    return ok();
}

// --- values -------------------------------------------------------------------------------------------

std::optional<float> FieldReader::toNumber(const nlohmann::json& value, std::string_view label) {
    if (!value.is_number()) {
        fail(label, "must be a number");
        return std::nullopt;
    }
    double v = value.get<double>();
    // Written as a negated <= so that NaN, which fails every comparison, is refused as well.
    if (!(std::fabs(v) <= kMaxMagnitude)) {
        fail(label, "is out of range");
        return std::nullopt;
    }
    return static_cast<float>(v);
}

std::optional<int> FieldReader::toInteger(const nlohmann::json& value, std::string_view label, int min,
                                          int max) {
    std::optional<int64_t> whole;
    // Tested first because is_number_integer is also true for unsigned values. The limit keeps
    // 18446744073709551615 from turning into -1 in the signed conversion and passing a range that
    // allows -1.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)) whole = value.get<int64_t>();
    } else if (value.is_number_integer()) {
        whole = value.get<int64_t>();
    }
    // A number written with a fraction, even 3.0, leaves `whole` empty and is refused here.
    if (!whole || *whole < min || *whole > max) {
        fail(label, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return std::nullopt;
    }
    return static_cast<int>(*whole);
}

std::optional<bool> FieldReader::toBoolean(const nlohmann::json& value, std::string_view label) {
    if (!value.is_boolean()) {
        fail(label, "must be true or false");
        return std::nullopt;
    }
    return value.get<bool>();
}

std::optional<std::string> FieldReader::toString(const nlohmann::json& value, std::string_view label) {
    if (!value.is_string()) {
        fail(label, "must be a string");
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<std::vector<float>> FieldReader::toNumbers(const nlohmann::json& value, std::string_view label,
                                                         size_t minCount, size_t maxCount) {
    // The whole shape is checked first, so one wrong element gives a message about the array;
    // after that toNumber can fail only on range.
    bool shaped = value.is_array() && value.size() >= minCount && value.size() <= maxCount &&
                  std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); });
    if (!shaped) {
        fail(label, "must be an array of " + countText(minCount, maxCount) + " numbers");
        return std::nullopt;
    }
    std::vector<float> numbers;
    for (const auto& v : value) {
        auto number = toNumber(v, label);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Vec2> FieldReader::toScale(const nlohmann::json& value, std::string_view label) {
    if (value.is_number()) {
        auto s = toNumber(value, label);
        // One number scales both axes: 2 gives (2, 2).
        return s ? std::optional<Vec2>({*s, *s}) : std::nullopt;
    }
    if (!value.is_array()) {
        fail(label, "must be a number or [x, y]");
        return std::nullopt;
    }
    auto xy = toNumbers(value, label, 2, 2);
    return xy ? std::optional<Vec2>({(*xy)[0], (*xy)[1]}) : std::nullopt;
}

std::optional<Color4B> FieldReader::toColor4(const nlohmann::json& value, std::string_view label) {
    if (!value.is_array() || value.size() < 3 || value.size() > 4) {
        fail(label, "must be [r, g, b] or [r, g, b, a]");
        return std::nullopt;
    }
    // Alpha starts opaque, so [10, 20, 30] gives (10, 20, 30, 255).
    uint8_t rgba[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < value.size(); ++i) {
        auto channel = toInteger(value[i], label, 0, 255);
        if (!channel) return std::nullopt;
        rgba[i] = static_cast<uint8_t>(*channel);
    }
    return Color4B{rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::optional<Color3B> FieldReader::toColor(const nlohmann::json& value, std::string_view label) {
    // Refuses a fourth channel before toColor4 would accept it; the alpha dropped below is then
    // just the default 255.
    if (!value.is_array() || value.size() != 3) {
        fail(label, "must be [r, g, b]");
        return std::nullopt;
    }
    auto rgba = toColor4(value, label);
    return rgba ? std::optional<Color3B>({rgba->r, rgba->g, rgba->b}) : std::nullopt;
}

// --- fields -------------------------------------------------------------------------------------------

std::optional<float> FieldReader::number(std::string_view key) {
    // An absent field and a bad one both give nullopt, but only the bad one leaves an error. The
    // other optional fields work the same way.
    const auto* v = field(key);
    return v ? toNumber(*v, fieldLabel(key)) : std::nullopt;
}

std::optional<int> FieldReader::integer(std::string_view key, int min, int max) {
    const auto* v = field(key);
    return v ? toInteger(*v, fieldLabel(key), min, max) : std::nullopt;
}

std::optional<bool> FieldReader::boolean(std::string_view key) {
    const auto* v = field(key);
    return v ? toBoolean(*v, fieldLabel(key)) : std::nullopt;
}

std::optional<std::string> FieldReader::string(std::string_view key) {
    const auto* v = field(key);
    return v ? toString(*v, fieldLabel(key)) : std::nullopt;
}

// An empty string counts as missing. On failure the caller gets "" and can read on, as the error
// is already recorded.
std::string FieldReader::requiredString(std::string_view key) {
    auto value = string(key);
    // After a type error this keeps the type error, the first one.
    if (!value || value->empty()) fail(fieldLabel(key), "is required");
    return value.value_or("");
}

int FieldReader::requiredInteger(std::string_view key, int min, int max) {
    auto value = integer(key, min, max);
    if (!value) fail(fieldLabel(key), "is required");
    return value.value_or(min);
}

std::optional<float> FieldReader::positiveNumber(std::string_view key) {
    auto value = number(key);
    // Checked after the conversion to float, so a value too small for float, such as 1e-50, is
    // refused as 0.
    if (value && *value <= 0) {
        fail(fieldLabel(key), "must be above 0");
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<float>> FieldReader::numbers(std::string_view key, size_t minCount,
                                                       size_t maxCount) {
    const auto* v = field(key);
    return v ? toNumbers(*v, fieldLabel(key), minCount, maxCount) : std::nullopt;
}

std::optional<Color4B> FieldReader::color4(std::string_view key) {
    const auto* v = field(key);
    return v ? toColor4(*v, fieldLabel(key)) : std::nullopt;
}

std::optional<Vec2> FieldReader::vec2(std::string_view key) {
    auto xy = numbers(key, 2, 2);
    return xy ? std::optional<Vec2>({(*xy)[0], (*xy)[1]}) : std::nullopt;
}

std::optional<Size> FieldReader::size(std::string_view key) {
    auto wh = numbers(key, 2, 2);
    if (!wh) return std::nullopt;
    // Zero is allowed here, unlike in positiveNumber: [0, 5] is a valid size.
    if ((*wh)[0] < 0 || (*wh)[1] < 0) {
        fail(fieldLabel(key), "must not be negative");
        return std::nullopt;
    }
    return Size{(*wh)[0], (*wh)[1]};
}

std::optional<Vec2> FieldReader::scale(std::string_view key) {
    const auto* v = field(key);
    return v ? toScale(*v, fieldLabel(key)) : std::nullopt;
}

std::optional<Color3B> FieldReader::color(std::string_view key) {
    const auto* v = field(key);
    return v ? toColor(*v, fieldLabel(key)) : std::nullopt;
}

// Checks only the container; its elements are unchecked, and finish does not look inside them.
// Null without an error means the field is absent.
const nlohmann::json* FieldReader::array(std::string_view key) {
    const auto* v = field(key);
    if (v && !v->is_array()) {
        fail(fieldLabel(key), "must be an array");
        return nullptr;
    }
    return v;
}

// Keys inside the returned object are not covered by this reader's finish; they need a reader of
// their own.
const nlohmann::json* FieldReader::object(std::string_view key) {
    const auto* v = field(key);
    if (v && !v->is_object()) {
        fail(fieldLabel(key), "must be an object");
        return nullptr;
    }
    return v;
}

}  // namespace engine
