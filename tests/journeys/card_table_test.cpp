/*
 * Plays the hearts table through its screen, tapping and dragging named items, and checks the
 * engine, the wallet and the saved game behind them. A test enters the table, keeps or changes the
 * dealt hand, picks three cards to pass and then throws cards when its turn comes; each step waits
 * for a phase or an item, because the game goes on by itself in between. The later tests break
 * into this path: they kill the game, leave it, run out of re-deals or coins, or let
 * advertisements come at awkward moments.
 */
#include "ads/bundles/int_ad_reward_progress.h"
#include "ads/manager/ads_controller.h"
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/scenes/advertising.h"
#include "hearts/scoring/owed_prize.h"
#include "journeys/table_journey.h"
#include "platform/storage/preferences.h"
#include "platform/view/viewport.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

class CardTableJourney : public TableJourney {
 protected:
  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }
  static std::int64_t Gems() { return Currency::GetCurrencyValue(ECurrency::gem); }
  static std::int64_t GamesLost() { return Profile::GetPlayerTotalStats(EPlayerStats::games_lost); }
  static bool GameIsSaved() { return SaveStateHandlerHearts::IfSaveDataExist(); }
  static bool AtTheEntry() { return Table().entry.PanelEntryOptions.IsActive(); }
  // Raises the event of a watched advertisement without showing one, so a test can deliver a
  // reward at a moment when nothing should be waiting for it.
  static void EarnAnotherReward() { Advertising::OnRewardAdsViewedSuccessfully().Raise(true); }

  // Every start of a game may show an advertisement from the next launch on.
  static void AdvertiseEveryStart() {
    Preferences::SetString(
        RemoteConfigController::RemoteCacheKeyPrefix + "int_ad_rule_for_game_start",
        R"({"interval": 0, "min_session_duration": 0})");
    Profile::SetPlayerStats(EPlayerStats::games_started, 5);
  }

  // Waits until the player may throw a card, with the fan at rest.
  void WaitForTurn() {
    WaitFor(GamePhase::humanTurn);
    // The phase says nothing about cards still in motion, so positions are read and drags begun
    // only after this second.
    Wait(1);
  }

  // Holds each card, from left to right, to three things: it lies wholly inside the window, it can
  // be tapped, and its right edge stands at least 57 units beyond the cards before it. The units
  // grow with the view, so at a scale of 2 the step must be 114 pixels. Afterwards no button may
  // cross the rectangle around the whole hand.
  void ExpectHandIsClear() {
    constexpr double kReadableUnits = 57;
    const QRectF window({}, Viewport::Get().WindowSize());
    QRectF hand;
    for (const Card* card : Hand()) {
      const QRectF rect = RectOf(card->objectName());
      EXPECT_TRUE(window.contains(rect)) << card->objectName().toStdString();
      EXPECT_TRUE(CanTap(card->objectName())) << card->objectName().toStdString();
      // The first card has nothing to its left to be measured against, as the union is still null.
      if (!hand.isNull()) {
        EXPECT_GE(rect.right() - hand.right(), kReadableUnits * Viewport::Get().Scale());
      }
      hand |= rect;
    }
    for (const SeenItem& item : See()) {
      // Buttons are recognised by their names alone, so one named otherwise goes unchecked here.
      const bool isButton = item.name.contains("Button") || item.name.contains("Btn");
      EXPECT_FALSE(isButton && item.rect.intersects(hand)) << item.name.toStdString();
    }
  }

  // Every text that is not its own can still be read.
  void ExpectCoversNoText(const QString& name) {
    const QRectF panel = RectOf(name);
    for (const SeenItem& item : See()) {
      // A text counts as the panel's own when it lies wholly inside it; one that sticks out and
      // still touches the panel fails.
      if (item.text.isEmpty() || panel.contains(item.rect)) continue;
      EXPECT_FALSE(panel.intersects(item.rect)) << item.text.toStdString();
    }
  }
};

