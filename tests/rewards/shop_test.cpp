/*
 * Checks the shop's timed gift and its rewarded video: what they pay, how long they wait
 * afterwards and when the dot on the shop button is lit. A test launches, opens the shop through
 * that button and takes an offer inside GainFrom, so payment is read from the wallet and not from
 * the panel. Waits are tested by relaunching at chosen times.
 */
#include "offers_fixture.h"

namespace hearts {
namespace {

class ShopTest : public OffersTest {
 protected:
  ShopPanel& Panel() { return scene->shop._shopPanel; }
  FreeRewardOnTimer& Gift() { return Panel()._shopFreeRewardTimer; }
  ShopRewardedAdButton& Video() { return Panel()._shopRewardedAdButton; }
  bool Dot() { return scene->shopButton.CollectionAvailableIndicator.IsActive(); }

  void Open() {
    scene->shopButton.ShopPanelOpenButton.Click();
    Frame();
  }

  CoinsAndGems TakeGift() {
    return GainFrom([this] { Gift()._collectButton.Click(); });
  }

  void WatchVideo() {
    Video().Click();
    EndAdvertisement(true);
  }
};

TEST_F(ShopTest, TheGiftPaysWhatItShowsWhateverTheRecord) {
  // At level 1 an amount of 150 is raised to the minimum of 200 set below, and at level 3 an
  // amount of 250 makes 750 and pays 700. Gems are not scaled. A negative amount, an unknown item
  // or broken text gives way to a gift of coins.
  const struct {
    QString record;
    int level;
    CoinsAndGems paid;
  } cases[] = {
      {R"({"amount": 150, "itemIdentifier": "coin"})", 1, {200, 0}},
      {R"({"amount": 250, "itemIdentifier": "coin"})", 3, {700, 0}},
      {R"({"amount": 4, "itemIdentifier": "gem"})", 3, {0, 4}},
      {R"({"amount": -4, "itemIdentifier": "gem"})", 1, {200, 0}},
      {R"({"amount": 900, "itemIdentifier": "socks"})", 1, {200, 0}},
      {"[oops", 2, {500, 0}},
  };
  remote["shop_free_reward_min_amount"] = "200";
  for (const auto& [record, level, paid] : cases) {
    SCOPED_TRACE(record.toStdString());
    remote["shop_free_reward"] = record;
    Reinstall();
    Launch();
    ReachLevel(level);
    Open();
    // One of the two amounts is zero in each case, so their sum is the number on the label.
    EXPECT_EQ(Gift()._rewardNameIconUpdater.ItemNameText.Text(),
              QString::number(paid.coins + paid.gems));
    EXPECT_EQ(TakeGift(), paid);
  }
}

TEST_F(ShopTest, TheGiftsWaitSurvivesARestartAndAClockSetBack) {
  Launch();
  Open();
  TakeGift();
  for (const QTime time : {QTime(12, 29), QTime(9, 0)}) {
    LaunchAt(3, time);
    Open();
    EXPECT_EQ(TakeGift(), CoinsAndGems());
  }
  // From 12:29, 65 seconds are enough to end the wait, so the visit at 9:00 has not made it
  // longer.
  LaunchAt(3, {12, 29});
  Open();
  Wait(65);
  EXPECT_EQ(Gift().RewardCollectOrTimerText.Text(), "Collect");
  EXPECT_EQ(TakeGift().coins, 300);
}

TEST_F(ShopTest, TheDotIsOffOnlyWhileBothOffersWait) {
  Launch();
  Open();
  TakeGift();
  EXPECT_TRUE(Dot());

  // The shop closes while the coins are still in the air.
  const auto watchAndLeave = [this] {
    WatchVideo();
    Panel().CloseIt();
  };
  EXPECT_EQ(GainFrom(watchAndLeave).coins, 500);
  EXPECT_FALSE(Dot());

  LaunchAt(3, {12, 9});
  Open();
  EXPECT_EQ(GainFrom([this] { WatchVideo(); }), CoinsAndGems());
  Panel().CloseIt();
  // Trying the video again has used 5 seconds since 12:09, so this reaches 12:09:55 and the next
  // wait 12:10:15. The video returns between the two, while the gift is still waiting.
  Wait(50);
  EXPECT_FALSE(Dot());
  Wait(20);
  EXPECT_TRUE(Dot());
  Open();
  EXPECT_TRUE(Video()._availableIndicator.IsActive());
  EXPECT_FALSE(Gift().AvailableIndicator.IsActive());
}

TEST_F(ShopTest, AVideoWithNoWaitStaysOnOffer) {
  remote["shop_ad_reward"] = R"({"amount": 3, "itemIdentifier": "gem"})";
  remote["shop_ad_reward_interval"] = "0";
  Launch();
  Open();
  // The second turn follows at once and must pay too, since an interval of 0 leaves nothing to
  // wait for.
  for (int turn = 0; turn < 2; ++turn) {
    EXPECT_EQ(GainFrom([this] { WatchVideo(); }), (CoinsAndGems{0, 3}));
    EXPECT_TRUE(Video()._availableIndicator.IsActive());
  }
}

}  // namespace
}  // namespace hearts
