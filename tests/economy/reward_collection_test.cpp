/*
 * Follows a reward from the moment it is offered until it is in the player's balance. A reward
 * either waits in the panel for a tap or flies at once, and a flight credits its amount in
 * portions before it calls the completion. The tests interrupt this path with kills, scene
 * changes, destroyed callers and advertisements, and check that the amount is paid once. The
 * completions record the coin balance at the time of each call, so one list shows both the order
 * of the calls and what had been paid by then.
 */
#include "economy/collection/particle_callback.h"
#include "economy/collection/reward_collecting_script.h"
#include "economy/profile/profile.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/currency.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using enum ECurrency;
using testing::ElementsAre;

constexpr double kFlightSeconds = 2.5;

class CollectorScene : public Scene {
 public:
  // Before the collector, so it is the first to be destroyed.
  Component& caller = Add<Component>();
  RewardCollectingScript& collector = Add<RewardCollectingScript>();
};

// Identifiers that are no currency, such as "xp" or "hat", get an item marked with is_currency 0.
RewardData Line(const QString& identifier, std::int64_t amount) {
  const ItemData other{.identifier = identifier, .is_currency = 0};
  return {amount, identifier, Rewards::GetItemDataOfIdentifier(identifier, amount).value_or(other)};
}

class RewardCollectionTest : public RunTest {
 protected:
  RewardCollectionTest() { Begin(); }

  // Needed again after a reinstall, because the scene pointer has to refer to the newly loaded
  // scene. The coins are set to 0 so that balances can be compared with the amounts paid, without
  // the 2000 of a new player.
  void Begin() {
    Currency::SetCurrencyValue(coin, 0);
    scene = &LoadScene<CollectorScene>();
  }
  RewardCollectingScript& Collector() const { return scene->collector; }
  RewardPanel& Panel() const { return Collector().RewardCollectingPanel; }
  static std::int64_t Coins() { return Currency::GetCurrencyValue(coin); }
  // Notes the coins that the player has when it runs.
  Completion Done() {
    // The completion is tied to the caller component, so it lapses when that component is
    // destroyed.
    return {scene->caller, [noted = _completions] { noted->push_back(Coins()); }};
  }
  void Offer(std::int64_t amount, float multiplier) {
    Collector().ShowPanelToCollectCurrency(
        amount, coin, {}, Done(),
        {.rewardMultiplierWithAd = multiplier, .analyticsMsg = "_FROM_SPIN_WHL"});
  }
  void Collect() {
    Panel().RewardCollect.Click();
    Wait(kFlightSeconds);
  }
  static void AdEnds(bool success) { Advertising::OnRewardAdsViewedSuccessfully().Raise(success); }

  CollectorScene* scene = nullptr;

 private:
  // Shared with the callbacks, since the run, which pays what is still waiting, ends after the
  // fixture's members.
  std::shared_ptr<std::vector<std::int64_t>> _completions =
      std::make_shared<std::vector<std::int64_t>>();

 protected:
  // Declared after the pointer it is bound to, since members are initialised in the order of their
  // declaration.
  std::vector<std::int64_t>& completions = *_completions;
};

