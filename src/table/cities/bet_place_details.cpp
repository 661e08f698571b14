/*
 * Shows one table's terms on its card and switches the card between locked and open. `SetData`
 * stores the terms, writes the labels from them and passes the lock state to `UpdateLockState`,
 * which sets the card at once. `UnlockWithAnimation` reaches the open state step by step instead.
 */
#include "table/cities/bet_place_details.h"

#include "foundation/reports/print_log.h"
#include "foundation/scenes/orvek_util.h"
#include "hearts/scoring/rank_score_handler.h"
#include "hearts/statistics/user_data_manager.h"

namespace hearts {
namespace {

constexpr int kPointsToCover = 80;

constexpr double kRattleSeconds = 0.45;
constexpr double kOpenSeconds = 0.2;
constexpr double kFadeSeconds = 0.4;
constexpr double kBurstSeconds = 0.7;

}  // namespace

int BetPlaceDetails::GetMinCoins(int entryUnitFee, bool calculatePerPoint) {
  // At 50 coins per point a player needs 50 * 80 = 4000 coins; a flat fee of 50 stays 50.
  return calculatePerPoint ? SaturatingMultiply(entryUnitFee, kPointsToCover) : entryUnitFee;
}

void BetPlaceDetails::SetCity(const CityData& city) {
  Skyline.SetSource(city.picture);
  CityName.SetLocalizedText(city.name);
}

void BetPlaceDetails::SetData(const TableTerms& terms, bool cityIsUnlocked) {
  // Stored first, because the getters used below read from it.
  _terms = terms;
  EntryFeePanel.SetActive(EntryFee() > 0);
  CoinPerPointSection.SetActive(terms.feeIsCalculatedPerPoint && Stake() > 0);
  TxtPrize.SetText(OrvekUtil::FormatNumberToMillion(RankScoreHandler::PrizeFor(Stake())));
  TxtEntryCoins.SetText(OrvekUtil::FormatNumberToMillion(EntryFee()));
  TxtCoinsPerPoint.SetText(OrvekUtil::FormatNumberToMillion(Stake()));
  TxtGemsPerGame.SetText(QString::number(GemsPerGame()));
  TxtLevel.SetText(QString::number(Level()));
  UpdateLockState(cityIsUnlocked);
}

void BetPlaceDetails::UpdateLockState(bool cityIsUnlocked) {
  // An unlock animation still under way would go on changing the padlock and the panel after they
  // are set here.
  WhileEnabled().StopAll();
  UnlockBurst.SetActive(false);
  PanelLocked.SetActive(!cityIsUnlocked);
  PanelLocked.SetOpacity(1);
  Padlock.SetSource("Images/icons/lock");
  Padlock.SetScale(1);
  Padlock.SetRotation(0);
  ShowFees(cityIsUnlocked);
}

void BetPlaceDetails::ShowFees(bool show) {
  LockedLabelBackImg.SetActive(!show);
  // An open table without a fee shows no coin section, and likewise for gems.
  CoinTextSection.SetActive(show && EntryFee() > 0);
  GemsTextSection.SetActive(show && GemsPerGame() > 0);
}

void BetPlaceDetails::UnlockWithAnimation() {
  PrintLog::Log("### Unlocking " + CityName.Key() + " with animation");
  UserDataManager::IncrementNewLocation();
  WhileEnabled().StartTask(BreakTheLock());
}

Task BetPlaceDetails::BreakTheLock() {
  const auto rattle = [this](double progress) { Padlock.SetRotation(24 * Punch(progress, 6)); };
  Tween rattling = Tween(kRattleSeconds, rattle).Eased(Ease::Linear);
  co_await std::move(rattling);

  Padlock.SetSource("Images/icons/lock_open");
  UnlockBurst.SetActive(true);
  co_await Padlock.ScaleTo(1.4, kOpenSeconds).Eased(Ease::OutBack);
  // The fees are put in place before the lock panel fades, so they are there as it disappears.
  ShowFees(true);
  co_await PanelLocked.FadeTo(0, kFadeSeconds);
  PanelLocked.SetActive(false);
  // The burst thus stays for the opening, the fade and this wait: 0.2 + 0.4 + 0.7 = 1.3 seconds.
  co_await Seconds(kBurstSeconds);
  UnlockBurst.SetActive(false);
}

}  // namespace hearts
