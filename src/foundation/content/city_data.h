// The table list as content. A card carries only its looks: its fees and its level come from the
// remote configuration, by its place in the list.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/services/content_service.h"

namespace hearts {

struct CityData {
  // An English text, translated where the language tables know it.
  QString name;
  Sprite picture;

  bool operator==(const CityData&) const = default;
  HEARTS_RECORD(name, picture)
};

using CityList = std::vector<CityData>;

struct CitiesListScriptableObject {
  // Cards 1 and up; the free table, card 0, is always the menu's own.
  CityList CitList;

  // Resolves the pictures. False if the list is not fit to be shown.
  bool Prepare(const ContentItem& item) {
    return std::ranges::all_of(CitList, [&](CityData& city) { return item.Resolve(city.picture); });
  }

  HEARTS_RECORD(CitList)
};

}  // namespace hearts
