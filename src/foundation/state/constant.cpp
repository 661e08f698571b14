#include "foundation/state/constant.h"

#include <algorithm>

#include "foundation/state/orvek_constants.h"
#include "foundation/state/player_progress.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

// A stored design that has no picture gives way to the first, so that cards are never blank.
int StoredDesign(const QString& key, const QString& pictureOfDesign) {
  const int design = Preferences::GetInt(key);
  return Assets::HasPicture(pictureOfDesign.arg(design)) ? design : 0;
}

}  // namespace

int Constant::CardFrontSelectedInt() {
  return StoredDesign(OrvekConstants::Key::KEY_FRONT_CARD_NUM, "Images/cards/%1/0");
}

int Constant::CardBackSelectedInt() {
  return StoredDesign(OrvekConstants::Key::KEY_BACK_CARD_NUM, "Images/CardsBack/%1");
}

QString Constant::GetCurrentVersion() { return Config::AppApiVersion(); }

std::int64_t Constant::GetLevel() { return PlayerProgress::CurrentLevel(); }

std::int64_t Constant::LevelSteps(int levelsPerStep) {
  return std::max<std::int64_t>(GetLevel() / levelsPerStep, 1);
}

}  // namespace hearts
