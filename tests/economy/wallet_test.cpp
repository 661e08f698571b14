/*
 * Checks the balances of the wallet and the preferences they are kept in. Each currency has its
 * own entry, next to a list of the known currencies. The tests begin with an empty store, older
 * integer amounts or a damaged list, and then look at what the first change makes of it.
 */
#include <limits>

#include "economy/wallet/currency.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using enum ECurrency;
using WalletTest = RunTest;

TEST_F(WalletTest, ANewPlayerSeesNothingUntilTheFirstIncrease) {
  // Setting a balance does not end the state of a new player, but an increase does, even one of 0.
  // The coins then show the starting 2000, and the 3 gems set earlier are kept.
  Currency::SetCurrencyValue(gem, 3);
  EXPECT_TRUE(Currency::IsCurrentCurrencySameAsDefault());
  EXPECT_EQ(Currency::GetCurrencyValue(coin, true), 0);

  Currency::IncreaseCurrency(coin, 0);
  Restart();
  EXPECT_EQ(Currency::GetCurrencyValue(coin, true), 2000);
  EXPECT_EQ(Currency::GetCurrencyValue(gem, true), 3);
  EXPECT_EQ(Preferences::GetString("key_saved_currency_data"), R"(["coin","gem","none"])");
}

TEST_F(WalletTest, ABalanceStaysBetweenZeroAndTheLargestAmount) {
  using Limits = std::numeric_limits<std::int64_t>;
  std::vector<std::int64_t> announced;
  Currency::OnCurrencyUpdated().Listen(
      owner, [&](const QString&, std::int64_t balance) { announced.push_back(balance); });

  // The coins fall from 2000 to 0 and stay there for the next two calls, then rise to 350. The
  // smallest integer has no positive counterpart, so subtracting it must stop at the largest
  // amount instead of overflowing, and one more coin changes nothing.
  Currency::DecreaseCurrency(coin, 2500);
  Currency::IncreaseCurrency(coin, -7);
  Currency::SetCurrencyValue(coin, -1);
  Currency::IncreaseCurrency(coin, 350);
  Currency::DecreaseCurrency(coin, Limits::min());
  Currency::IncreaseCurrency(coin, 1);

  EXPECT_THAT(announced, testing::ElementsAre(0, 0, 0, 350, Limits::max(), Limits::max()));
}

TEST_F(WalletTest, TakesOverIntegerAmountsAndAddsCurrenciesThatTheStoredListLacks) {
  Preferences::SetInt("coin", 1500);
  // The stored list knows only the coins. The missing currencies are added to it, and the gems
  // start from nothing, so they end at 5.
  Preferences::SetString("key_saved_currency_data", R"(["coin"])");

  Currency::IncreaseCurrency(gem, 5);
  // Taking a negative amount adds it to a balance, but one that is missing starts at nothing.
  Currency::DecreaseCurrency(none, -5);

  EXPECT_EQ(Preferences::GetFloat("coin"), 1500);
  EXPECT_EQ(Preferences::GetFloat("gem"), 5);
  EXPECT_EQ(Preferences::GetFloat("none", -1), 0);
  EXPECT_EQ(Preferences::GetInt("old_currency_data_transfered"), 1);
  EXPECT_EQ(Preferences::GetString("key_saved_currency_data"), R"(["coin","gem","none"])");
}

TEST_F(WalletTest, ADamagedListLosesNoBalance) {
  Currency::IncreaseCurrency(gem, 40);
  // Only the list is damaged. The balances have their own entries, so they must not be reset when
  // the list is built anew.
  Preferences::SetString("key_saved_currency_data", "[\"co");
  Restart();
  EXPECT_EQ(Currency::GetCurrencyValue(gem), 40);
}

TEST(CurrencyNamesTest, OnlyGemsReachTheBigHeap) {
  EXPECT_EQ(CurrencyNames::GetCurrencyImageName(1, gem), "gem");
  // For gems the small heap ends at 49 and the big one starts at 50, while 500 coins still get the
  // small heap.
  EXPECT_EQ(CurrencyNames::GetCurrencyImageName(49, gem), "gem_small_heap");
  EXPECT_EQ(CurrencyNames::GetCurrencyImageName(50, gem), "gem_multiple");
  EXPECT_EQ(CurrencyNames::GetCurrencyImageName(500, coin), "coin_small_heap");
}

}  // namespace
}  // namespace hearts