TEST_F(RewardCollectionTest, AFlightCreditsItsAmountInPortionsAndThenCompletes) {
  using Portions = std::vector<std::int64_t>;
  Portions portions;
  // Turns the announced balances into the portions between them.
  Currency::OnCurrencyUpdated().Listen(
      owner, [&, before = std::int64_t{0}](const QString&, std::int64_t now) mutable {
        portions.push_back(now - std::exchange(before, now));
      });
  // An amount is split over at most ten portions, and the last takes the remainder: 25 gives nine
  // times 2 and then 7. An amount of 3 needs only three portions, 0 completes without any, and -40
  // is paid as 40.
  for (const auto& [amount, expected] : std::vector<std::pair<int, Portions>>{
           {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}}, {3, {1, 1, 1}}, {0, {}}, {-40, Portions(10, 4)}}) {
    portions.clear();
    Collector().CollectCurrency(amount, coin, {.onComplete = Done()});
    Wait(kFlightSeconds);
    EXPECT_EQ(portions, expected) << amount;
  }
  Collector().CollectCurrency(9, coin, {.updatePlayerCurrency = false, .onComplete = Done()});
  Wait(kFlightSeconds);

  // The last entry repeats 68 because that flight was told not to credit its 9 coins. The flights
  // ran one after another, so a single mover served them all, and no further frame is scheduled
  // once the last is down.
  EXPECT_THAT(completions, ElementsAre(25, 28, 28, 68, 68));
  EXPECT_EQ(Collector().Movers.Count(), 1);
  EXPECT_EQ(Run::Current().Loop().SecondsUntilNextFrame(), std::nullopt);
}

TEST_F(RewardCollectionTest, TheOverlayAndTheCounterStayUntilTheLastFlightHasLanded) {
  // The second flight starts 1.2 seconds after the first. At 2.4 seconds the first has landed and
  // the second is halfway, so taking down the overlay with the first would uncover the screen too
  // early.
  Collector().CollectCurrency(10, coin);
  Wait(1.2);
  Collector().CollectCurrency(10, coin);
  Wait(1.2);
  EXPECT_TRUE(Collector().OverlayPanel.IsActive());
  EXPECT_TRUE(Collector().CoinDefaultReference.IsActive());

  Wait(1.2);
  EXPECT_FALSE(Collector().OverlayPanel.IsActive());
  EXPECT_FALSE(Collector().CoinDefaultReference.IsActive());
}

TEST_F(RewardCollectionTest, AListIsPaidInFullWheneverItsSceneEnds) {
  // The times stand for an end in the same frame as the tap, two moments on the way and one after
  // the landing. Whichever it is, the completion runs once, with 300 and 200 coins both paid.
  for (const double seconds : {0.0, 0.5, 1.2, kFlightSeconds}) {
    Reinstall();
    Begin();
    Collector().CollectRewards(
        {Line("coin", 300), Line("xp", 120), Line("gem", 5), Line("hat", 1), Line("coin", 200)},
        Done());
    Panel().RewardCollect.Click();
    if (seconds > 0) Wait(seconds);
    Restart();

    EXPECT_THAT(std::exchange(completions, {}), ElementsAre(500)) << seconds;
    EXPECT_EQ(Currency::GetCurrencyValue(gem), 5);
    EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 120);
  }
}

TEST_F(RewardCollectionTest, AKillInTheBackgroundLosesNothingOfAFlight) {
  Collector().CollectRewards({Line("coin", 300), Line("gem", 5)}, Done());
  Panel().RewardCollect.Click();
  Device::Get().SetFocused(false);
  // From here no write gets through, so the whole reward must have been stored when the focus was
  // lost.
  KillAfterWrites(0);
  Restart();

  EXPECT_THAT(completions, ElementsAre(300));
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(Currency::GetCurrencyValue(gem), 5);
}

TEST_F(RewardCollectionTest, AFlightInAPausedGameLandsAndLiftsItsOverlay) {
  // With a time scale of 0 the flight can only advance on unscaled time. If it stood still, the
  // overlay would block the screen for as long as the game is paused.
  Time::SetScale(0);
  Collector().CollectCurrency(100, coin);
  Wait(kFlightSeconds);
  EXPECT_EQ(Coins(), 100);
  EXPECT_FALSE(Collector().OverlayPanel.IsActive());
}

TEST_F(RewardCollectionTest, ACallerThatIsGoneIsNotCalledButThePlayerIsPaid) {
  Collector().CollectCurrency(100, coin, {.onComplete = Done()});
  Wait(1);
  scene->caller.Destroy();
  // Switching the collector off pays the rest of the flight at once, as no more frames will move
  // it. A reward given to an inactive collector is credited immediately for the same reason.
  Collector().SetActive(false);
  EXPECT_EQ(Coins(), 100);

  Collector().CollectCurrency(50, coin);
  EXPECT_EQ(Coins(), 150);
  EXPECT_TRUE(completions.empty());
}

