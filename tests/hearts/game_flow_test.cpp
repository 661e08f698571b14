/*
 * Plays games on the headless table and checks the engine against rules worked out from the card
 * history, and against the stored coins, statistics and save text. Random games are refereed card
 * by card through OnCardPlayed. The other tests open a new game or resume a prepared endgame, run
 * to a chosen phase, act on the engine and look at what was scored, paid or saved. Loops over
 * several cases begin each one with Restart or Reinstall, so that nothing carries over.
 */
#include "foundation/state/constant.h"
#include "game_fixture.h"
#include "hearts/rules/heart_bot_logic.h"
#include "platform/core/time.h"

namespace hearts {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

class GameFlow : public GameTest {
 protected:
  // Referees every card of a game with random deals, and returns them all.
  CardValues PlayRefereedGame(BotLevel level, std::uint64_t seed) {
    options.seed = seed;
    Restart();
    // A profile without a completed game would get the fixed first deal, whatever the seed.
    Profile::SetPlayerStats(EPlayerStats::games_completed, 1);
    HeartBotLogic::Botlevel() = level;
    NewGame();
    Engine().Saves.HoldSaving();
    // Even seeds skip when they can and odd ones play on, so the ten seeds cover both ways to end
    // a round.
    table->skips = seed % 2 == 0;

    CardValues played;
    table->OnCardPlayed.Listen(owner, [&](CardValue card) {
      Referee(card);
      played.push_back(card);
    });
    EXPECT_TRUE(PlayUntil(GamePhase::gameOver));
    return played;
  }

  // Judges from the round's earlier cards, not from the engine's flags.
  void Referee(CardValue card) {
    // The history already ends with the card being judged, so it is left out.
    const CardValues before(table->history.begin(), table->history.end() - 1);
    // Cards already lying in the trick: with 9 earlier cards, 9 % 4 = 1, so this card is the
    // second of its trick.
    const auto inTrick = std::ssize(before) % kSeatCount;
    Situation situation = Engine().Deck.SituationOf(Engine().Turns.CurrentTurn);
    situation.trick.assign(before.end() - inTrick, before.end());
    situation.firstTrick = before.size() < kSeatCount;
    situation.heartsBroken = !OfSuit(before, Suit::heart).empty();
    EXPECT_TRUE(Holds(LegalCards(situation), card));
    // The checks below apply only to a card that leads a trick.
    if (inTrick > 0) return;

    EXPECT_EQ(Engine().Saves.Snapshot().FindFault(kSeatCount), std::nullopt);
    if (before.empty()) return;
    // The last four cards are the trick just finished, and the seat that played its winning card
    // must be the one leading now.
    const CardValues last(before.end() - kSeatCount, before.end());
    const CardValue won = last.at(static_cast<std::size_t>(WinnerOf(last)));
    EXPECT_EQ(situation.seat, Engine().Deck.GetCardOfIndex(won.Index).ParentListIndex);
  }
};

TEST_F(GameFlow, EveryGameIsLegalAddsUpAndEnds) {
  for (const BotLevel level : {BotLevel::Beginner, BotLevel::Intermediate, BotLevel::Advanced}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      SCOPED_TRACE(testing::Message() << NameOf(level) << ", seed " << seed);
      PlayRefereedGame(level, seed);
      for (std::size_t round = 0; std::cmp_less(round, table->round); ++round) {
        int sum = 0;
        for (const ScoreData& seat : Engine().Sheet.scoreDataList)
          sum += seat.roundScores.at(round);
        // Thirteen hearts and 13 for the queen of spades make 26. A seat that takes them all gives
        // 26 to each of the other three, which makes 78.
        EXPECT_THAT(sum, AnyOf(26, 78));
      }
      // The last in the ranking has the highest score, and the game ends only once somebody has
      // reached 50.
      EXPECT_GE(Engine().Seats[table->ranking.value().back()].finalScore, 50);
    }
  }
}

TEST_F(GameFlow, ASeedRepeatsAGame) {
  const CardValues first = PlayRefereedGame(BotLevel::Beginner, 7);
  EXPECT_EQ(PlayRefereedGame(BotLevel::Beginner, 7), first);
  // Both seeds are odd, so neither game skips and the difference comes from the seed.
  EXPECT_NE(PlayRefereedGame(BotLevel::Beginner, 9), first);
}

