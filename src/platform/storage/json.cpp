/*
 * Holds the parts of the JSON layer that need no template: parsing with a depth limit, dumping,
 * and converting scalars. The readers for flags and numbers take matching JSON types directly and
 * pass the rest to ReadQuoted, which parses the inside of a string and returns through Json::Read.
 * Malformed text gives nothing instead of an exception.
 */
#include "platform/storage/json.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>

namespace hearts {
namespace {

constexpr int kMaxDepth = 32;

// An empty text counts as a missing value.
template <class T>
bool ReadQuoted(const JsonValue& json, T& value) {
  const auto* text = json.get_ptr<const std::string*>();
  if (!text) return false;
  if (text->empty()) return true;
  // Lower case lets "True" parse as a flag.
  const auto inner = Json::ParseValue(QString::fromStdString(*text).toLower());
  // A string within the string is refused, so this recursion ends after one level.
  return inner && !inner->is_string() && Json::Read(*inner, value);
}

}  // namespace

std::optional<JsonValue> Json::ParseValue(const QString& text) {
  bool tooDeep = false;
  const auto keep = [&tooDeep](int depth, JsonValue::parse_event_t, JsonValue&) {
    // Once set, the flag refuses every later event too.
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  JsonValue json = JsonValue::parse(text.toStdString(), keep, /*allow_exceptions=*/false);
  if (tooDeep || json.is_discarded()) return std::nullopt;
  return std::optional<JsonValue>(std::in_place, std::move(json));
}

// Invalid UTF-8 is replaced; by default the library would throw.
QString Json::Dump(const JsonValue& json, bool pretty) {
  return QString::fromStdString(
      json.dump(pretty ? 4 : -1, ' ', false, JsonValue::error_handler_t::replace));
}

std::string Json::DumpCompact(const JsonValue& json) {
  return json.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

const JsonValue* Json::Member(const JsonValue& object, const char* key) {
  // On a value that is not an object, find gives end, so the result is null.
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

JsonValue Json::WriteScalar(float value) {
  // Through its shortest text, so that 0.1F is written as 0.1.
  std::array<char, 32> text{};
  double widened = 0;
  std::from_chars(text.begin(), std::to_chars(text.begin(), text.end(), value).ptr, widened);
  // Infinity and NaN survive the trip through text and become 0 here.
  return WriteScalar(widened);
}

JsonValue Json::WriteScalar(double value) { return std::isfinite(value) ? value : 0.0; }

JsonValue Json::WriteScalar(const QString& value) { return value.toStdString(); }

bool Json::ReadScalar(const JsonValue& json, bool& value) {
  if (json.is_boolean()) {
    value = json.get<bool>();
  } else if (json.is_number()) {
    value = json.get<double>() != 0;
  } else {
    return ReadQuoted(json, value);
  }
  return true;
}

bool Json::ReadScalar(const JsonValue& json, std::int64_t& value) {
  // Tested first, because is_number_integer is also true for unsigned numbers.
  if (json.is_number_unsigned()) {
    value = Saturate<std::int64_t>(json.get<std::uint64_t>());
  } else if (json.is_number_integer()) {
    value = json.get<std::int64_t>();
  } else if (json.is_number_float()) {
    value = Saturate<std::int64_t>(json.get<double>());
  } else {
    return ReadQuoted(json, value);
  }
  return true;
}

bool Json::ReadScalar(const JsonValue& json, float& value) {
  // Starts from the current value, which an empty text leaves unchanged.
  double wide = value;
  const bool read = ReadScalar(json, wide);
  // A number such as 1e300 becomes FLT_MAX; casting it unclamped would be undefined.
  value = static_cast<float>(std::clamp<double>(wide, -FLT_MAX, FLT_MAX));
  return read;
}

bool Json::ReadScalar(const JsonValue& json, double& value) {
  if (!json.is_number()) return ReadQuoted(json, value);
  value = json.get<double>();
  return true;
}

bool Json::ReadScalar(const JsonValue& json, QString& value) {
  if (json.is_structured()) return false;
  // Numbers and flags are taken as their JSON text, so 5 reads as "5".
  value = json.is_string() ? QString::fromStdString(json.get<std::string>()) : Dump(json);
  return true;
}

}  // namespace hearts