TEST_F(CardTableJourney, AWholeGameIsPlayedByTouchAndSettled) {
  StartToMenu();
  EnterTable(/*stake=*/100);
  Picture("table-entry");
  TapWhenReady("BtnStart");
  Wait(0.5);
  Picture("table-deal");
  KeepHandAndPass();
  // Read after the game has started, yet a loss still shows as -100 below: the stake stays in the
  // wallet until the game is settled.
  const std::int64_t before = Coins();
  for (int trick = 0; trick < 6; ++trick) PlayLegalCard();
  WaitForTurn();
  Picture("table-turn");
  PlayLegalCard();
  WaitFor(GamePhase::gathering);
  Wait(0.4);
  Picture("table-trick");

  PlayGame();
  const int rank = Engine().Seats.Human().Rank;
  // A prize may still be owed rather than paid at this point, so both amounts are added. With a
  // stake of 100 the winner gains 200, the second place comes out even and the others lose 100.
  EXPECT_EQ(Coins() + OwedPrize::Amount() - before, rank == 1 ? 200 : rank == 2 ? 0 : -100);
  EXPECT_FALSE(GameIsSaved());
  TapWhenReady("GotoHomeButton");
  WaitForScene(SceneNames::MAIN_SCENE);
  // Reaching the menu must leave nothing owed.
  EXPECT_EQ(OwedPrize::Amount(), 0);
}

TEST_F(CardTableJourney, EveryCardOfAFullHandCanBeReadAndTouchedAtEverySize) {
  // The sizes run from a wide, low window to one of 4:3. The default comes last, so the taps and
  // pictures after each loop happen at the usual size.
  const std::array sizes{QSize(800, 360), QSize(1024, 768), QSize(1280, 720), DefaultSize()};
  SitDown(/*stake=*/100);
  for (const QSize size : sizes) {
    Resize(size);
    Wait(1.5);
    ExpectHandIsClear();
    ExpectCoversNoText("_redistributionPanel");
  }
  Picture("table-redeal");

  Tap("ContinueButton");
  PickThreeCards();
  for (const QSize size : sizes) {
    Resize(size);
    Wait(1.5);
    ExpectHandIsClear();
    // PickThreeCards takes the first three cards, so index 2 is picked and index 3 is not. A
    // picked card stands higher, which means a smaller top.
    EXPECT_LT(RectOf(Hand()[2]->objectName()).top(), RectOf(Hand()[3]->objectName()).top());
    EXPECT_TRUE(CanTap("passBtn"));
  }
  Picture("table-pass");
}

TEST_F(CardTableJourney, TheTableSpeaksTheChosenLanguage) {
  constexpr int kRussian = 3;
  StartToMenu();
  // An index into the list of languages. It is set before the table is entered, so this also
  // covers texts that are filled in while the table is built.
  LocalizationManager::ChangeLnTo(kRussian);
  EnterTable(/*stake=*/100);
  Picture("table-entry-russian");
  TapWhenReady("BtnStart");
  Await("the deal", [this] { return CanTap("ContinueButton"); });
  Wait(6);
  Picture("table-redeal-russian");
  EXPECT_EQ(TextOf("_redistributionButton"), "Сменить 3/3");
  EXPECT_EQ(TextOf("RoundNumberText"), "Раунд: 1");
  Tap("ContinueButton");
  PickThreeCards();
  Wait(2);
  Picture("table-pass-russian");
  EXPECT_EQ(TextOf("PassIndicator"), "Передайте налево");
}

