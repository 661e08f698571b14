/*
 * Fills the parts that show an achievement's goal: the icon, the name and the goal text. The icon
 * is looked up by what the goal counts, so all tiers of one kind share a picture.
 */
#include "rewards/achievements/achievement_tile.h"

#include <algorithm>
#include <array>

namespace hearts {
namespace {

struct GoalPicture {
  const char* unlockIdentifier;
  const char* sprite;
};

constexpr auto kOtherGoalPicture = "Images/icons/medal";
constexpr auto kGoalPictures = std::to_array<GoalPicture>({
    {"games_started", "Images/icons/cards"},
    {"games_completed", "Images/icons/medal"},
    {"games_won", "Images/icons/trophy"},
    {"games_lost", "Images/icons/heart"},
    {"consecutive_win", "Images/icons/flame"},
    {"no_points", "Images/icons/shield"},
    {"no_points_win", "Images/icons/crown"},
    {"shoot_the_moon", "Images/icons/moon"},
    {"hearts_broken", "Images/icons/heart_broken"},
    {"queen_of_spade", "Images/icons/queen"},
    {"coins_won", "Images/catalogue/coin_multiple"},
    {"coins_lost", "Images/icons/chest_open"},
    {"new_location", "Images/icons/map_pin"},
    {"ad_watched", "Images/icons/video"},
});

Sprite PictureOf(const AchievementData& entry) {
  const auto found =
      std::ranges::find(kGoalPictures, entry.Counted(), &GoalPicture::unlockIdentifier);
  // A goal that the table does not list, or an entry without a condition, gets the medal;
  // games_won gets the trophy.
  return found == kGoalPictures.end() ? kOtherGoalPicture : found->sprite;
}

}  // namespace

// The entry must have an item, which is read without a check. A missing condition does no harm
// here.
void AchievementTile::Describe(const AchievementData& entry) {
  setObjectName(entry.achievementName);
  Icon.SetSource(PictureOf(entry));
  // An empty title hides its label, leaving the goal text.
  TxtName.SetActive(!entry.item->title.isEmpty());
  TxtName.SetLocalizedText(entry.item->title);
  TxtTitle.SetLocalizedText(entry.item->detail);
}

}  // namespace hearts
