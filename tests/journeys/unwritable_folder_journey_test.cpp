#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "hearts/saved_game/save_state_handler_hearts.h"
#include "journeys/table_journey.h"
#include "support/full_disk.h"

namespace hearts {
namespace {

constexpr auto kNotice = "Your progress cannot be saved on this device";
constexpr int kStake = 100;

class UnwritableFolderJourney : public TableJourney {
 protected:
  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }

  // With the fan at rest, so that nothing changes until the player moves.
  void WaitForTurn() {
    WaitFor(GamePhase::humanTurn);
    Wait(1);
  }

  // Leaves a profile with a name, a wallet that has paid a stake, and a game saved in mid-round.
  void StoreAGameInProgress() {
    SitDown(kStake);
    Profile::SetPlayerName("Ada");
    KeepHandAndPass();
    PlayLegalCard();
    WaitForTurn();
    hand = ValuesOf(Hand());
    coins = Coins();
    Quit();
    stored = FilesUnder(options.dataDir);
    ASSERT_TRUE(stored.contains("preferences.sqlite"));
    ASSERT_TRUE(stored.contains("Key_player_info_save.txt"));
  }

  // Resumes the saved game from what the folder holds, tells the player, and plays the round out.
  void ResumeAndPlayOn() {
    KillAndResume();
    EXPECT_TRUE(WaitUntil([&] { return Sees(kNotice); }));
    WaitForTurn();
    EXPECT_EQ(ValuesOf(Hand()), hand);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Profile::GetPlayerName(), "Ada");
    PlayRound();
    EXPECT_EQ(Engine().Phase(), GamePhase::betweenRounds);
    Profile::SetPlayerName("Bea");
    Quit();
  }

  CardValues hand;
  std::int64_t coins = 0;
  Files stored;
};

TEST_F(UnwritableFolderJourney, OnAReadOnlyFolderTheGamePlaysOnAndLeavesWhatWasStored) {
  StoreAGameInProgress();
  {
    const ReadOnlyFolder readOnly(options.dataDir);
    if (!readOnly.Holds()) GTEST_SKIP() << "this process can write in a read-only folder";
    ResumeAndPlayOn();
  }
  EXPECT_THAT(FilesChanged(options.dataDir, stored), testing::IsEmpty());
}

TEST_F(UnwritableFolderJourney, OnAFullDiskTheGamePlaysOnAndLeavesWhatWasStored) {
  StoreAGameInProgress();
  {
    const FullDisk full;
    ResumeAndPlayOn();
  }
  EXPECT_THAT(FilesChanged(options.dataDir, stored), testing::IsEmpty());

  // What was stored is what the next start finds.
  KillAndResume();
  WaitForTurn();
  EXPECT_EQ(ValuesOf(Hand()), hand);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Profile::GetPlayerName(), "Ada");
}

}  // namespace
}  // namespace hearts