TEST_F(CardTableJourney, ThePassTakesExactlyThreeCards) {
  SitDown();
  // A copy of the hand as dealt: its indices go on naming the same cards after the pass has
  // changed the hand.
  const Cards dealt = Hand();
  Tap(dealt[0]->objectName());
  EXPECT_FALSE(dealt[0]->CardGlow()) << "picked before the hand was kept";

  Tap("ContinueButton");
  PickThreeCards();
  // A fourth card is refused while three are picked. Tapping a picked card puts it back, and with
  // two left the pass button goes away.
  Tap(dealt[3]->objectName());
  EXPECT_FALSE(dealt[3]->CardGlow());
  Tap(dealt[1]->objectName());
  EXPECT_FALSE(Sees("passBtn"));
  // The drag fills the free third place, so the cards passed are 0, 2 and 5. The card ends level
  // with the picked card 0 instead of staying where the finger let go.
  DragUp(*dealt[5]);
  EXPECT_EQ(dealt[5]->Position().y(), dealt[0]->Position().y()) << "a drag only picks";

  TapWhenReady("passBtn");
  WaitForTurn();
  // The first round passes to the left, which is seat 3. Cards 1 and 3 were put back or refused,
  // so they must still be in the hand.
  EXPECT_THAT(Engine().Seats[3].CardList, testing::Contains(dealt[5]));
  EXPECT_THAT(Hand(), testing::IsSupersetOf({dealt[1], dealt[3]}));
  EXPECT_EQ(Hand().size(), kCardsInHand);
}

TEST_F(CardTableJourney, InARoundWithoutAPassNoCardMovesBeforeThePlayersTurn) {
  SitDown();
  // Has to be set before the hand is kept, since that step otherwise leads to the choice of three
  // cards.
  Engine().Turns.currentPassDirection = PassDirection::NONE;
  const Cards dealt = Hand();
  const QPointF slot = dealt[0]->Position();
  Tap("ContinueButton");
  DragUp(*dealt[0]);
  Tap(dealt[1]->objectName());
  // The checks below mean something only between the kept hand and the first turn, so another
  // phase ends the test here.
  ASSERT_EQ(Engine().Phase(), GamePhase::waiting);
  Wait(0.2);
  EXPECT_EQ(dealt[0]->Position(), slot);
  EXPECT_FALSE(dealt[1]->CardGlow());

  WaitFor(GamePhase::humanTurn);
  EXPECT_EQ(Hand().size(), kCardsInHand);
  EXPECT_EQ(Engine().Seats.Human().ThrownCard, nullptr);
}

TEST_F(CardTableJourney, OnlyALegalCardIsThrownAndOnlyByTheChosenGesture) {
  SitDown();
  KeepHandAndPass();
  WaitForTurn();
  EXPECT_EQ(Table().seats.ActiveSeat(), kHumanSeat);
  Card& legal = LegalCard();
  // max_element returns some card even when none is greyed, so the assertion after it makes sure
  // that this one really may not be thrown.
  const Card& greyed = **std::ranges::max_element(Hand(), {}, &Card::Grey);
  ASSERT_EQ(greyed.Grey(), 1);
  const QPointF slot = legal.Position();

  // Three gestures that must throw nothing while dragging is the chosen way: an illegal card
  // dragged up, a legal card tapped, and a legal card dragged mostly sideways. The wait gives a
  // moved card time to return to its slot.
  DragUp(greyed);
  Tap(legal.objectName());
  Drag(legal.objectName(), {80, 20});
  Wait(1.5);
  ASSERT_EQ(Engine().Phase(), GamePhase::humanTurn);
  EXPECT_EQ(legal.Position(), slot);
  EXPECT_EQ(legal.Opacity(), 1);

  // From here on a tap throws, and a drag that ends off the card must not.
  Table().touch.TouchToThrow = true;
  DragUp(legal);
  ASSERT_EQ(Engine().Phase(), GamePhase::humanTurn) << "the finger slid off the card";
  // Onto the edge of the next card, which lies over this one.
  const QRectF touched = RectOf(legal.objectName());
  const QRectF above =
      RectOf(Hand().at(static_cast<std::size_t>(legal.IndexInParent) + 1)->objectName());
  // The two cards must overlap by more than 2 pixels, or there would be no point that lies inside
  // both.
  ASSERT_GT(touched.right(), above.left() + 2);
  // Presses 10 pixels from the left edge, on the strip that the next card leaves free, and
  // releases in the middle of the overlap. If this card ends at 200 and the next begins at 180,
  // that is x = 190: still within this card's rectangle, but on top lies the other card. DragFrom
  // takes a distance, hence the subtraction of the press.
  const QPoint press(static_cast<int>(touched.left()) + 10, static_cast<int>(touched.center().y()));
  DragFrom(press,
           QPoint(static_cast<int>((touched.right() + above.left()) / 2), press.y()) - press);
  ASSERT_EQ(Engine().Phase(), GamePhase::humanTurn) << "released over another card";
  Tap(legal.objectName());
  EXPECT_EQ(Engine().Seats.Human().ThrownCard, &legal);
}

