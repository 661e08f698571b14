// Turns a loaded item into the type that its caller asked for: a `Sprite`, or a record whose
// `Prepare(item)` resolves its pictures and checks it. An `std::optional` of a record accepts the
// document `null` as well.
#pragma once

#include <concepts>
#include <optional>

#include "platform/services/content_service.h"

namespace hearts {

template <class T>
[[nodiscard]] bool ReadContent(const ContentItem& item, T& value) {
  if constexpr (std::same_as<T, Sprite>) {
    value = item.picture;
    return !value.isEmpty();
  } else if constexpr (requires { value.has_value(); }) {
    const bool absent = item.picture.isEmpty() && item.document.is_null();
    return absent || ReadContent(item, value.emplace());
  } else {
    return item.document.is_object() && Json::Read(item.document, value) && value.Prepare(item);
  }
}

}  // namespace hearts
