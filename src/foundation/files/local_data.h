// Records and texts in the preference store.
#pragma once

#include "foundation/files/json_helper.h"
#include "platform/storage/preferences.h"

namespace hearts {

struct LocalData {
  // A damaged record gives the default too.
  template <class T>
  static T GetObject(const QString& key, const T& defaultData = {}) {
    // The text is parsed anew at each call, so a change to the result lasts only once it is saved
    // again.
    return Json::Parse<T>(GetString(key)).value_or(defaultData);
  }

  template <class T>
  static void SaveObject(const QString& key, const T& data) {
    SaveString(key, Json::Text(data));
  }

  // Writes the wrapped form, which `JsonHelper::FromJsonWithObject` reads, and not the bare array
  // that `SaveObject` gives for the same vector.
  template <class T>
  static void SaveList(const QString& key, const std::vector<T>& list) {
    SaveString(key, JsonHelper::ToJson(list));
  }

  static void SaveString(const QString& key, const QString& text) {
    Preferences::SetString(key, text);
  }
  static QString GetString(const QString& key) { return Preferences::GetString(key); }
  static void DeleteData(const QString& key) { Preferences::DeleteKey(key); }
};

}  // namespace hearts