TEST_F(GameFlow, AFirstGameHasAFixedDealUntilThePlayerAsksForAnother) {
  NewGame();
  EXPECT_FALSE(Engine().ReDistribute());
  ASSERT_TRUE(PlayUntil(GamePhase::redealChoice));
  CardValues fixed;
  // Seat 1 is dealt the first card and every fourth after it: 0, 4, up to 48, thirteen in all.
  for (std::size_t i = 0; i < kCardsInDeck; i += kSeatCount) fixed.push_back({Constant::Deck1[i]});
  EXPECT_THAT(HandOf(1), UnorderedElementsAreArray(fixed));
  EXPECT_TRUE(std::ranges::is_sorted(HandOf(1), InHandOrder));
  EXPECT_TRUE(std::ranges::is_sorted(HandOf(0), InDisplayOrder));

  EXPECT_TRUE(Engine().ReDistribute());
  ASSERT_TRUE(PlayUntil(GamePhase::redealChoice));
  EXPECT_THAT(HandOf(1), testing::Not(UnorderedElementsAreArray(fixed)));
  EXPECT_EQ(Engine().Saves.Snapshot().FindFault(kSeatCount), std::nullopt);
  // Dealing again does not count as starting another game.
  EXPECT_EQ(Stat(EPlayerStats::games_started), 1);

  ASSERT_TRUE(PlayUntil(GamePhase::humanTurn));
  EXPECT_FALSE(Engine().ReDistribute());
  Wait(2);
  // While the human is to move nothing is scheduled, so the loop can sleep.
  EXPECT_FALSE(Run::Current().Loop().SecondsUntilNextFrame());
}

TEST_F(GameFlow, ADamagedSpeedDoesNotHoldTheDealStill) {
  Preferences::SetFloat("vantlespeed", 0);
  NewGame();
  Wait(5);
  EXPECT_EQ(Engine().Phase(), GamePhase::redealChoice);
}

TEST_F(GameFlow, ThePassGoesLeftRightAndAcross) {
  for (const auto& [direction, receiver] :
       {std::pair(PassDirection::LEFT, 3), {PassDirection::RIGHT, 1}, {PassDirection::CROSS, 2}}) {
    Reinstall();
    NewGame();
    Engine().Turns.currentPassDirection = direction;
    ASSERT_TRUE(PlayUntil(GamePhase::passChoice));
    const Cards hand = Engine().Seats.Human().CardList;
    // A card named twice, another seat's card and a throw during the pass are each refused, and
    // the valid pass below must still go through.
    EXPECT_FALSE(Engine().Pass({hand[0], hand[1], hand[1]}));
    EXPECT_FALSE(Engine().Pass({hand[0], hand[1], Engine().Seats[1].CardList[0]}));
    EXPECT_FALSE(Engine().Throw(*hand[0]));

    const Cards given{hand[0], hand[5], hand[9]};
    ASSERT_TRUE(Engine().Pass(given));
    ASSERT_TRUE(PlayUntil(GamePhase::waiting));
    EXPECT_THAT(HandOf(receiver), IsSupersetOf(ValuesOf(given)));
    EXPECT_FALSE(Engine().PlayerCanTouchCards());
  }
}

TEST_F(GameFlow, TheFirstHeartHoldsTheTurnForThreeRealSeconds) {
  SaveStateHearts state =
      Endgame({{"2H 3H", "4H 6C", "8C 9C", "2D 3D"}}, {{0, 23, 0, 0}}, {{0, 0, 0, 0}});
  // Endgame marks hearts as broken, so both flags are cleared to make the 2H the first heart.
  state.heartBroken = state.hasHeartBroken = false;
  Resume(state);
  // At double speed a pause kept in game time would be over after 1.5 seconds; the banner must
  // still show after three.
  Time::SetScale(2);
  ASSERT_TRUE(Engine().Throw(TheCard("2H")));
  Wait(3);
  EXPECT_TRUE(table->Shows(TablePart::heartBrokenBanner));
  EXPECT_EQ(Engine().Deck.CurrentThrownCards.size(), 1U);
  Wait(0.6);
  EXPECT_FALSE(table->Shows(TablePart::heartBrokenBanner));
  EXPECT_EQ(Engine().Deck.CurrentThrownCards.size(), 3U);
  EXPECT_EQ(Stat(EPlayerStats::hearts_broken), 1);
}

