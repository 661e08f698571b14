// What is packaged with the app: everything under `assets/`, by its path below that folder.
#pragma once

#include <QString>
#include <optional>

#include "platform/storage/json.h"

namespace hearts {

// Names a picture: a packaged SVG by its path without the ending ("Images/cards/0/12"), or a
// downloaded file by its absolute path. Empty for no picture.
using Sprite = QString;

struct Assets {
  // The path under which `QFile` finds an asset.
  static QString PathOf(const QString& path) { return ":/assets/" + path; }
  static std::optional<QString> Text(const QString& path);

  static QString FileOf(const Sprite& sprite);
  static bool HasPicture(const Sprite& sprite);

  // The configuration asset `assets/config/<name>.json`.
  template <class T>
  static std::optional<T> Load(const QString& name) {
    const auto text = Text("config/" + name + ".json");
    return text ? Json::Parse<T>(*text) : std::nullopt;
  }
};

}  // namespace hearts
