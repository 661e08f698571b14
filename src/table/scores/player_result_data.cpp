/*
 * Fills one result row and works out the coins shown from the stake and the rank. For a human in
 * first place it also starts a delayed task that sends the prize to the coin collector, so each
 * call for such a winner starts a payout.
 */
#include "table/scores/player_result_data.h"

#include "economy/collection/reward_collecting_script.h"
#include "foundation/reports/reports_log.h"
#include "foundation/text/number_formatter.h"
#include "hearts/scoring/owed_prize.h"

namespace hearts {
namespace {

constexpr double kBeforePayoutSeconds = 1.2;
constexpr QColor kWon(0, 255, 0);
constexpr QColor kEven(255, 235, 4);
constexpr QColor kLost(255, 0, 0);

QString CoinText(std::int64_t coins) { return NumberFormatter::AddCommaOrFormat(coins, 9999); }

}  // namespace

void PlayerResultData::SetValues(const QString& name, int rank, int finalScore, int totalCoins,
                                 bool isHuman) {
  PlayerName.SetText(name);
  FinalScore.SetText(QString::number(finalScore));
  SetRank(rank);
  SetHuman(isHuman);
  // Without a positive stake there is neither a win nor a loss to show, and no payout starts.
  if (totalCoins <= 0) {
    TotalCoins.SetText("--");
  } else if (rank == 1) {
    // A stake of 500 gives the first rank 1000, the second 0 and the others -500 each, which adds
    // up to zero over ranks one to four. Widening before the multiplication keeps a large stake
    // from overflowing an int.
    const std::int64_t prize = std::int64_t{2} * totalCoins;
    ShowCoins(CoinText(prize), kWon);
    if (isHuman) StartTask(DelayCollect(prize));
  } else if (rank == 2) {
    ShowCoins("0", kEven);
  } else {
    ShowCoins("-" + CoinText(totalCoins), kLost);
  }
}

void PlayerResultData::ShowCoins(const QString& text, const QColor& color) {
  TotalCoins.SetText(text);
  TotalCoins.SetColor(color);
}

// The flight only draws on the owed prize, so one that never sets off loses the player nothing.
Task PlayerResultData::DelayCollect(std::int64_t amount) {
  co_await Seconds(kBeforePayoutSeconds);
  if (auto* collector = RewardCollectingScript::GetInstance()) {
    collector->CollectCurrency(amount, ECurrency::coin,
                               {.startingPoint = &TotalCoins, .creditPortion = &OwedPrize::Credit});
  } else {
    ReportsLog::CrashExceptionLog(
        "Failed to collect coins at the end of the game: the scene has no reward collector");
  }
}

}  // namespace hearts