TEST_F(GameFlow, ASkipAtAnyMomentScoresTheRoundOnceAndLeavesNoSeatMarked) {
  for (const GamePhase phase :
       {GamePhase::humanTurn, GamePhase::cardFlying, GamePhase::gathering}) {
    Reinstall();
    Resume(SkippableEndgame({{1, 2, 3, 4}}));
    table->skips = false;
    ASSERT_TRUE(PlayUntil(phase));
    EXPECT_TRUE(Engine().Skip());
    // A skip during a card's flight is accepted, but the round does not end at once as it does in
    // the other two phases.
    EXPECT_EQ(Engine().Phase() == GamePhase::roundEnd, phase != GamePhase::cardFlying);
    // Tries to skip again for six seconds; a second success would score the round twice.
    EXPECT_FALSE(WaitUntil([this] { return Engine().Skip(); }, 6));

    EXPECT_EQ(Engine().Phase(), GamePhase::betweenRounds);
    EXPECT_FALSE(table->Shows(TablePart::skipButton));
    // The totals 1, 2, 3, 4 plus the 20 and 6 already taken give 21, 8, 3, 4.
    EXPECT_THAT(Engine().Sheet.Totals(), ElementsAre(21, 8, 3, 4));
    EXPECT_FALSE(StoredText().contains("\"Thrown\":true"));
    EXPECT_EQ(Stat(EPlayerStats::xp), 2);
  }
}

TEST_F(GameFlow, ThePlaceDecidesCoinsExperienceAndStreak) {
  const struct {
    PerSeat<int> totals;
    int coins, xp, streak;
  } cases[] = {
      {{{0, 44, 20, 30}}, 2 * kStake, 70, 4},
      {{{0, 44, 19, 20}}, 0, 10, 3},
      {{{0, 44, 19, 19}}, -kStake, 25, 0},
  };
  for (const auto& each : cases) {
    Reinstall();
    // Starting from 3 tells the outcomes apart: a win makes 4, second place keeps 3 and third
    // resets to 0.
    Profile::SetPlayerStats(EPlayerStats::consecutive_win, 3);
    Resume(SkippableEndgame(each.totals));
    ASSERT_TRUE(PlayUntil([this] { return table->IsFinished(); }));
    EXPECT_EQ(Coins(), kStartCoins + each.coins);
    EXPECT_EQ(Stat(EPlayerStats::coins_won) - Stat(EPlayerStats::coins_lost), each.coins);
    EXPECT_EQ(Stat(EPlayerStats::xp), each.xp);
    EXPECT_EQ(Stat(EPlayerStats::consecutive_win), each.streak);
    EXPECT_EQ(Stat(EPlayerStats::games_completed), 1);
    EXPECT_EQ(StoredText(), "");
  }
}

TEST_F(GameFlow, AWinnerWhoLeavesAtOnceIsPaidWhenTheSceneEnds) {
  Resume(SkippableEndgame({{0, 44, 30, 30}}));
  ASSERT_TRUE(PlayUntil(GamePhase::gameOver));
  EXPECT_TRUE(Engine().Leave(Forfeit::stakeAndGame));
  // Leaving after the end costs no stake, and the prize is not yet paid at this point.
  EXPECT_EQ(Coins(), kStartCoins);
  LoadScene<Scene>("menu");
  OwedPrize::Credit(100);
  // The prize arrives exactly once: 2000 + 2 * 500 = 3000 coins.
  EXPECT_EQ(Coins(), kStartCoins + 2 * kStake);
}

TEST_F(GameFlow, LeavingChargesOnceAndSavesNothingMore) {
  NewGame();
  ASSERT_TRUE(PlayUntil(GamePhase::cardFlying));
  EXPECT_TRUE(Engine().Leave(Forfeit::stakeAndGame));
  EXPECT_FALSE(Engine().Leave(Forfeit::stakeAndGame));
  // Gives the card in flight and anything else pending time to finish, to show that none of it
  // saves or charges again.
  Wait(5);
  EXPECT_EQ(StoredText(), "");
  EXPECT_EQ(Coins(), kStartCoins - kStake);
  EXPECT_EQ(Stat(EPlayerStats::games_started), 1);
  EXPECT_EQ(Stat(EPlayerStats::games_lost), 1);
}

TEST_F(GameFlow, NothingIsSavedBeforeTheStakeIsAccepted) {
  NewGame();
  Engine().Saves.HoldSaving();
  ASSERT_TRUE(PlayUntil(GamePhase::redealChoice));
  EXPECT_EQ(StoredText(), "");
  EXPECT_EQ(Stat(EPlayerStats::games_started), 0);
  // Resuming writes the save at once, without waiting for another move.
  Engine().Saves.ResumeSaving();
  EXPECT_NE(StoredText(), "");
}

}  // namespace
}  // namespace hearts