TEST_F(CardTableJourney, ATableThatWaitsForThePlayerNeedsNoFrames) {
  const auto expectRest = [this] {
    Wait(8);
    // No value means that no frame is planned at all, which counts as rest just like a frame due
    // later; zero would mean that the table keeps drawing. The 8 seconds before let animations run
    // out.
    EXPECT_GT(Run::Current().Loop().SecondsUntilNextFrame().value_or(1), 0);
  };
  SitDown();
  expectRest();
  Tap("ContinueButton");
  PickThreeCards();
  expectRest();
  Tap("passBtn");
  WaitForTurn();
  expectRest();
}

TEST_F(CardTableJourney, SkipEndsARoundWhosePointsAreAllOut) {
  SitDown();
  KeepHandAndPass();
  // A round can end before the button has appeared, so the loop plays on through as many rounds as
  // it takes.
  while (!Sees("_skipButton")) {
    Await("a turn", [] {
      return Engine().Phase() == GamePhase::humanTurn ||
             Engine().Phase() == GamePhase::betweenRounds;
    });
    if (Engine().Phase() == GamePhase::betweenRounds) {
      TapWhenReady("ContinueToNextRound");
      KeepHandAndPass();
    } else if (!Sees("_skipButton")) {
      // The button may have appeared during the wait for the turn. Then no further card is thrown,
      // and the loop ends with the turn still open.
      PlayLegalCard();
    }
  }
  Wait(1);
  Picture("table-skip");
  ExpectHandIsClear();
  TapWhenReady("_skipButton");
  EXPECT_EQ(Engine().Phase(), GamePhase::roundEnd);
  EXPECT_THAT(Hand(), testing::IsEmpty());
}

TEST_F(CardTableJourney, AGameKilledInMidTrickGoesOnWhereItWas) {
  SitDown(/*stake=*/100);
  KeepHandAndPass();
  // After three tricks it plays on until a turn comes with cards already on the table, so the save
  // holds a trick that is half played.
  for (int trick = 0; trick < 3; ++trick) PlayLegalCard();
  while (WaitForTurn(), Engine().Deck.CurrentThrownCards.empty()) PlayLegalCard();
  // Noted as values rather than pointers, so that they can be compared with the cards the resumed
  // game holds.
  const CardValues hand = ValuesOf(Hand());
  const CardValues trick = ValuesOf(Engine().Deck.CurrentThrownCards);
  const QString opponent = TextOf("Seat2");
  const std::int64_t coins = Coins();

  KillAndResume();
  WaitForTurn();
  Picture("table-resumed");
  EXPECT_EQ(ValuesOf(Hand()), hand);
  EXPECT_EQ(ValuesOf(Engine().Deck.CurrentThrownCards), trick);
  EXPECT_TRUE(Sees(Engine().Deck.CurrentThrownCards.front()->objectName()));
  EXPECT_EQ(TextOf("Seat2"), opponent);
  EXPECT_EQ(TextOf("StakeText"), "100");
  EXPECT_EQ(Coins(), coins);
  PlayRound();
  EXPECT_EQ(Engine().Phase(), GamePhase::betweenRounds);
}

TEST_F(CardTableJourney, LeavingCostsTheStakeOnceAndOnlyAfterYes) {
  SitDown(/*stake=*/100);
  const std::int64_t before = Coins();
  Tap("MenuButton");
  TapWhenReady("HomeButton");
  Wait(1);
  Picture("table-exit-question");
  EXPECT_TRUE(Sees("You will lose 100 coins.\nDo you want to exit the game ?"));
  TapWhenReady("NegativeButton");
  Wait(1);
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(GameIsSaved());

  // The menu has stayed open beneath the question, so HomeButton is there again without another
  // tap on MenuButton.
  TapWhenReady("HomeButton");
  TapWhenReady("PositiveButton");
  WaitForScene(SceneNames::MAIN_SCENE);
  EXPECT_EQ(Coins(), before - 100);
  EXPECT_EQ(GamesLost(), 1);
  EXPECT_EQ(FeatureBudget::HistoryViews().Text(), "9/10");
  EXPECT_FALSE(GameIsSaved());
}