TEST_F(RewardCollectionTest, ACallersOwnCreditIsStoredWholeOrNotAtAll) {
  // The debt and the coins change in one callback and must reach storage in one write. A kill
  // between two separate writes would take a portion off the debt without paying it, or pay it
  // twice.
  const auto payOwed = [](std::int64_t portion) {
    Preferences::SetInt("owed", Preferences::GetInt("owed") - static_cast<int>(portion));
    Currency::IncreaseCurrency(coin, portion);
  };
  // The 100 coins fly in ten portions of 10, so each kill falls on the border between two
  // portions. After 3 writes, for example, there are 30 coins and 70 still owed.
  for (int writes = 0; writes <= 10; ++writes) {
    Reinstall();
    Begin();
    Preferences::SetInt("owed", 100);
    KillAfterWrites(writes);
    Collector().CollectCurrency(100, coin, {.creditPortion = payOwed});
    Wait(kFlightSeconds);
    Restart();
    EXPECT_EQ(Coins(), 10 * writes);
    EXPECT_EQ(Preferences::GetInt("owed"), 100 - 10 * writes);
  }
}

TEST_F(RewardCollectionTest, AWaitingRewardIsPaidBeforeAnotherTakesItsPlace) {
  Offer(100, 1);
  // The panel holds one reward, so the 100 are paid on the spot to make room.
  Offer(20, 1);
  EXPECT_THAT(completions, ElementsAre(100));

  Panel().RewardCollect.Click();
  // This offer arrives while the 20 are still flying. Their landing must not close the panel,
  // which now belongs to the new reward.
  Offer(3, 1);
  Wait(kFlightSeconds);
  EXPECT_TRUE(Panel().IsOpen());
  Collect();
  EXPECT_THAT(completions, ElementsAre(100, 120, 123));
  EXPECT_FALSE(Panel().IsActive());
}

TEST_F(RewardCollectionTest, ARewardLeftWaitingIsPaidWhenItsSceneEnds) {
  Offer(100, 2);
  LoadScene<CollectorScene>();
  // Only the plain 100 are paid, as the doubling depends on an advertisement that was not watched.
  EXPECT_THAT(completions, ElementsAre(100));

  scene = &dynamic_cast<CollectorScene&>(*Run::Current().Scenes().CurrentScene());
  Collector().CollectRewards({Line("coin", 20), Line("gem", 2)}, Done());
  Restart();
  EXPECT_THAT(completions, ElementsAre(100, 120));
  EXPECT_EQ(Currency::GetCurrencyValue(gem), 2);
}

TEST_F(RewardCollectionTest, AnAutomaticListFliesOnlyItsCurrencies) {
  // The experience and the line without an identifier are left out, and no panel opens, so the
  // multiplier has no effect.
  Collector().CollectRewards({Line("coin", 30), Line("xp", 9), {.amount = 4}}, Done(),
                             {.autoCollect = true, .rewardMultiplierWithAd = 2});
  Wait(kFlightSeconds);
  EXPECT_THAT(completions, ElementsAre(30));
  EXPECT_EQ(Profile::GetPlayerTotalStats(EPlayerStats::xp), 0);
  EXPECT_FALSE(Panel().IsActive());
}

