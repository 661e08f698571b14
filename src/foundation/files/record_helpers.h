// Copying helpers for records and short arrays.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/storage/json.h"

namespace hearts {

template <class T1, class T2>
struct CastHelper {
  // Fields of the same name carry over, and the others keep their defaults. Nothing when a field
  // does not fit its namesake.
  static std::optional<T2> ToSecondClass(const T1& from) {
    auto converted = Json::Parse<T2>(Json::Text(from));
    if (!converted) qInfo("A record does not fit the type that it is cast to.");
    return converted;
  }
};

// Each returns a changed copy, or, given a pointer, changes the array itself.
template <class T>
struct ArrayHelper {
  static std::vector<T> Add(std::vector<T> array, const T& data) {
    Add(&array, data);
    return array;
  }

  static std::vector<T> Remove(std::vector<T> array, const T& data) {
    Remove(&array, data);
    return array;
  }

  static void Add(std::vector<T>* array, const T& data) {
    if (array) array->push_back(data);
  }

  // Only the first occurrence.
  static void Remove(std::vector<T>* array, const T& data) {
    if (!array) return;
    if (const auto found = std::ranges::find(*array, data); found != array->end())
      array->erase(found);
  }
};

}  // namespace hearts
