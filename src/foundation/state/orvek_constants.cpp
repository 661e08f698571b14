/*
 * Keeps run state and saved preferences in step. The level and XP baselines are read from the
 * preferences when first needed and then served from the run's copy, and their setters write both
 * places. The version and the session count also have a run copy, but their getters look at that
 * copy alone, so they tell nothing until this run has set them. Game speed and the two reward
 * flags have no copy and go to the preferences on each call.
 */
#include "foundation/state/orvek_constants.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/numbers.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKeyLastLevel = "KeyLastLevel";
constexpr auto kKeyLastXp = "KeyLastXp";
constexpr auto kKeyVersion = "Key_Version_Number";
constexpr auto kKeyCompensated = "UiUpdateCompensated";

struct SessionState {
  int count = 0;
};

// Zero, negative and unchanged values are ignored, so a baseline cannot fall within a run. The
// comparison is with the run's copy, which is -1 until the first read or write. The preference
// holds a float, exact for whole numbers up to 16,777,216, while the copy keeps every digit.
void RaiseBaseline(std::int64_t& cached, const QString& key, std::int64_t value) {
  if (value <= 0 || value <= cached) return;
  cached = value;
  Preferences::SetFloat(key, static_cast<float>(value));
}

// The member pointer picks which configured page to look up, so all five getters share one
// fallback rule.
QString Page(QString PageAddresses::*address, const QString& packagedName) {
  const QString& configured = Run::Current().Config().pages.*address;
  return configured.isEmpty() ? packagedName : configured;
}

}  // namespace

// The names stand in the order of the enum, whose value is the index: `game_exit` is 3 and finds
// the fourth entry. A new action needs its name at the same position; past the end, `at` throws.
QString NameOf(GameActionsEnum action) {
  static constexpr std::array kNames = {
      "none",     "login",    "game_start",          "game_exit", "end_game",
      "exit_app", "new_game", "continue_saved_game", "app_open",  "next_round"};
  return kNames.at(static_cast<std::size_t>(action));
}

QString OrvekConstants::Url::PRIVACY_POLICY_URL() {
  return Page(&PageAddresses::privacyPolicy, "privacy_policy");
}

QString OrvekConstants::Url::TERMS_OF_USE_URL() {
  return Page(&PageAddresses::termsOfUse, "terms_of_use");
}

QString OrvekConstants::Url::COMPANY_WEBSITE_LINK() {
  return Page(&PageAddresses::website, "website");
}

QString OrvekConstants::Url::ABOUT_US_LINK() { return Page(&PageAddresses::aboutUs, "about_us"); }

QString OrvekConstants::Url::FEEDBACK_URL() { return Page(&PageAddresses::feedback, "feedback"); }

// Up to 99 gives the small heap, 100 to 999 the multiple, and 1000 or more the plain coin. Zero
// and negative amounts also get the small heap.
QString OrvekConstants::Names::GetCoinName(std::int64_t coinRequired) {
  if (coinRequired < 100) return "coin_small_heap";
  return coinRequired < 1000 ? "coin_multiple" : "coin";
}

std::int64_t OrvekConstants::LastLevel() {
  std::int64_t& level = PerRun<State>().lastLevel;
  // A level starts at 1, so a copy of 0 or less counts as not loaded. If the preference itself
  // holds such a value, the next call reads it again and the caller still gets 1.
  if (level <= 0) level = Saturate<std::int64_t>(Preferences::GetFloat(kKeyLastLevel, 1));
  return std::max<std::int64_t>(level, 1);
}

void OrvekConstants::SetLastLevel(std::int64_t level) {
  RaiseBaseline(PerRun<State>().lastLevel, kKeyLastLevel, level);
}

std::int64_t OrvekConstants::LastXp() {
  std::int64_t& xp = PerRun<State>().lastXp;
  // Unlike the level, 0 is a real value here, so only a negative copy triggers the read.
  if (xp < 0) xp = Saturate<std::int64_t>(Preferences::GetFloat(kKeyLastXp));
  return xp;
}

void OrvekConstants::SetLastXp(std::int64_t xp) {
  RaiseBaseline(PerRun<State>().lastXp, kKeyLastXp, xp);
}

void OrvekConstants::SetStoredVersion(const QString& version) {
  // The run's copy starts empty, so the first non-empty version of a run is written even if the
  // preferences already hold it.
  if (version == StoredVersion()) return;
  PerRun<State>().storedVersion = version;
  Preferences::SetString(kKeyVersion, version);
}

bool OrvekConstants::LevelUpRewardsCompensated() { return Preferences::GetFlag(kKeyCompensated); }

void OrvekConstants::SetLevelUpRewardsCompensated(bool compensated) {
  Preferences::SetFlag(kKeyCompensated, compensated);
}

float OrvekConstants::GameSpeed() {
  // At a damaged speed, the fade between two scenes would never end.
  const float speed = Preferences::GetFloat(KEY_GAME_SPEED, DEFAULT_GAME_SPEED);
  return std::isfinite(speed) && speed > 0 ? speed : DEFAULT_GAME_SPEED;
}

// Stored as given; `GameSpeed()` does the checking when it reads.
void OrvekConstants::SetGameSpeed(float speed) { Preferences::SetFloat(KEY_GAME_SPEED, speed); }

bool OrvekConstants::CanShowTutorialForRewardCollection() {
  return Preferences::GetInt(KEY_REWARD_COLLECTION_TUTORIAL_SHOWN) == 0;
}

void OrvekConstants::SetCanShowTutorialForRewardCollection(bool canShow) {
  // The key records that the tutorial was shown, the opposite of `canShow`, hence the negation.
  Preferences::SetFlag(KEY_REWARD_COLLECTION_TUTORIAL_SHOWN, !canShow);
}

int Sessions::SessionCount() { return PerRun<SessionState>().count; }

void Sessions::SetSessionCount(int count) {
  PerRun<SessionState>().count = std::max(SessionCount(), count);
}

void Sessions::IncreaseSessionCount() {
  // Counts on from the saved number, not the run's copy: a saved 4 becomes 5 in both. Each call
  // adds one, so it belongs once in an app start.
  const int count = SaturatingAdd(Preferences::GetInt(KeySessionCount), 1);
  Preferences::SetInt(KeySessionCount, count);
  SetSessionCount(count);
}

QString Config::AppApiVersion() { return Device::Get().appVersion; }

}  // namespace hearts