TEST_F(RewardCollectionTest, OnlyAPositiveMultiplierOtherThanOneIsOffered) {
  const RewardMultiplierWithAd& button = Panel().BtnRewardMultiplierWithAd;
  // Amounts are rounded down: 101 times 1.5 gives 151, and half of it 50. A factor below one is
  // not written on the button, which says "Offer" instead.
  for (const auto& [multiplier, shown] : std::vector<std::pair<float, QString>>{
           {1.5F, "1.5x 151  "}, {1, ""}, {0.5F, "Offer 50  "}, {0, ""}, {-2, ""}}) {
    Offer(101, multiplier);
    const QString offer = button.TxtMultiplier.Text() + " " + button.TxtRewardToClaim.Text();
    EXPECT_EQ(button.IsActive() ? offer : "", shown);
  }
}

TEST_F(RewardCollectionTest, AWatchedAdvertisementMultipliesTheRewardOnce) {
  QStringList events;
  ReportsLog::OnAnalyticsLog().Listen(owner, [&](const QString& event) { events << event; });
  Offer(100, 2);
  EXPECT_EQ(Panel()._rewardCollectButtonForMultipleChoicesText.Text(), "100 is enough");
  Panel().BtnRewardMultiplierWithAd.Click();
  // The failure leaves the offer open, the first success doubles the 100, and the second success
  // finds nothing left to multiply.
  for (const bool success : {false, true, true}) AdEnds(success);
  Wait(3.2);
  EXPECT_EQ(Panel()._rewardValueText.Text(), "200");
  Collect();

  Collector().CollectRewards({Line("coin", 5)}, Done(), {.rewardMultiplierWithAd = 3});
  Panel().BtnRewardMultiplierWithAd.Click();
  AdEnds(true);
  Collect();
  EXPECT_THAT(completions, ElementsAre(200, 215));
  // Both events come from the first offer, one plain and one with its suffix. The list was given
  // no analyticsMsg and adds none.
  EXPECT_THAT(events, ElementsAre("RWD_AD_ATMPT_FOR_2X", "RWD_AD_ATMPT_FOR_2X_FROM_SPIN_WHL"));
}

TEST_F(RewardCollectionTest, AnOfferEndsWithItsReward) {
  Offer(100, 2);
  Panel().BtnRewardMultiplierWithAd.Click();
  AdEnds(false);
  Collect();

  Offer(7, 2);
  // This success belongs to the advertisement of the previous reward, which was already collected,
  // so the 7 must stay as they are.
  AdEnds(true);
  Wait(3.2);
  EXPECT_EQ(Panel()._rewardValueText.Text(), "7");
  Collect();
  EXPECT_EQ(Coins(), 107);
}

TEST_F(RewardCollectionTest, AGroupThatLandsDuringItsLastWaitFliesAgain) {
  auto& mover = Add<ParticlesMover>(ParticleStyle{
      .intervalOfParticlesToMove = 1, .SpreadAtOnce = false, .FadeParticleNearTheEnd = true});
  int landed = 0;
  for (const auto animation :
       {ParticleCollectAnimation::directCollect, ParticleCollectAnimation::spreadAndCollect}) {
    mover.Play({.animation = animation, .onAllParticlesMoved = [&] { ++landed; }});
    // The frame limit keeps a mover that never finishes from hanging the test. The second round
    // uses the same mover, so a state left over from the first landing would show here.
    for (int frame = 0; frame < 900 && mover.IsFlying(); ++frame) Frame();
  }
  EXPECT_EQ(landed, 2);
}

TEST_F(RewardCollectionTest, AParticleEffectCreditsStepsAndThenTheShortfallOnce) {
  ParticleCallback effect;
  effect.SetParticleCallbackData(coin, 10, 4, 10, true);
  // Two steps of 4 make 8, and a third would pass the total of 10, so the other arrivals credit
  // nothing. The validation adds the missing 2, and repeating it adds no more.
  for (int arrived = 0; arrived < 10; ++arrived) effect.CallbackForParticle();
  EXPECT_EQ(Coins(), 8);
  effect.ValidateAllIncrementValue();
  effect.ValidateAllIncrementValue();
  EXPECT_EQ(Coins(), 10);
}

}  // namespace
}  // namespace hearts
