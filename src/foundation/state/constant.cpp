#include "foundation/state/constant.h"

#include <algorithm>

#include "foundation/state/orvek_constants.h"
#include "foundation/state/player_progress.h"
#include "platform/storage/preferences.h"

namespace hearts {

int Constant::CardFrontSelectedInt() {
  return Preferences::GetInt(OrvekConstants::Key::KEY_FRONT_CARD_NUM);
}

int Constant::CardBackSelectedInt() {
  return Preferences::GetInt(OrvekConstants::Key::KEY_BACK_CARD_NUM);
}

QString Constant::GetCurrentVersion() { return Config::AppApiVersion(); }

std::int64_t Constant::GetLevel() { return PlayerProgress::CurrentLevel(); }

std::int64_t Constant::LevelSteps(int levelsPerStep) {
  return std::max<std::int64_t>(GetLevel() / levelsPerStep, 1);
}

}  // namespace hearts
