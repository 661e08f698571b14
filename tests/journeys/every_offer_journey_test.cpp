// Every advertisement that the player can meet, under every way in which an advertising service
// misbehaves, online and offline: each one ends, leaves no screen blocked, and pays once for a
// reward and nothing for a failure.
#include "ads/house/house_card.h"
#include "ads/manager/ads_controller.h"
#include "economy/collection/reward_collecting_script.h"
#include "economy/profile/profile.h"
#include "foundation/images/images.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/scenes/orvek_util.h"
#include "journeys/endgame_journey.h"
#include "platform/services/device.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/free_rewards/free_reward_ui_manager.h"
#include "rewards/free_rewards/free_rewards_progress.h"
#include "table/feature_budget.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

// Declared ahead because the callbacks in Offer take the fixture, while the fixture is itself
// parameterised by Offer.
class EveryOfferJourney;

// One row of the table in Offers(). The test calls `reach` once; each Attempt then runs `prepare`,
// `measure`, `ask`, `settled` and `measure` again. The callbacks receive the fixture as an
// argument because the rows are built when the tests are registered, before a fixture exists.
struct Offer {
  // Also becomes the suffix of the test's name, so it has to be unique among the offers and made
  // of letters and digits.
  const char* name;
  // Once: brings the player to the offer.
  std::function<void(EveryOfferJourney&)> reach;
  // Before each attempt: puts the offer back in front of the player.
  std::function<void(EveryOfferJourney&)> prepare;
  // What the offer gives, as a number.
  std::function<std::int64_t(EveryOfferJourney&)> measure;
  // Taps what starts the advertisement; false when the screen does not let it start.
  std::function<bool(EveryOfferJourney&)> ask;
  // The player can go on from the screen of the offer.
  std::function<bool(EveryOfferJourney&)> settled;
  // The change in `measure` that an earned reward brings, and the one that a failure brings.
  std::int64_t earnedGain;
  // Differs from zero where something is paid even without the advertisement: Multiplier still
  // gives its plain 100 coins.
  std::int64_t failedGain = 0;
  // An interstitial: it pays nothing, and the way goes on whatever it does.
  bool interstitial = false;
  // Passed on to the interstitial calls in MakeReady, so that the advertisement checked and loaded
  // is the one between rounds.
  bool forRound = false;
};

// GoogleTest finds this by its name and prints the offer with it; otherwise a failure would show
// the parameter as raw bytes.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.name; }

struct Manner {
  AdsMode mode;
  const char* name;
  // Holds only for an attempt that is online and was taken up; Attempt joins the three conditions.
  bool earns;
};

// A late reward still counts as earned, so it must have arrived by the time Attempt measures at
// its end. The six manners run online and then offline, which makes twelve attempts for each
// offer.
constexpr Manner kManners[] = {
    {AdsMode::fill, "fill", true},
    {AdsMode::noFill, "no-fill", false},
    {AdsMode::neverOpens, "never-opens", false},
    {AdsMode::failsToShow, "fails-to-show", false},
    {AdsMode::closesEarly, "closes-early", false},
    {AdsMode::lateReward, "late-reward", true},
};

class EveryOfferJourney : public EndgameJourney, public testing::WithParamInterface<Offer> {
 public:
  static AdsController& Ads() { return *AdsController::GetInstance(); }

  // A question about the table that is false while there is none.
  static bool AtTable(const std::function<bool()>& question) {
    // Find gives null where the scene has no table, and the question is then not run, so it may
    // use Table() and Engine() without a check of its own.
    return Run::Current().Scenes().Find<CardTable>() && question();
  }
  // False in the menu as well as after the entry panel has closed, so a caller that must tell
  // those two apart has to look at the scene too.
  static bool AtTheEntry() {
    return AtTable([] { return Table().entry.PanelEntryOptions.IsActive(); });
  }

  // Reports a missing button as false instead of failing, which lets an offer say that it could
  // not be taken up.
  bool TapIfReady(const QString& target, double realSeconds = 3) {
    if (!WaitUntil([&] { return CanTap(target); }, realSeconds)) return false;
    // Looks twice, half a second apart, because a button can be free for a moment and then be
    // covered by something that opens over it.
    Wait(0.5);
    if (!CanTap(target)) return false;
    Tap(target);
    return true;
  }

  // Loads the menu directly instead of tapping through the table's own menu, which is the path
  // that the Leaving offer tests.
  void ReturnToMenu() {
    OrvekUtil::LoadMainScene(GameActionsEnum::none);
    WaitForScene(SceneNames::MAIN_SCENE);
    ClearPopUps();
  }

