/*
 * Takes the shop offers and the chain of free rewards as a new player would, and checks that the
 * wallet gains what the panels showed. A reward has a fixed order: tap the offer, sit through the
 * advertisement if there is one, then collect from the reward panel. Other tests cover the pop-up
 * for a waiting reward, the panels in other languages, and unusable data from the server and in
 * saved files.
 */
#include "economy/wallet/currency.h"
#include "foundation/files/file_crud.h"
#include "journeys/journey.h"
#include "support/loopback_server.h"
#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

class OffersJourney : public Journey {
 protected:
  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }
  static std::int64_t Gems() { return Currency::GetCurrencyValue(ECurrency::gem); }

  void Open(const QString& button) {
    TapWhenReady(button);
    Wait(1);
  }

  void Close() { Open("_closeButton"); }

  void WatchAdvertisement() {
    // The tap below does not wait for its button, so these six seconds have to cover the whole
    // advertisement.
    Wait(6);
    Tap("AdClose");
  }

  // Returns the amount that the reward panel showed.
  std::int64_t Collect() {
    EXPECT_TRUE(WaitUntil([this] { return Sees("_rewardValueText"); }));
    // Thousands are shown as "1,000", so commas go before the conversion. Text that is no number
    // gives 0, which fails the caller's comparison.
    const std::int64_t shown = TextOf("_rewardValueText").remove(',').toLongLong();
    TapWhenReady("RewardCollect");
    // Gives the wallet time to reach its final amount before the caller reads it.
    Wait(4);
    return shown;
  }
};

TEST_F(OffersJourney, ANewPlayerTakesBothShopOffersAndIsPaidWhatTheyShow) {
  StartToMenu();
  Wait(15);
  EXPECT_TRUE(Sees("CollectionAvailableIndicator"));
  Open("ShopPanelOpenButton");
  Picture("shop");
  const std::int64_t coins = Coins();
  EXPECT_EQ(TextOf("ItemNameText"), "300");
  Tap("_collectButton");
  Wait(4);
  EXPECT_EQ(Coins(), coins + 300);

  EXPECT_EQ(TextOf("_CurrencyValueTxt"), "500");
  Tap("_shopRewardedAdButton");
  WatchAdvertisement();
  Wait(5);
  // 300 from the free offer and 500 from the advertisement.
  EXPECT_EQ(Coins(), coins + 800);
  Tap("_collectButton");
  Wait(1);
  Picture("shop_waiting");
  Close();
  EXPECT_FALSE(Sees("CollectionAvailableIndicator"));

  StartToMenu();
  EXPECT_FALSE(Sees("CollectionAvailableIndicator"));
  // Both offers are tried again after the restart. No advertisement opens and the total stays the
  // same, so the waiting times do not depend on the run in which the offers were taken.
  Open("_myButton");
  Tap("_collectButton");
  Tap("_shopRewardedAdButton");
  Wait(4);
  EXPECT_FALSE(Sees("AdClose"));
  EXPECT_EQ(Coins(), coins + 800);
}

TEST_F(OffersJourney, ANewPlayerTakesTheWholeChainAndRenewsIt) {
  StartToMenu();
  Wait(15);
  Open("FreeRewardOpenButton");
  Picture("free_rewards");
  const std::int64_t coins = Coins();
  EXPECT_EQ(TextOf("TxtFreeRewardValue"), "250");
  Tap("BtnFreeReward");
  EXPECT_EQ(Collect(), 250);

  const auto tapReward = [this](int number) {
    // Taps the middle of the reward whether or not it answers, since locked and collected ones are
    // tapped on purpose.
    TapAt(RectOf(QString("AdReward_%1").arg(number)).center().toPoint());
  };
  int number = 0;
  // The 2 and the 5 are gems, 7 together. The rest are coins: 300 + 400 + 600 + 1000 = 2300, and
  // 2550 with the first 250.
  for (const std::int64_t amount : {300, 2, 400, 600, 5, 1000}) {
    ++number;
    // Neither a collected nor a locked reward answers.
    tapReward(number == 1 ? 3 : number - 1);
    Wait(1);
    // An advertisement or a reward panel would cover the close button. Before reward 1 the tap
    // goes to the locked reward 3, later to the one just collected.
    ASSERT_TRUE(CanTap("_closeButton"));

    tapReward(number);
    // Reward 3 comes without an advertisement, so there would be no AdClose to tap.
    if (number != 3) WatchAdvertisement();
    EXPECT_EQ(Collect(), amount);
    if (number == 3) Picture("free_rewards_half_taken");
  }
  EXPECT_EQ(Coins(), coins + 2550);
  EXPECT_EQ(Gems(), 7);

  Tap("BtnResetWithAd");
  WatchAdvertisement();
  TapWhenReady("BtnFreeReward");
  Collect();
  // One advertisement opens the chain again, and its first reward adds 250 to the 2550.
  EXPECT_EQ(Coins(), coins + 2800);
}

