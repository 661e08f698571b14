/*
 * An owed prize of 1000, with 300 credited before the restart, brings 500 coins to 1500, and a
 * second start adds nothing.
 */
#include "economy/wallet/currency.h"
#include "hearts/scoring/owed_prize.h"
#include "journeys/journey.h"

namespace hearts {
namespace {

TEST_F(Journey, APrizeThatAKillCutShortIsPaidOnceAtTheNextStart) {
  Launch();
  Currency::SetCurrencyValue(ECurrency::coin, 500);
  OwedPrize::Add(1000);
  OwedPrize::Credit(300);
  for (int start = 0; start < 2; ++start) {
    Launch();
    EXPECT_EQ(Currency::GetCurrencyValue(ECurrency::coin), 1500);
  }
}

}  // namespace
}  // namespace hearts
