/*
 * Checks that a game cut off at a write of its record goes on to the same score and coins. The
 * fixture stores a record, lets the headless table play it until it is paid out or killed,
 * restarts the app and credits what is still owed. Finish() then plays whatever is left and
 * reports the score sheet and the coins. Other tests resume records made by hand, sound or
 * damaged, and look at the state the game comes up in.
 */
#include <QSet>

#include "game_fixture.h"

namespace hearts {
namespace {

using testing::ElementsAre;

class SavedGame : public GameTest {
 protected:
  struct Outcome {
    bool operator==(const Outcome&) const = default;

    std::vector<ScoreData> sheet;
    std::int64_t coins = 0;
  };

  // Plays the stored game until it is paid out or killed, then starts the app again.
  void PlayAndRestart() {
    // With no record there is nothing to play, and _sheet keeps the scores of the run before.
    // Finish() relies on this when the kill came after the record was already gone.
    if (SaveStateHandlerHearts::IfSaveDataExist()) {
      OpenTable();
      ASSERT_TRUE(PlayUntil([this] { return Killed() || table->IsFinished(); }));
      // Copied now because the engine belongs to the run that Restart() ends.
      _sheet = Engine().Sheet.scoreDataList;
    }
    wasKilled = Killed();
    Restart();
    OwedPrize::CreditAll();
  }

  Outcome Finish() {
    PlayAndRestart();
    // A finished game leaves neither a record nor an unpaid prize, or a later start could pay or
    // play it again.
    EXPECT_EQ(StoredText(), "");
    EXPECT_EQ(OwedPrize::Amount(), 0);
    return {_sheet, Coins()};
  }

  void Install(const QString& text) {
    // The record is stored last, on top of a fresh install, so that coins and statistics start
    // from their first values in each pass.
    Reinstall();
    Currency::Init();
    Profile::Init();
    Store(text);
  }

  // Kills the game after its first write, then after its second, and so on.
  void ExpectAnyKillToEndIn(const SaveStateHearts& state, const PerSeat<int>& totals, int coins) {
    // The first pass always runs. The loop ends with the first pass that was not killed, which
    // means that the limit has gone past the last write of the game.
    for (int writes = 1; writes == 1 || wasKilled; ++writes) {
      SCOPED_TRACE(testing::Message() << "killed after write " << writes);
      Install(Json::Text(state));
      KillAfterWrites(writes);
      PlayAndRestart();
      // Finish() plays once more and overwrites wasKilled, so the result of the first play is kept
      // here and put back for the loop condition.
      const bool killed = wasKilled;
      const Outcome outcome = Finish();
      ASSERT_EQ(TotalsOf(outcome.sheet), totals);
      ASSERT_EQ(outcome.coins, kStartCoins + coins);
      for (const EPlayerStats stat : {EPlayerStats::games_completed, EPlayerStats::shoot_the_moon,
                                      EPlayerStats::queen_of_spade, EPlayerStats::games_won}) {
        // A kill may cost a count, but no restart may count the same game twice.
        ASSERT_LE(Stat(stat), 1) << NameOf(stat).toStdString();
      }
      wasKilled = killed;
    }
  }

  // Puts the seat's first card into the trick, as a save made during its flight has it.
  static void PutInFlight(SaveStateHearts& state, Seat seat) {
    // The card also stays in cardDataList, as in the exact record tested below: a thrown card is
    // listed in the hand and as ThrownCard. The hand must not be empty.
    PlayerStateHearts& player = state.playerList.at(static_cast<std::size_t>(seat));
    player.Thrown = true;
    player.ThrownCard = player.cardDataList.front();
    state.currentThrownCards.push_back(player.ThrownCard);
    state.allThrownCardList.push_back(player.ThrownCard);
    state.heartCount += CardValue{player.ThrownCard.cardIndex}.IsHeart() ? 1 : 0;
    state.playerTurn = seat;
  }

  bool wasKilled = false;