TEST_F(CardTableJourney, ANewGameNeedsTwiceTheStakeAndCostsOne) {
  SitDown(/*stake=*/100);
  // One coin short of twice the stake of 100; the 200 set further down is just enough.
  Currency::SetCurrencyValue(ECurrency::coin, 199);
  Tap("MenuButton");
  TapWhenReady("NewGameButton");
  Wait(1);
  EXPECT_TRUE(Sees("Not enough coins to start new game"));
  TapWhenReady("ClosePanelBtn");
  Wait(1);

  Currency::SetCurrencyValue(ECurrency::coin, 200);
  TapWhenReady("NewGameButton");
  TapWhenReady("PositiveButton");
  WaitForScene(SceneNames::GAME_SCENE);
  // 200 less the 100 of the abandoned game. The new game still stands at its entry and has taken
  // nothing yet.
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(GamesLost(), 1);
  EXPECT_TRUE(AtTheEntry());
  EXPECT_FALSE(GameIsSaved());
}

TEST_F(CardTableJourney, ReDealsRunOutAndAnAdvertisementRefillsThem) {
  SitDown();
  for (const char* offer : {"Change 3/3", "Change 2/3", "Change 1/3"}) {
    const CardValues before = ValuesOf(Hand());
    TapWhenReady(offer);
    WaitFor(GamePhase::redealChoice);
    EXPECT_NE(ValuesOf(Hand()), before);
  }
  // The restart shows that spent re-deals stay spent: the button comes back without a count.
  KillAndResume();
  Wait(1);
  Picture("table-redeal-spent");
  TapWhenReady("Change");
  // The phase is still redealChoice while the advertisement runs, so waiting for that alone would
  // return at once. The refill brings three re-deals and this deal uses one, hence 2/3.
  WaitFor(GamePhase::dealing);
  WaitFor(GamePhase::redealChoice);
  EXPECT_EQ(TextOf("_redistributionButton"), "Change 2/3");
}

TEST_F(CardTableJourney, ARewardEarnedAfterTheChoiceRefillsNoReDeals) {
  SitDown();
  while (FeatureBudget::ReDeals().Spend()) continue;
  // With every re-deal spent above, the button leads to an advertisement, and one closed early
  // earns nothing. The button must then be usable again.
  SetAdsMode(AdsMode::closesEarly);
  Tap("_redistributionButton");
  Wait(10);
  EXPECT_TRUE(Table().ui._redistributionPanel._redistributionButton.Interactable());
  TapWhenReady("ContinueButton");
  // The reward arrives after the hand was kept, when it may neither refill the re-deals nor move
  // the game out of the pass choice.
  EarnAnotherReward();
  EXPECT_EQ(Engine().Phase(), GamePhase::passChoice);
  EXPECT_FALSE(FeatureBudget::ReDeals().HasAny());
}

TEST_F(CardTableJourney, ARefillOfNoReDealsStartsNoSecondAdvertisement) {
  SitDown();
  // A total of zero makes a refill bring nothing, so the reward leaves the player as short as
  // before. Trying again by itself would show one advertisement after another.
  Preferences::SetInt("key_redistribution_total_count", 0);
  FeatureBudget::ReDeals().Refill();
  Tap("_redistributionButton");
  Await("the advertisement", [this] { return Sees("AdClose"); });
  Await("its end", [this] { return !Sees("AdClose"); });
  Wait(10);
  EXPECT_FALSE(Sees("AdClose"));
  EXPECT_EQ(Engine().Phase(), GamePhase::redealChoice);
}

