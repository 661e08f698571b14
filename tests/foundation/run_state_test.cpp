/*
 * Covers state and rules that hold across a run: the stored level baseline, the fixed decks, the
 * reward arithmetic and the host ping. Rewards read the player's level and multiplier through a
 * linked PlayerProgress, which a test replaces with fixed numbers.
 */
#include <QTest>
#include <numeric>

#include "foundation/network/network_utility.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/state/constant.h"
#include "foundation/state/player_progress.h"
#include "support/loopback_server.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using RunState = RunTest;

struct FixedProgress : PlayerProgress {
  std::int64_t Level() const override { return level; }
  float LevelRewardsMultiplier() const override { return multiplier; }

  std::int64_t level = 1;
  float multiplier = 1;
};

TEST_F(RunState, TheLevelBaselineOnlyRisesAndIsStored) {
  EXPECT_EQ(OrvekConstants::LastLevel(), 1);
  // Only the 5 takes effect, since 3 and 0 are lower. The restart then shows that it was stored.
  for (const int level : {5, 3, 0}) OrvekConstants::SetLastLevel(level);
  Restart();
  EXPECT_EQ(OrvekConstants::LastLevel(), 5);
}

TEST_F(RunState, EachFixedDeckHoldsEveryCardOnce) {
  Constant::FixedDeck cards{};
  std::iota(cards.begin(), cards.end(), 0);
  for (const auto& deck :
       {Constant::Deck1, Constant::Deck2, Constant::Deck3, Constant::Deck4, Constant::Deck5}) {
    // Being a permutation of 0 upwards rules out both a missing and a repeated card.
    EXPECT_TRUE(std::ranges::is_permutation(deck, cards));
  }
}

TEST_F(RunState, RewardsGrowWithTheLevelAndNeverOverflow) {
  auto& progress = Link<PlayerProgress>::Install<FixedProgress>();
  EXPECT_EQ(OrvekUtil::GetAdjustedReward(250, 100), 200);
  progress.level = 3;
  // Three times 250 is 750, cut down to 700 as a multiple of 100.
  EXPECT_EQ(OrvekUtil::GetAdjustedReward(250, 100), 700);
  EXPECT_EQ(OrvekUtil::GetAdjustedReward(1LL << 32, 1), 3LL << 32);
  progress.multiplier = 1000;
  // A result too large for 64 bits stops at INT64_MAX and does not wrap.
  EXPECT_EQ(OrvekUtil::GetAdjustedReward(250, 1), INT64_MAX);

  for (const auto& [level, coins] : {std::pair{1, 100}, {2, 700}, {5, 2800}, {6, 3600}}) {
    EXPECT_EQ(OrvekUtil::GetCoinsValueForLevel(100, level, 100), coins) << level;
  }
}

TEST_F(RunState, APingTellsALiveHostFromADeadOne) {
  LoopbackServer server;
  // The address is taken once, so the second ping still aims at the stopped server.
  const auto ping = [this, host = QUrl(server.Url("/")).authority()] {
    std::optional<bool> answer;
    NetworkUtility::PingHost(owner, host, [&](bool alive) { answer = alive; });
    // An unset answer means no reply yet, which is different from false. Each pass runs a frame
    // until the callback has written it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      Frame();
      return answer.has_value();
    }));
    return answer;
  };
  EXPECT_EQ(ping(), true);
  server.Stop();
  EXPECT_EQ(ping(), false);
}

}  // namespace

}  // namespace hearts