  // Lets every interstitial through, and makes the player no beginner.
  void AllowInterstitials() {
    StartToMenu();
    for (const char* rule :
         {"int_ad_rule_for_game_start", "int_ad_rule_for_next_round",
          "int_ad_rule_for_game_discard", "int_ad_rule_for_new_game", "app_open_ad_rule"}) {
      // Written under the key of the remote configuration's cache. With both limits at zero,
      // attempts that follow each other closely are not held back by the time since the last one.
      Preferences::SetString(RemoteConfigController::RemoteCacheKeyPrefix + rule,
                             R"({"interval": 0, "min_session_duration": 0})");
    }
    Profile::SetPlayerStats(EPlayerStats::games_started, 5);
    // Enough for every attempt: twelve games at the stake of 100 that GameStart uses need 1200
    // coins at most.
    Currency::SetCurrencyValue(ECurrency::coin, 100000);
  }

  // A round two tricks from its end, with nobody near the end of the game.
  void ResumeNearRoundEnd() {
    // Two cards for each seat are left, so 44 of the 52 are played. Neither a heart nor the queen
    // of spades is among them, so by the usual rules of Hearts the last two tricks bring no
    // points, and each group of four numbers already adds up to 26.
    Resume(Endgame({{"KS 3C", "2S 2C", "3S 5C", "4S 6C"}}, {{20, 6, 0, 0}}, {{9, 4, 6, 7}}));
    WaitFor(GamePhase::humanTurn);
    Wait(1);
  }

 protected:
  // Of several items with the name, the one in front.
  void TapFrontmost(const QString& name) {
    // Keeps the last match, which relies on See() listing the items from back to front. Without a
    // match nothing is tapped, and the caller simply looks again at its next step.
    std::optional<QRectF> front;
    for (const SeenItem& item : See()) {
      if (item.name == name) front = item.rect;
    }
    if (front) TapAt(front->center().toPoint());
  }

  // Has the advertisement of the offer ready, unless the service fills nothing.
  void MakeReady(const Offer& offer, AdsMode mode) {
    // Nothing can load in this manner, so the loop below would only use up all its tries and then
    // fail.
    if (mode == AdsMode::noFill) return;
    AdsController& ads = Ads();
    const auto ready = [&] {
      return offer.interstitial ? ads.IsInterstitialAdsLoaded(offer.forRound)
                                : ads.IsRewardAdLoaded();
    };
    // Each try asks for a load and waits up to 20 seconds, so a load that came to nothing is asked
    // for again. The worst case is 20 tries of 20 seconds, 400 in all.
    for (int tries = 0; tries < 20 && !ready(); ++tries) {
      if (offer.interstitial) {
        ads.LoadInterstitialAdsIfNotLoaded(offer.forRound);
      } else {
        ads.LoadRewardAdIfNotLoaded();
      }
      if (WaitUntil(ready, 20)) break;
    }
    // A fatal assertion leaves only this method. Attempt still runs to its end, and the test body
    // then stops before the next manner.
    ASSERT_TRUE(ready()) << "no advertisement was loaded";
  }

  // What a player does until the screen is free again: watches an advertisement to the end of its
  // count-down, closes its bundle and notices, and collects rewards. False if it never is.
  bool PlayerGoesOn(const Offer& offer, double realSeconds) {
    constexpr double kStepSeconds = 0.25;
    // Counts only its own steps and not the time that taps take: a limit of 60 gives 240 looks at
    // the screen.
    for (double waited = 0; waited < realSeconds; waited += kStepSeconds) {
      Wait(kStepSeconds);
      // The advertisement and its bundle, as every wait at the table has them.
      WhileWaiting();
      // Found only while it is up.
      const auto* card = Run::Current().Scenes().Find<HouseCard>();
      // Nothing behind the card is tapped or judged while it is up. It is looked up afresh at each
      // step because it exists only for that time.
      if (card && card->IsActive()) continue;
      const LoadingPanel& loading = Ads().AdLoadingPanel;
      // Other panels have a button of this name too, such as the one FreeRewards waits for, so the
      // tap has to go to the one in front.
      if (loading.IsActive() && loading._noInterentSection.IsActive()) {
        TapFrontmost("_closeButton");
        continue;
      }
      // Asked before any reward is collected below, so an offer whose reward may still lie open
      // has to deny being settled itself, as Wheel does.
      if (!loading.IsActive() && offer.settled(*this)) return true;
      // The last is the button of a notice.
      for (const char* answer : {"RewardCollect", "NeutralButton"}) {
        if (CanTap(answer)) Tap(answer);
      }
    }
    return false;
  }