TEST_F(CardTableJourney, AWaitSitsThroughTheAdvertisementAtTheStartOrSaysWhatCoversTheTable) {
  StartToMenu();
  AdvertiseEveryStart();
  // The rules are read at the start.
  StartToMenu();
  EnterTable(/*stake=*/100);
  AdsController& ads = *AdsController::GetInstance();
  // Loaded by hand and awaited, so that an advertisement is ready at the moment BtnStart is
  // tapped.
  ads.LoadInterstitialAdsIfNotLoaded(/*forRoundComplete=*/false);
  Await("an advertisement", [&ads] { return ads.IsInterstitialAdsLoaded(/*adForRound=*/false); });
  TapWhenReady("BtnStart");
  Await("the advertisement", [this] { return Sees("AdClose"); });
  // One real second is too little to outlast the advertisement, and the error must name what
  // covers the button. The same tap with the usual patience succeeds below.
  EXPECT_THAT([this] { TapWhenReady("MenuButton", /*realSeconds=*/1); },
              testing::ThrowsMessage<ScreenError>(testing::StrEq(
                  "Waited in vain for MenuButton to be ready to tap, behind an advertisement that "
                  "counts down 2 s more")));

  TapWhenReady("MenuButton");
  EXPECT_FALSE(Sees("AdClose"));
  EXPECT_FALSE(IntAdRewardProgress::GetInstance()->MainContainer.IsActive());
  EXPECT_TRUE(Sees("GameSpeed"));
}

TEST_F(CardTableJourney, AStakeBindsThePlayerOnlyFromStart) {
  StartToMenu();
  const std::int64_t before = Coins();
  EnterTable(/*stake=*/1000);
  EXPECT_EQ(TextOf("TxtWinAmt"), "2000");
  EXPECT_FALSE(Sees("BtnStartWithAd"));
  // The cards are dealt behind the entry panel, but until BtnStart nothing is saved and going back
  // costs nothing.
  WaitFor(GamePhase::redealChoice);
  EXPECT_FALSE(GameIsSaved());
  Tap("BtnBack");
  WaitForScene(SceneNames::MAIN_SCENE);
  EXPECT_EQ(Coins(), before);

  EnterTable(/*stake=*/1000);
  WaitFor(GamePhase::redealChoice);
  Tap("BtnStart");
  Await("the table", [this] { return CanTap("MenuButton"); });
  EXPECT_TRUE(GameIsSaved());
}

TEST_F(CardTableJourney, AnAdvertisementPaysTheGemFee) {
  StartToMenu();
  // One gem less than the fee of 3, so BtnStart leaves the player at the entry and the
  // advertisement pays in place of the gems.
  Currency::SetCurrencyValue(ECurrency::gem, 2);
  EnterTable(/*stake=*/1000, /*gemFee=*/3);
  Picture("table-entry-gems");
  Tap("BtnStart");
  EXPECT_TRUE(AtTheEntry());
  Tap("BtnStartWithAd");
  Await("the table", [] { return !AtTheEntry(); });
  EXPECT_EQ(Gems(), 2);
}

TEST_F(CardTableJourney, TheGemFeeIsTakenOnceWhateverAdvertisementsFollow) {
  StartToMenu();
  Currency::SetCurrencyValue(ECurrency::gem, 5);
  EnterTable(/*stake=*/1000, /*gemFee=*/3);
  // Closing early earns no entry, so the game is started with gems afterwards: 5 - 3 = 2.
  SetAdsMode(AdsMode::closesEarly);
  Tap("BtnStartWithAd");
  Wait(10);
  TapWhenReady("BtnStart");
  Await("the table", [] { return !AtTheEntry(); });

  Owner listening;
  // From here on any change of the wallet fails the test, even one that is undone before the final
  // count. Both kinds of advertisement then report a late success.
  Currency::OnCurrencyUpdated().Listen(listening, [](auto&&...) { ADD_FAILURE(); });
  EarnAnotherReward();
  Advertising::OnInterstitialAdClosed().Raise(true);
  EXPECT_EQ(Gems(), 2);
}

}  // namespace
}  // namespace hearts
