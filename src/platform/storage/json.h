// JSON for plain records: compact, in declared order, base fields first, enumerations as numbers.
// A missing or null key keeps its default, an unknown key is ignored, a number may come in quotes,
// and a value of the wrong shape fails the whole read.
//
//   struct Reward { std::int64_t amount = 0; QString item; HEARTS_RECORD(amount, item) };
//   std::optional<Reward> reward = Json::Parse<Reward>(text);
#pragma once

#include <QString>
#include <array>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/numbers.h"

// The field's own name becomes the key, so renaming a field changes the stored format.
#define HEARTS_VISIT_FIELD(field) visit(#field, record.field);

// Names the fields that are stored, inside the record's definition.
#define HEARTS_RECORD(...)                                                     \
  static void VisitFields(auto& record, const auto& visit) {                   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HEARTS_VISIT_FIELD, __VA_ARGS__)) \
  }

// The base's fields go through the same visitor and so land in the same JSON object, not in a
// nested one.
#define HEARTS_DERIVED_RECORD(Base, ...)                                       \
  static void VisitFields(auto& record, const auto& visit) {                   \
    Base::VisitFields(record, visit);                                          \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HEARTS_VISIT_FIELD, __VA_ARGS__)) \
  }

namespace hearts {

using JsonValue = nlohmann::ordered_json;

// Write builds a JSON tree, Append writes compact text without one, and Read fills an existing
// value. Each picks its branch by type at compile time and recurses into optionals, lists and
// record fields. The order of the branches matters, because a type can fit several: QString, for
// one, has a value_type and must be caught before the lists. A new kind of value needs a branch in
// all three, and Write and Append must agree, or Text would differ between its pretty and compact
// forms.
class Json {
 public:
  template <class T>
  static std::optional<T> Parse(const QString& text) {
    const auto json = ParseValue(text);
    T value{};
    // Read counts null as a success, so a document that is just null has to be refused here.
    if (!json || json->is_null() || !Read(*json, value)) return std::nullopt;
    return value;
  }

  // The same text as `Dump(Write(value), pretty)`. Compact text is written straight from the
  // record, which is several times faster: games are saved after every card.
  template <class T>
  static QString Text(const T& value, bool pretty = false) {
    if (pretty) return Dump(Write(value), pretty);
    std::string text;
    Append(text, value);
    return QString::fromStdString(text);
  }

  // Nothing when the text is not JSON, or is nested deeper than any record could be.
  static std::optional<JsonValue> ParseValue(const QString& text);
  static QString Dump(const JsonValue& json, bool pretty = false);

  template <class T>
  static JsonValue Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      // The number is what gets stored, so an enumerator must keep its number once data has been
      // saved.
      return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, JsonValue>) {
      // JsonValue is matched here because it has a value_type of its own and would otherwise be
      // taken for a list.
      return value;
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, QString>) {
      return WriteScalar(value);
    } else if constexpr (requires { value.has_value(); }) {
      // Null makes Read keep the default, so an empty optional comes back empty if that is its
      // default.
      return value ? Write(*value) : JsonValue();
    } else if constexpr (requires { typename T::value_type; }) {
      JsonValue array = JsonValue::array();
      for (const auto& element : value) array.push_back(Write<typename T::value_type>(element));
      return array;
    } else {
      // Created as an object up front, so a record without fields gives {} and not null.
      JsonValue object = JsonValue::object();
      T::VisitFields(value,
                     [&](const char* key, const auto& field) { object[key] = Write(field); });
      return object;
    }
  }

  template <class T>
  static bool Read(const JsonValue& json, T& value) {
    // Leaves the value as it was, which is how a null key keeps its default.
    if (json.is_null()) return true;
    if constexpr (std::is_same_v<T, JsonValue>) {
      value = json;
      return true;
    } else if constexpr (requires { ReadScalar(json, value); }) {
      // The overloads take their target by reference, so only an exact type gets here; an int
      // matches none and goes on to the next branch.
      return ReadScalar(json, value);
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
      auto wide = static_cast<std::int64_t>(value);
      const bool read = ReadScalar(json, wide);
      // Numbers are limited to 32 bits here: 3000000000 ends up as 2147483647 in an int. An
      // std::int64_t took the branch above and keeps its full range.
      value = static_cast<T>(Saturate<std::int32_t>(wide));
      return read;
    } else if constexpr (requires { value.has_value(); }) {
      // The optional holds a fresh value from here on, even if reading into it fails.
      return Read(json, value.emplace());
    } else if constexpr (requires { typename T::value_type; }) {
      if (!json.is_array()) return false;
      // The stored list replaces default elements instead of adding to them.
      value.clear();
      for (const JsonValue& each : json) {
        typename T::value_type element{};
        // Elements read before the bad one stay in the list; Parse drops such a partial result. A
        // null element does not fail but keeps its initial value, so [1,null] gives 1 and 0 for
        // integers.
        if (!Read(each, element)) return false;
        value.push_back(std::move(element));
      }
      return true;
    } else {
      bool read = json.is_object();
      T::VisitFields(value, [&](const char* key, auto& field) {
        // Read stands before `&& read`, so the remaining fields are still filled after one has
        // failed. A missing key does not affect the result.
        if (const JsonValue* member = Member(json, key)) read = Read(*member, field) && read;
      });
      return read;
    }
  }

 private:
  template <class T>
  static void Append(std::string& text, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      // Caught before the integral types, which include bool and would write 1 or 0.
      text += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      AppendInteger(text, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
      AppendInteger(text, value);
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, QString> ||
                         std::is_same_v<T, JsonValue>) {
      // Text needs escaping and floats need their shortest form, so these take the route through
      // Write.
      text += DumpCompact(Write(value));
    } else if constexpr (requires { value.has_value(); }) {
      if (value) {
        Append(text, *value);
      } else {
        text += "null";
      }
    } else if constexpr (requires { typename T::value_type; }) {
      text += '[';
      for (bool first = true; const auto& element : value) {
        // The exchange returns the old flag and clears it, so a comma precedes each element except
        // the first.
        if (!std::exchange(first, false)) text += ',';
        Append<typename T::value_type>(text, element);
      }
      text += ']';
    } else {
      text += '{';
      bool first = true;
      T::VisitFields(value, [&](const char* key, const auto& field) {
        if (!std::exchange(first, false)) text += ',';
        text += '"';
        // Keys are C++ field names and need no escaping.
        text += key;
        text += "\":";
        Append(text, field);
      });
      text += '}';
    }
  }

  static void AppendInteger(std::string& text, auto value) {
    // The longest 64-bit number, -9223372036854775808, takes 20 characters, so to_chars has room
    // enough.
    std::array<char, 24> digits{};
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr);
  }
  static std::string DumpCompact(const JsonValue& json);

  static const JsonValue* Member(const JsonValue& object, const char* key);
  static JsonValue WriteScalar(float value);
  static JsonValue WriteScalar(double value);
  static JsonValue WriteScalar(const QString& value);
  static bool ReadScalar(const JsonValue& json, bool& value);
  static bool ReadScalar(const JsonValue& json, std::int64_t& value);
  static bool ReadScalar(const JsonValue& json, float& value);
  static bool ReadScalar(const JsonValue& json, double& value);
  static bool ReadScalar(const JsonValue& json, QString& value);
};

}  // namespace hearts
