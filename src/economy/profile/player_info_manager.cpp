/*
 * Holds the player's profile in memory and writes it whole as JSON when it changes. The
 * constructor takes the preference copy if there is one, then the file, then a new guest, and
 * Adopt makes sure that the profile has at least one career. Careers are indexed by game mode, and
 * single stats change through ChangeStat, which saves and then raises OnPlayerInfoUpdated.
 */
#include "economy/profile/player_info_manager.h"

#include <QtDebug>
#include <algorithm>

#include "foundation/files/file_crud.h"
#include "foundation/reports/print_log.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

// Names the file, and the preference in which earlier versions kept the same text.
constexpr auto KEY_Saved_Player_Info = "Key_player_info_save";
constexpr int kGuestNumbers = 10'000;

std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  // Unsigned addition wraps, whereas signed overflow would be undefined behaviour.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::optional<ProfileFullData> LoadLegacyCopy() {
  const QString text = Preferences::GetString(KEY_Saved_Player_Info);
  if (text.isEmpty()) return std::nullopt;
  auto data = Json::Parse<ProfileFullData>(text);
  if (!data) PrintLog::Error("The player data saved in the preference store failed to parse.");
  return data;
}

std::optional<ProfileFullData> LoadFile() {
  const QString text = FileCRUD::LoadFromFile(KEY_Saved_Player_Info).value_or(QString());
  if (text.isEmpty()) return std::nullopt;
  auto data = Json::Parse<ProfileFullData>(text);
  if (!data) {
    PrintLog::Error("Failed to load player's saved data: the file holds no readable profile.");
    // Moved away so that the next save does not write over the unreadable text.
    FileCRUD::MoveAside(KEY_Saved_Player_Info);
  }
  return data;
}

ProfileFullData NewGuest() {
  ProfileFullData guest;
  guest.id = "invalid";
  guest.name = QString("Guest%1").arg(Random::Decoration().Range(0, kGuestNumbers));
  return guest;
}

std::int64_t ValueAfterSetting(EPlayerStats stat, std::int64_t old, std::int64_t value) {
  // Zero stands for no value yet, and setting zero clears a record. Otherwise a record only
  // improves: a best_time of 90 set to 120 stays 90, while a best_score of 500 set to 600 becomes
  // 600.
  if (old == 0 || value == 0) return value;
  if (stat == EPlayerStats::best_score) return std::max(old, value);
  const bool lessIsBetter = stat == EPlayerStats::best_time || stat == EPlayerStats::best_moves;
  return lessIsBetter ? std::min(old, value) : value;
}

}  // namespace

PlayerInfoManager::PlayerInfoManager() {
  // The preference copy goes first because it is deleted only after a save to the file has
  // succeeded; while it exists, the file may be missing.
  std::optional<ProfileFullData> stored = LoadLegacyCopy();
  _legacyCopyInUse = stored.has_value();
  if (!stored) stored = LoadFile();
  Adopt(stored ? std::move(*stored) : NewGuest());
  if (_legacyCopyInUse) SavePlayerData();
}

void PlayerInfoManager::SetPlayerData(const ProfileFullData& newData) {
  Adopt(newData);
  SavePlayerData();
  OnPlayerInfoUpdated.Raise(_profileFullData);
}

void PlayerInfoManager::SetPlayerName(const QString& playerName) {
  if (_profileFullData.name != playerName) {
    _profileFullData.name = playerName;
    SavePlayerData();
  }
  OnPlayerInfoUpdated.Raise(_profileFullData);
}

void PlayerInfoManager::SetPlayerAvatar(const QString& name) {
  _profileFullData.avatar = name;
  SavePlayerData();
}

std::int64_t PlayerInfoManager::GetStatValue(EPlayerStats stat, EGameMode gameMode) const {
  const auto index = static_cast<std::size_t>(gameMode);
  // A negative mode turns into a huge index, so it gives 0 like a mode without a career.
  return index < _profileFullData.stats.size() ? _profileFullData.stats[index].Value(stat) : 0;
}

std::int64_t PlayerInfoManager::GetPlayerTotalStats(EPlayerStats stat) const {
  const std::vector<Career>& careers = _profileFullData.stats;
  // Experience is written to all careers, so a sum would count it repeatedly. The first career
  // exists from the start and receives each change, while one added later has missed the earlier
  // ones.
  if (stat == EPlayerStats::xp || stat == EPlayerStats::level) return careers.front().Value(stat);
  std::int64_t total = 0;
  for (const Career& career : careers) total = WrappingAdd(total, career.Value(stat));
  return total;
}

Career PlayerInfoManager::GetPlayerStatsOfAGameMode(EGameMode gameMode) const {
  const auto found = std::ranges::find(_profileFullData.stats, NameOf(gameMode), &Career::mode);
  return found == _profileFullData.stats.end() ? Career() : *found;
}

void PlayerInfoManager::IncreasePlayerStats(EPlayerStats stat, std::int64_t amount,
                                            EGameMode gameMode) {
  ChangeStat(stat, gameMode, [amount](std::int64_t old) { return WrappingAdd(old, amount); });
}

void PlayerInfoManager::SetPlayerStats(EPlayerStats stat, std::int64_t value, EGameMode gameMode) {
  ChangeStat(stat, gameMode, [=](std::int64_t old) { return ValueAfterSetting(stat, old, value); });
}

void PlayerInfoManager::Adopt(ProfileFullData data) {
  _profileFullData = std::move(data);
  if (_profileFullData.stats.empty()) {
    _profileFullData.stats.push_back({.mode = NameOf(EGameMode::classic)});
  }
}

void PlayerInfoManager::ChangeStat(EPlayerStats stat, EGameMode gameMode,
                                   const NewValue& newValue) {
  // A negative mode must be refused before it is used as an index, where the resize would ask for
  // a huge vector.
  if (stat == EPlayerStats::games_played || NameOf(stat).isEmpty() || gameMode < EGameMode{}) {
    qWarning("The stats to update not found.");
    return;
  }
  std::vector<Career>& careers = _profileFullData.stats;
  const auto index = static_cast<std::size_t>(gameMode);
  if (careers.size() <= index) careers.resize(index + 1);
  // Taken after the resize, which may move the careers and leave an earlier reference dangling.
  Career& career = careers[index];

  if (stat == EPlayerStats::xp) {
    // Experience belongs to the player, not to a mode.
    for (Career& each : careers) each.xp = newValue(each.xp);
  } else if (std::int64_t* counter = career.Counter(stat)) {
    *counter = newValue(*counter);
  }
  if (stat == EPlayerStats::coins_won) {
    // Keeps the peak: if coins_won goes from 100 to 30, coins_max_won stays at 100.
    career.coins_max_won = std::max(career.coins_max_won, career.coins_won);
  }
  SavePlayerData();
  OnPlayerInfoUpdated.Raise(_profileFullData);
}

void PlayerInfoManager::SavePlayerData() {
  FileCRUD::SaveToFile(Json::Text(_profileFullData), KEY_Saved_Player_Info, [this](bool saved) {
    // `saved` is tested first, so a failed save leaves the flag set and the preference copy in
    // place for the next attempt.
    if (saved && std::exchange(_legacyCopyInUse, false)) {
      Preferences::DeleteKey(KEY_Saved_Player_Info);
    }
  });
}

}  // namespace hearts