TEST_F(OffersJourney, AWaitingFreeRewardPopsUpInItsTurn) {
  StartToMenu();
  bool poppedUp = false;
  // The reward takes turns with other pop-ups, so it may be absent from a given start; four are
  // allowed.
  for (int start = 0; start < 4 && !poppedUp; ++start) {
    StartToMenuPopUps();
    poppedUp = Sees("BtnFreeReward");
  }
  EXPECT_TRUE(poppedUp);
}

TEST_F(OffersJourney, WithRubbishFromTheServerAndInBothFilesEveryPanelOpensAndCloses) {
  LoopbackServer server;
  server.Serve("/list", {"<html>"});
  const QByteArray rubbish = R"({"daily_rewards": "{", "spin_wheel_data": "[7]", "free_rewards": 7,
      "shop_free_reward": "[oops", "shop_ad_reward": {"amount": -1},
      "spin_wheel_free_time_interval": "soon", "spin_wheel_with_ads_limit": -3,
      "shop_ad_reward_interval": [], "shop_free_reward_min_amount": 1e40,
      "reward_popup_priority": {"priority_array": [9, -1]}, "collect_multiplier_spin_wheel": "x",
      "achievements": ")";
  // The text above ends inside an open string. The address, the quote and the brace complete it,
  // so the configuration parses as a whole and each bad value reaches the code that uses it.
  server.Serve("/config", {rubbish + server.Url("/list").toUtf8() + "\"}"});
  options.configuration.remoteConfigUrl = server.Url("/config");
  StartToMenu();
  Wait(15);
  const std::int64_t coins = Coins();
  // Damaged between two starts, so that the second one finds them.
  for (const char* file : {"daily_reward_file", "KEY_store_achievement_data"}) {
    FileCRUD::SaveToFile("{\"rubbish", file);
  }

  StartToMenu();
  for (const char* button : {"BtnDailyRewards", "BtnSpinWheel", "ShopPanelOpenButton",
                             "FreeRewardOpenButton", "AchievementOpenButton"}) {
    Open(button);
    // An open panel covers the settings button, so this shows that the panel opened, and the same
    // check below that it closed.
    EXPECT_FALSE(CanTap("_settingPanelBtn")) << button;
    Picture(QString("rubbish_") + button);
    Open(Sees("CloseLuckyWheelPanelBtn") ? "CloseLuckyWheelPanelBtn" : "_closeButton");
    EXPECT_TRUE(CanTap("_settingPanelBtn")) << button;
  }
  EXPECT_EQ(Coins(), coins);
}

TEST_F(OffersJourney, BothPanelsAreSeenInEveryLanguage) {
  StartToMenu();
  Open("FreeRewardOpenButton");
  // Collected first, so that the button has the word "Collected" to show in each language.
  Tap("BtnFreeReward");
  Collect();
  Close();
  for (int language = 1; language < std::ssize(LocalizationManager::Languages()); ++language) {
    LocalizationManager::ChangeLnTo(language);
    Open("FreeRewardOpenButton");
    EXPECT_EQ(TextOf("BtnFreeReward"), Tr("Collected"));
    Picture(QString("free_rewards_%1").arg(language));
    Close();
    Open("ShopPanelOpenButton");
    EXPECT_EQ(TextOf("_shopRewardedAdButton"), Tr("Watch Ad"));
    Picture(QString("shop_%1").arg(language));
    Close();
  }
}

}  // namespace
}  // namespace hearts