 private:
  std::vector<ScoreData> _sheet;
};

TEST_F(SavedGame, TheRecordHasItsExactKeysAndOrder) {
  SaveStateHearts state =
      Endgame({{"2S 3S", "4S 5S", "6S 7S", "8S 9S"}}, {{20, 6, 0, 0}}, {{3, 5, 7, 11}});
  state.playerList[0].queenOfSpadeCount = 1;
  Resume(state);
  ASSERT_TRUE(Engine().Throw(TheCard("2S")));

  const auto card = [](int index, Seat seat) {
    return QString(R"({"cardIndex":%1,"parentIndex":%2})").arg(index).arg(seat);
  };
  const auto bot = [&card](Seat seat, int points) {
    return QString(R"({"Index":%1,"ScoreHand":%2,"cardDataList":[%3,%4],"BotProfileIndex":%1,)"
                   R"("ThrownCard":{"cardIndex":0,"parentIndex":0},"queenOfSpadeCount":0,)"
                   R"("Thrown":false})")
        .arg(seat)
        .arg(points)
        .arg(card(2 * seat + 1, seat), card(2 * seat + 2, seat));
  };
  // The hands hold indices 1 to 8, so the 44 cards played earlier are 0 and 9 to 51. Index 1, the
  // 2S just thrown, comes last.
  QStringList played{card(0, 0)};
  for (int index = 9; index < kCardsInDeck; ++index) played << card(index, 0);
  played << card(1, 0);

  // Compared as text and not as parsed JSON, so moving a field or renaming a key fails here.
  EXPECT_EQ(
      StoredText(),
      QString(
          R"({"playerList":[{"Index":0,"ScoreHand":20,"cardDataList":[%1,%2],"BotProfileIndex":0,)"
          R"("ThrownCard":%1,"queenOfSpadeCount":1,"Thrown":true},%3,%4,%5],"gameRound":3,)"
          R"("allThrownCardList":[%6],"currentThrownCards":[%1],"playerTurn":0,"heartBroken":true,)"
          R"("newRoundStarting":false,"canPassCard":false,"isPassRound":false,)"
          R"("continueBtnPressed":true,"heartCount":13,"gameIncrementStats":false,)"
          R"("directionIndex":2,"scoreDataList":[{"playerId":0,"roundScores":[3,0]},)"
          R"({"playerId":1,"roundScores":[5,0]},{"playerId":2,"roundScores":[7,0]},)"
          R"({"playerId":3,"roundScores":[11,0]}],"hasHeartBroken":true,"queenOfSpade":true,)"
          R"("scoreData":true,"cardSpread":true,"EntryFee":500})")
          .arg(card(1, 0), card(2, 0), bot(1, 6), bot(2, 0), bot(3, 0), played.join(',')));
}

TEST_F(SavedGame, AKillAroundASkipAndTheLastBoardTakesTheStakeOnce) {
  // The human goes from 30 to 50, which ends the game with the highest score, so the stake is lost
  // and no prize comes back.
  ExpectAnyKillToEndIn(SkippableEndgame({{30, 1, 2, 3}}), {{50, 7, 2, 3}}, -kStake);
}

TEST_F(SavedGame, AKillAroundAMoonAndItsPrizePaysOnce) {
  // AH takes the 2H, and 24 + 2 makes all 26 points. The human stays at 40 while seat 1 goes from
  // 24 to 50, which ends the game with the human lowest and winning.
  ExpectAnyKillToEndIn(Endgame({{"AH", "2H", "3C", "4C"}}, {{24, 0, 0, 0}}, {{40, 24, 20, 20}}),
                       {{40, 50, 46, 46}}, 2 * kStake);
}

// A first game has fixed decks, and these bots draw no lots, so it has exactly one right ending.
TEST_F(SavedGame, AGameKilledAfterEveryWriteEndsLikeOneThatWasNot) {
  NewGame();
  ASSERT_TRUE(PlayUntil(GamePhase::redealChoice));
  const QString dealt = StoredText();
  Install(dealt);
  const Outcome undisturbed = Finish();
  // The pass direction only comes to NONE in the fourth round, so a shorter game would leave that
  // case out.
  ASSERT_GE(undisturbed.sheet.front().roundScores.size(), 4U) << "no round without a pass";

  // A resumed game may first write what it has written before; it then gets one more write.
  Install(dealt);
  QSet<QString> seen;
  for (int writes = 1; SaveStateHandlerHearts::IfSaveDataExist();) {
    seen.insert(StoredText());
    KillAfterWrites(writes);
    // A fatal assertion leaves only the helper it stands in; without this wrapper the loop would
    // go on after a failed play.
    ASSERT_NO_FATAL_FAILURE(PlayAndRestart());
    // A record met before means that the run made no headway, so the next one may write once more;
    // a new record sets the limit back to one.
    writes = seen.contains(StoredText()) ? writes + 1 : 1;
  }
  // Four rounds have 208 cards, so there must be more different records than cards played in them.
  EXPECT_GT(seen.size(), 4 * kCardsInDeck);
  // The record is gone by now, so this plays nothing and returns the sheet and the coins of the
  // run before.
  EXPECT_EQ(Finish(), undisturbed);
}

TEST_F(SavedGame, AHeartInFlightLandsInTheTrickAndCountsForItsOwnSeat) {
  SaveStateHearts state =
      Endgame({{"2H 3C 4C", "5C 6C 7C", "8C 9C TC", "2D 3D 4D"}}, {{0, 25, 0, 0}}, {{0, 0, 0, 0}});
  // Cleared so that the landing heart is the one that breaks hearts and is counted below.
  state.hasHeartBroken = false;
  PutInFlight(state, 0);
  Resume(state);
  EXPECT_EQ(TheCard("2H").Position(), table->TrickSpot(0));
  EXPECT_EQ(HandOf(0), CardsOf("3C 4C"));
  EXPECT_EQ(Stat(EPlayerStats::hearts_broken), 1);
  EXPECT_FALSE(Engine().Skip()) << "a point still lies in the trick";

  ASSERT_TRUE(PlayUntil(GamePhase::roundEnd));
  // No other seat can follow the 2H, so seat 0 takes its own heart: 1 point beside the 25 of seat
  // 1.
  EXPECT_THAT(Engine().Sheet.Totals(), ElementsAre(1, 25, 0, 0));
}

TEST_F(SavedGame, AMarkLeftOnASeatWithNoCardInTheTrickCostsNoTurn) {
  SaveStateHearts state = SkippableEndgame({{0, 0, 0, 0}});
  // The mark has no card in the trick to go with it, so it must not pass for a move already made.
  state.playerList[0].Thrown = true;
  Resume(state);
  EXPECT_EQ(Engine().Phase(), GamePhase::humanTurn);
}

TEST_F(SavedGame, ASeatThatHasNotPlayedMayHaveNoCardRecord) {
  Store(Json::Text(SkippableEndgame({{0, 0, 0, 0}}))
            .replace(R"("ThrownCard":{"cardIndex":0,"parentIndex":0})", R"("ThrownCard":null)"));
  OpenTable();
  Wait(2);
  EXPECT_EQ(Engine().Phase(), GamePhase::humanTurn);
}

TEST_F(SavedGame, AFinishedRoundGoesOnToACleanNextOne) {
  // Empty hands and 26 points taken mean that round 3 is over, so resuming has to go on to round
  // 4, the one without a pass.
  SaveStateHearts state = Endgame({}, {{20, 6, 0, 0}}, {{20, 6, 0, 0}});
  state.playerList[0].queenOfSpadeCount = 1;
  Resume(state);
  EXPECT_EQ(table->round, 4);
  EXPECT_EQ(Engine().Turns.currentPassDirection, PassDirection::NONE);
  EXPECT_EQ(table->history, CardValues());
  EXPECT_EQ(Engine().Seats.Human().queenOfSpadeCount, 0);
}

TEST_F(SavedGame, ADamagedRecordIsDeletedWithNothingCharged) {
  const SaveStateHearts sound = SkippableEndgame({{0, 0, 0, 0}});
  // Two of these are valid JSON of the wrong shape, and the last is a sound record that lost its
  // final 40 characters.
  QStringList damaged{"not JSON", "{}", "[1]", Json::Text(sound).chopped(40)};
  using State = SaveStateHearts;
  // Each function breaks one rule of a sound record. Several values lie just past their range,
  // such as card 52 after the last index 51; others repeat a card, lose one, or set flags that
  // contradict the rest.
  for (const auto damage : std::initializer_list<void (*)(State&)>{
           [](State& s) { s.playerList.pop_back(); },
           [](State& s) { s.playerList[1].Index = 0; },
           [](State& s) { s.playerList[1].BotProfileIndex = 4; },
           [](State& s) { s.playerList[2].cardDataList[0].cardIndex = 52; },
           [](State& s) { s.playerList[2].cardDataList[0] = s.allThrownCardList[0]; },
           [](State& s) { s.allThrownCardList.pop_back(); },
           [](State& s) { s.currentThrownCards = {s.allThrownCardList[0]}; },
           [](State& s) { s.currentThrownCards = {s.playerList[0].cardDataList[0]}; },
           [](State& s) { s.playerTurn = -1; },
           [](State& s) { s.directionIndex = 4; },
           [](State& s) { s.gameRound = 0; },
           [](State& s) { s.EntryFee = -500; },
           [](State& s) { s.scoreDataList.push_back({}); },
           [](State& s) { s.canPassCard = true; },
           [](State& s) { s.cardSpread = false; },
           [](State& s) { s.isPassRound = true, s.playerTurn = 1; },
       }) {
    State state = sound;
    damage(state);
    damaged << Json::Text(state);
  }

  using Scenes = OrvekConstants::SceneNames;
  for (int number = 0; const QString& text : damaged) {
    SCOPED_TRACE(number++);
    Restart();
    Store(text);
    // An empty scene stands in for the transition, so the wish to go to the main scene can be read
    // without that scene being loaded.
    Run::Current().Scenes().Register<Scene>(Scenes::TRANSITION_SCENE);
    OpenTable();
    Wait(1);
    EXPECT_EQ(Scenes::SCENE_TO_LOAD(), Scenes::MAIN_SCENE);
    EXPECT_EQ(StoredText(), "");
    EXPECT_EQ(Coins(), kStartCoins);
  }
}

}  // namespace
}  // namespace hearts
