/*
 * Checks when a rating prompt is due, by moving the clock, counting wins and restarting. The tests
 * ask `ShouldAskForRating` just before and just after a condition is met.
 */
#include "ads/rating/game_rating_manager.h"

#include "ads/ads_fixture.h"

namespace hearts {
namespace {

using RatingRules = AdsTest;

GameRatingManager& Rating() { return GameRatingManager::Instance(); }

TEST_F(RatingRules, EachPromptNeedsPlayTimeDaysAndMoreWinsThanTheLast) {
  Rating().IncreaseGameWonCount();
  // 299 seconds are too few, and the two more below make 301, which is enough.
  Away(299);
  EXPECT_FALSE(Rating().ShouldAskForRating());
  Away(2);
  EXPECT_TRUE(Rating().ShouldAskForRating());
  Rating().IncrementRatePanelShownCount();

  Restart();
  Rating().IncreaseGameWonCount();
  Rating().IncreaseGameWonCount();
  Away(3 * 24 * 60 * 60);
  // Three days have passed, but two wins since the last prompt do not suffice; the third does.
  EXPECT_FALSE(Rating().ShouldAskForRating());
  Rating().IncreaseGameWonCount();
  EXPECT_TRUE(Rating().ShouldAskForRating());
  Device::Get().OverrideReachability(false);
  EXPECT_FALSE(Rating().ShouldAskForRating());
}

TEST_F(RatingRules, APlayerWhoRatedIsAskedAgainOnlyAfterARemoteResetOnANewVersion) {
  const QMap<QString, QString> remote{
      {"game_rating_conditions", R"({"ratePanelFrequencyOnWin": [0]})"},
      {"game_rating_conditions_reset_flag", "True"}};
  Start(remote);
  Rating().SetHasRated();
  EXPECT_FALSE(Rating().ShouldAskForRating());

  // The reset works once: the first pass asks again on version 99.0, and after rating there the
  // second does not.
  for (const bool due : {true, false}) {
    Start(remote);
    Device::Get().appVersion = "99.0";
    EXPECT_EQ(Rating().ShouldAskForRating(), due);
    Rating().SetHasRated();
  }
}

}  // namespace
}  // namespace hearts
