// JSON arrays in their two forms: bare, `[...]`, and wrapped, `{"Items":[...]}`. A text that does
// not parse gives nothing.
#pragma once

#include <optional>
#include <vector>

#include "platform/storage/json.h"

namespace hearts {

class JsonHelper {
 public:
  template <class T>
  static std::optional<std::vector<T>> FromJson(const QString& json) {
    return Json::Parse<std::vector<T>>(json);
  }

  template <class T>
  static std::optional<std::vector<T>> FromJsonWithObject(const QString& json) {
    return Json::Parse<Wrapper<T>>(json).value_or(Wrapper<T>()).Items;
  }

  template <class T>
  static QString ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return Json::Text(Wrapper<T>{array}, prettyPrint);
  }

  template <class T>
  static QString ToJsonForNonClassArray(const std::vector<T>& singleArray) {
    return Json::Text(singleArray);
  }

 private:
  template <class T>
  struct Wrapper {
    std::optional<std::vector<T>> Items;

    HEARTS_RECORD(Items)
  };
};

}  // namespace hearts