  // Runs one manner on an offer that `reach` has already opened. State carries over from one
  // attempt to the next, so each `prepare` must cope with whatever the last one left, whether it
  // paid or failed.
  void Attempt(const Offer& offer, const Manner& manner, bool online) {
    // Set before the load, so that the advertisement is asked for under the manner being tested.
    SetAdsMode(manner.mode);
    MakeReady(offer, manner.mode);
    offer.prepare(*this);
    // Read after `prepare`, which may itself change the number: LowCoins empties the purse and
    // ReDeal spends what is left.
    const std::int64_t before = offer.measure(*this);
    // Cut only now, with the advertisement already loaded, so the offline attempts cover a
    // connection that is lost between loading and showing.
    Device::Get().OverrideReachability(online);

    const bool asked = offer.ask(*this);
    // Without an advertisement the screen may rightly keep the offer closed, so only the other
    // manners have to let it start.
    if (manner.mode != AdsMode::noFill) EXPECT_TRUE(asked) << "the offer could not be taken up";
    EXPECT_TRUE(PlayerGoesOn(offer, 60)) << "the screen stays blocked";
    // Whatever comes late must not pay a second time.
    Wait(8);
    // A second pass, because a late answer may have opened a reward or a notice after the first
    // one found the screen free.
    EXPECT_TRUE(PlayerGoesOn(offer, 20)) << "the screen is blocked later";
    Device::Get().OverrideReachability(true);

    // Offline nothing counts as earned, even in a manner that pays online: for LowCoins, `fill`
    // must bring 200 coins online and 0 offline.
    const bool earned = manner.earns && online && asked;
    const std::int64_t gain = offer.measure(*this) - before;
    if (offer.interstitial) {
      // The same gain is expected in every manner and with or without a connection, since here it
      // stands for the player's progress and not for a payment.
      EXPECT_EQ(gain, offer.earnedGain) << "the way did not go on";
    } else {
      EXPECT_EQ(gain, earned ? offer.earnedGain : offer.failedGain);
    }
  }

 public:
  // Missed days are left out, so catching up on one of them raises the number by one.
  static int CollectedDays() {
    return static_cast<int>(std::ranges::count_if(
        DailyRewards::GetDailyRewards(),
        [](const auto& day) { return day.collectStatus() == CollectStatus::collected; }));
  }

  // Where an offer pays nothing that can be counted, `measure` gives 0 or 1 for whether the player
  // got past it, and a gain of 1 means that the way went on. Each row becomes a test of its own,
  // with its own fixture and data folder.
  static std::vector<Offer> Offers() {
    return {
        {.name = "GameStart",
         .reach = [](EveryOfferJourney& j) { j.AllowInterstitials(); },
         .prepare =
             [](EveryOfferJourney& j) {
               // The attempt before this one ended in a started game, so the way to the entry
               // panel begins at the menu again.
               j.ReturnToMenu();
               Preferences::SetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA, "");
               // Named with its class because this version takes a stake, while
               // Journey::EnterTable takes the index of a card.
               j.TableJourney::EnterTable(/*stake=*/100);
             },
         .measure = [](EveryOfferJourney&) -> std::int64_t {
           return !EveryOfferJourney::AtTheEntry();
         },
         .ask = [](EveryOfferJourney& j) { return j.TapIfReady("BtnStart"); },
         .settled =
             [](EveryOfferJourney& j) {
               // The scene is checked too, because in the menu there is no entry panel either.
               return !EveryOfferJourney::AtTheEntry() && j.SceneName() == SceneNames::GAME_SCENE;
             },
         .earnedGain = 1,
         .interstitial = true},
        {.name = "BetweenRounds",
         .reach = [](EveryOfferJourney& j) { j.AllowInterstitials(); },
         .prepare =
             [](EveryOfferJourney& j) {
               // Plays the last two tricks, which brings up the result of the round and its button
               // to go on.
               j.ResumeNearRoundEnd();
               j.PlayRound();
             },
         .measure = [](EveryOfferJourney&) -> std::int64_t {
           // The count rises by one with the next round. It reads 0 while there is no table, so it
           // can be asked in the middle of a change of scene.
           return EveryOfferJourney::AtTable([] { return Engine().Game.GetGameRoundCount() > 0; })
                      ? Engine().Game.GetGameRoundCount()
                      : 0;
         },
         .ask = [](EveryOfferJourney& j) { return j.TapIfReady("ContinueToNextRound"); },
         .settled =
             [](EveryOfferJourney&) {
               return EveryOfferJourney::AtTable(
                   [] { return Engine().Phase() == GamePhase::redealChoice; });
             },
         .earnedGain = 1,
         .interstitial = true,
         .forRound = true},
        {.name = "Leaving",
         .reach = [](EveryOfferJourney& j) { j.AllowInterstitials(); },
         .prepare = [](EveryOfferJourney& j) { j.ResumeNearRoundEnd(); },
         .measure = [](EveryOfferJourney& j) -> std::int64_t {
           return j.SceneName() == SceneNames::MAIN_SCENE;
         },
         .ask =
             [](EveryOfferJourney& j) {
               // The menu, the way home and the confirmation, in this order; the first button that
               // does not become ready ends the chain with false.
               return j.TapIfReady("MenuButton") && j.TapIfReady("HomeButton") &&
                      j.TapIfReady("PositiveButton");
             },
         .settled = [](EveryOfferJourney& j) { return j.SceneName() == SceneNames::MAIN_SCENE; },
         .earnedGain = 1,
         .interstitial = true},
        {.name = "NewGame",
         .reach = [](EveryOfferJourney& j) { j.AllowInterstitials(); },
         .prepare = [](EveryOfferJourney& j) { j.ResumeNearRoundEnd(); },
         .measure = [](EveryOfferJourney&) -> std::int64_t {
           // The reverse of GameStart: the resumed game is past the entry panel and gives 0, and a
           // new game shows the panel and gives 1.
           return EveryOfferJourney::AtTheEntry();
         },
         .ask =
             [](EveryOfferJourney& j) {
               return j.TapIfReady("MenuButton") && j.TapIfReady("NewGameButton") &&
                      j.TapIfReady("PositiveButton");
             },
         .settled = [](EveryOfferJourney&) { return EveryOfferJourney::AtTheEntry(); },
         .earnedGain = 1,
         .interstitial = true},
        // An ad break, or else an app-open advertisement.
        {.name = "Return",
         .reach =
             [](EveryOfferJourney& j) {
               j.AllowInterstitials();
               // The first start wrote the rules only once the app was running; this one begins
               // with them in place.
               j.StartToMenu();
             },
         .prepare = [](EveryOfferJourney&) {},
         .measure = [](EveryOfferJourney&) -> std::int64_t { return 0; },
         .ask =
             [](EveryOfferJourney& j) {
               // Leaving the app takes the place of a tap, so the offer counts as taken up in
               // every manner. With a measure fixed at 0, what is tested is that the menu becomes
               // free again.
               j.Away(60);
               return true;
             },
         .settled = [](EveryOfferJourney& j) { return j.CanTap("_settingPanelBtn"); },
         .earnedGain = 0,
         .interstitial = true},
        {.name = "LowCoins",
         .reach = [](EveryOfferJourney& j) { j.StartToMenu(); },
         .prepare = [](EveryOfferJourney&) { Currency::SetCurrencyValue(ECurrency::coin, 0); },
         .measure = [](EveryOfferJourney&) { return Coins(); },
         .ask =
             [](EveryOfferJourney& j) {
               // The offer may still be open from an attempt that failed. Otherwise, choosing a
               // table with an empty purse brings it up.
               if (!j.CanTap("RewardVideoButton")) {
                 j.CentreTable(1);
                 j.Tap("City_1");
                 j.Wait(1);
               }
               return j.TapIfReady("RewardVideoButton");
             },
         .settled =
             [](EveryOfferJourney& j) {
               return j.CanTap("RewardVideoButton") || j.CanTap("_settingPanelBtn");
             },
         .earnedGain = 200},
        {.name = "GemEntry",
         .reach = [](EveryOfferJourney& j) { j.StartToMenu(); },
         .prepare =
             [](EveryOfferJourney& j) {
               Currency::SetCurrencyValue(ECurrency::gem, 0);
               // An attempt that failed may leave the entry panel open, and then only the gems
               // have to be reset. After a game that started, a new table is needed, whose fee of
               // 3 gems the player cannot pay.
               if (EveryOfferJourney::AtTheEntry()) return;
               Preferences::SetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA, "");
               j.TableJourney::EnterTable(/*stake=*/1000, /*gemFee=*/3);
             },
         // The game has started.
         .measure = [](EveryOfferJourney&) -> std::int64_t {
           // Needs a table as well as a closed panel, because a failure can lead back to the menu,
           // which must not count as a started game.
           return EveryOfferJourney::AtTable(
               [] { return !Table().entry.PanelEntryOptions.IsActive(); });
         },
         .ask = [](EveryOfferJourney& j) { return j.TapIfReady("BtnStartWithAd"); },
         // Without an advertisement, the notice leads back to the menu.
         .settled =
             [](EveryOfferJourney& j) {
               return j.CanTap("BtnBack") || j.CanTap("MenuButton") ||
                      j.SceneName() == SceneNames::MAIN_SCENE;
             },
         .earnedGain = 1},
        {.name = "ReDeal",
         .reach = [](EveryOfferJourney& j) { j.SitDown(); },
         .prepare =
             [](EveryOfferJourney& j) {
               // Spends every re-deal that is left, so each attempt starts from 0 and an earned
               // one must end at exactly 2.
               j.WaitFor(GamePhase::redealChoice);
               while (FeatureBudget::ReDeals().Spend()) continue;
               j.Wait(1);
             },
         .measure = [](EveryOfferJourney&) -> std::int64_t {
           return FeatureBudget::ReDeals().Remaining();
         },
         .ask = [](EveryOfferJourney& j) { return j.TapIfReady("_redistributionButton"); },
         .settled =
             [](EveryOfferJourney& j) {
               return Engine().Phase() == GamePhase::redealChoice && j.CanTap("ContinueButton");
             },
         .earnedGain = 2},
        {.name = "History",
         .reach = [](EveryOfferJourney& j) { j.SitDown(); },
         .prepare =
             [](EveryOfferJourney& j) {
               // The lock or its offer still shows after an attempt that failed, so there is
               // nothing to restore.
               if (j.Sees("AdButtonToUnlockHistoryPanel") || j.Sees("Watch")) return;
               Preferences::SetInt("thrown_card_history_view_available_count", 0);
               // Restarts so that the table is built from the count just written. The round may
               // come back before the passing of cards, which then has to be done first.
               j.KillAndResume();
               if (Engine().Phase() == GamePhase::redealChoice) j.KeepHandAndPass();
               j.WaitFor(GamePhase::humanTurn);
               j.Wait(1);
             },
         .measure = [](EveryOfferJourney&) -> std::int64_t {
           return FeatureBudget::HistoryViews().Remaining();
         },
         .ask =
             [](EveryOfferJourney& j) {
               // The offer is opened through the lock unless an earlier attempt has left it open.
               if (!j.CanTap("Watch") && !j.TapIfReady("AdButtonToUnlockHistoryPanel"))
                 return false;
               return j.TapIfReady("Watch");
             },
         .settled =
             [](EveryOfferJourney& j) { return j.CanTap("Watch") || j.CanTap("MenuButton"); },
         .earnedGain = 10},
        {.name = "Multiplier",
         .reach = [](EveryOfferJourney& j) { j.StartToMenu(); },
         .prepare =
             [](EveryOfferJourney& j) {
               // Opened directly, with no game behind it. The 100 coins are doubled to 200 by an
               // earned advertisement and stay 100 after a failure.
               RewardCollectingScript::GetInstance()->ShowPanelToCollectCurrency(
                   100, ECurrency::coin, Images::GetImage("coin"), {},
                   {.rewardMultiplierWithAd = 2});
               j.Wait(2);
             },
         .measure = [](EveryOfferJourney&) { return Coins(); },
         .ask = [](EveryOfferJourney& j) { return j.TapIfReady("BtnRewardMultiplierWithAd"); },
         .settled = [](EveryOfferJourney& j) { return j.CanTap("_settingPanelBtn"); },
         .earnedGain = 200,
         .failedGain = 100},
        {.name = "Wheel",
         .reach =
             [](EveryOfferJourney& j) {
               // Uses up the free spin first, so that the wheel is left with the spins that need
               // an advertisement.
               j.StartToMenu();
               j.TapWhenReady("BtnSpinWheel");
               j.TapWhenReady("FreeSpinButton");
               j.TapWhenReady("RewardCollect");
             },
         .prepare = [](EveryOfferJourney&) {},
         .measure = [](EveryOfferJourney& j) -> std::int64_t {
           // The counter on the screen runs down, so its sign is turned: a step from 5 to 4 reads
           // as -5 and then -4, a gain of 1.
           return -j.TextOf("AdCounter").toInt();
         },
         .ask = [](EveryOfferJourney& j) { return j.TapIfReady("SpinWithAdsButton"); },
         .settled =
             [](EveryOfferJourney& j) {
               return j.CanTap("CloseLuckyWheelPanelBtn") && !j.Sees("RewardCollect");
             },
         .earnedGain = 1},
        {.name = "FreeRewards",
         .reach =
             [](EveryOfferJourney& j) {
               j.StartToMenu();
               j.TapWhenReady("FreeRewardOpenButton");
               j.TapWhenReady("BtnFreeReward");
               j.TapWhenReady("RewardCollect");
             },
         .prepare =
             [](EveryOfferJourney& j) {
               // A free slot in the chain is taken without an advertisement.
               const auto& slots =
                   Run::Current().Scenes().Find<FreeRewardUIManager>()->Chain.RewardedVideoAdBtns;
               // The number of slots used is also the zero-based index of the next one, while the
               // names on the screen count from one: with 0 used, the next is AdReward_1. Taking a
               // free slot here, before `measure`, keeps it out of the gain.
               const int next = Preferences::GetInt(FreeRewardsProgress::KeyAdBtnsUsed);
               if (next >= slots.Count() || !slots[next].IsAdFree()) return;
               j.TapAt(j.RectOf(QString("AdReward_%1").arg(next + 1)).center().toPoint());
               j.TapWhenReady("RewardCollect");
               j.Wait(4);
             },
         .measure = [](EveryOfferJourney&) -> std::int64_t {
           return Preferences::GetInt(FreeRewardsProgress::KeyAdBtnsUsed);
         },
         .ask =
             [](EveryOfferJourney& j) {
               const QString slot =
                   QString("AdReward_%1")
                       .arg(Preferences::GetInt(FreeRewardsProgress::KeyAdBtnsUsed) + 1);
               if (!j.WaitUntil([&] { return j.CanTap(slot); }, 3)) return false;
               j.TapAt(j.RectOf(slot).center().toPoint());
               return true;
             },
         .settled = [](EveryOfferJourney& j) { return j.CanTap("_closeButton"); },
         .earnedGain = 1},
        {.name = "DailyCatchUp",
         .reach =
             [](EveryOfferJourney& j) {
               j.StartToMenu();
               j.TapWhenReady("BtnDailyRewards");
               j.TapWhenReady("Day_1");
               j.TapWhenReady("RewardCollect");
               // Six days after day 1 it is day 7, with days 2 to 6 missed. Those five are enough
               // for the two manners that earn online.
               j.clock.SetLocalNow(j.clock.LocalNow().addDays(6));
               j.StartToMenu();
               j.TapWhenReady("BtnDailyRewards");
             },
         .prepare = [](EveryOfferJourney&) {},
         .measure = [](EveryOfferJourney&) -> std::int64_t { return CollectedDays(); },
         .ask =
             [](EveryOfferJourney& j) {
               if (!j.CanTap("RewardVideoButton")) {
                 // Opens the first missed day only; each attempt catches up on a single day.
                 for (const DailyRewardsData& day : DailyRewards::GetDailyRewards()) {
                   if (day.collectStatus() != CollectStatus::missedToCollect) continue;
                   j.TapWhenReady(QString("Day_%1").arg(day.day));
                   j.Wait(1);
                   break;
                 }
               }
               return j.TapIfReady("RewardVideoButton");
             },
         .settled =
             [](EveryOfferJourney& j) {
               return j.CanTap("RewardVideoButton") || j.CanTap("Day_7");
             },
         .earnedGain = 1},
    };
  }
};

// Runs all twelve attempts in one app. A fatal failure ends the test, since later attempts would
// start from a state that nobody prepared.
TEST_P(EveryOfferJourney, EndsInEveryMannerOnlineAndOfflineAndPaysOnlyAnEarnedRewardOnce) {
  const Offer& offer = GetParam();
  offer.reach(*this);
  for (const bool online : {true, false}) {
    for (const Manner& manner : kManners) {
      SCOPED_TRACE(QString("%1, %2").arg(manner.name, online ? "online" : "offline").toStdString());
      Attempt(offer, manner, online);
      if (HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Offers, EveryOfferJourney, testing::ValuesIn(EveryOfferJourney::Offers()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hearts
