/*
 * Keeps a second set of books beside the wallet and notes in faults each point where the two
 * disagree. Follow takes the balances over at the start of a run and subscribes to the wallet and
 * the data folder. From then on Heard sorts each coin change through SortCoins, while Look notices
 * prizes that became owed and games that opened. Both report the end of a game to Settle, which
 * allows one settlement for each opened game. CheckTotals at last holds the wallet against the
 * sums.
 */
#include "journeys/soak_ledger.h"

#include "economy/wallet/currency.h"
#include "foundation/state/orvek_constants.h"
#include "hearts/saved_game/save_state_handler_hearts.h"
#include "hearts/scoring/owed_prize.h"
#include "hearts/scoring/rank_score_handler.h"
#include "platform/core/run.h"
#include "platform/scene/stage.h"
#include "platform/storage/data_folder.h"
#include "table/card_table.h"

namespace hearts {
namespace {

constexpr std::array kCurrencies{ECurrency::coin, ECurrency::gem};

std::int64_t Stored(ECurrency currency) { return Currency::GetCurrencyValue(currency); }

const HeartsEngine* Engine() {
  const auto* table = Run::Current().Scenes().Find<CardTable>();
  return table ? &table->engine : nullptr;
}

std::optional<GamePhase> Phase() {
  const HeartsEngine* engine = Engine();
  return engine ? std::optional(engine->Phase()) : std::nullopt;
}

// An empty phase equals neither value, so without a table this is false.
bool Ending(std::optional<GamePhase> phase) {
  return phase == GamePhase::gameOver || phase == GamePhase::leaving;
}

int HumanRank() { return Engine() ? Engine()->Seats.Human().Rank : 0; }

}  // namespace

// The first call only takes the baselines. Later calls compare with what the run before left
// behind, so the members must outlive the restart.
void SoakLedger::Follow() {
  // A start pays what a killed run still owed.
  const int paidAtStart = _following ? _owed - OwedPrize::Amount() : 0;
  if (paidAtStart < 0) {
    faults << QString("A restart turned an owed prize of %1 into %2")
                  .arg(_owed)
                  .arg(OwedPrize::Amount());
  }
  _sums.prizesPaid += paidAtStart;
  // Example: 1000 coins were last heard with 300 owed. If the new run stores 1300 and owes 0, 300
  // counts as paid, the balance becomes 1300, and the loop below finds no difference.
  _balance[0] += paidAtStart;
  for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
    const std::int64_t stored = Stored(kCurrencies[i]);
    // Set once, so that CheckTotals spans all restarts.
    if (!_following) _start[i] = stored;
    if (_following && stored != _balance[i]) {
      faults << QString("A restart turned %1 %2 into %3")
                    .arg(_balance[i])
                    .arg(NameOf(kCurrencies[i]))
                    .arg(stored);
    }
    _balance[i] = stored;
  }
  _owed = OwedPrize::Amount();
  _following = true;
  Currency::OnCurrencyUpdated().Listen(
      _listening,
      [this](const QString& currency, std::int64_t balance) { Heard(currency, balance); });
  // A game can begin and end between two steps.
  Run::Current().Folder().OnStored.Listen(_listening, [this] { Look(); });
  Look();
}

void SoakLedger::Look() {
  // Comes first, so that a settlement is judged by the flag as earlier looks left it. A save that
  // is still there would otherwise reopen the game and hide a second settlement.
  LookAtOwedPrize();
  if (SaveStateHandlerHearts::IfSaveDataExist() || (Phase() && !Ending(Phase()))) {
    _gameOpen = true;
  }
  for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
    if (Stored(kCurrencies[i]) < 0) {
      faults << QString("The wallet holds %1 %2")
                    .arg(Stored(kCurrencies[i]))
                    .arg(NameOf(kCurrencies[i]));
    }
  }
}

void SoakLedger::Heard(const QString& currency, std::int64_t balance) {
  const auto index = currency == NameOf(ECurrency::gem) ? 1 : 0;
  // The new balance is kept even when a check below fails, so one wrong announcement doesn't
  // distort the next difference.
  const std::int64_t before = std::exchange(_balance[index], balance);
  if (balance < 0) faults << QString("The wallet announced %1 %2").arg(balance).arg(currency);
  if (balance != Stored(kCurrencies[index])) {
    faults << QString("The wallet announced %1 %2 but holds %3")
                  .arg(balance)
                  .arg(currency)
                  .arg(Stored(kCurrencies[index]));
  }
  if (index == 0) SortCoins(before, balance - before);
}

// An owed prize is paid in the same transaction as it shrinks, so the drop shows here first.
void SoakLedger::SortCoins(std::int64_t before, std::int64_t delta) {
  const int owed = OwedPrize::Amount();
  if (delta > 0 && owed < _owed) {
    if (delta != _owed - owed) {
      faults << QString("%1 coins were paid for %2 of the owed prize").arg(delta).arg(_owed - owed);
    }
    _sums.prizesPaid += delta;
    // Taken over at once, or the next LookAtOwedPrize would report the drop as a fall with nothing
    // paid.
    _owed = owed;
  } else if (delta < 0 && Ending(Phase())) {
    // The stake is capped by what the wallet held: at 500 a game, a player with 300 coins is
    // charged 300.
    const std::int64_t stake = std::min<std::int64_t>(OrvekConstants::CoinsPerPoint(), before);
    if (-delta != stake)
      faults << QString("A stake of %1 was charged as %2").arg(stake).arg(-delta);
    if (Phase() == GamePhase::gameOver && HumanRank() <= 2) {
      faults << QString("The stake was charged for place %1").arg(HumanRank());
    }
    Settle(QString("a stake of %1").arg(-delta));
    // The change is negative here, so subtracting it makes the sum grow.
    _sums.stakes -= delta;
  } else if (delta < 0) {
    _sums.spent -= delta;
  } else {
    _sums.credited += delta;
  }
}

void SoakLedger::LookAtOwedPrize() {
  const int owed = OwedPrize::Amount();
  if (owed > _owed) {
    const int added = owed - _owed;
    const int prize = RankScoreHandler::PrizeFor(OrvekConstants::CoinsPerPoint());
    if (added != prize) faults << QString("A prize of %1 was owed as %2").arg(prize).arg(added);
    if (Phase() != GamePhase::gameOver || HumanRank() != 1) {
      faults << QString("A prize was owed for place %1 outside the results").arg(HumanRank());
    }
    // An owed prize settles the game although no coin has moved yet; its later payment doesn't
    // settle again.
    Settle(QString("a prize of %1").arg(added));
    _sums.prizesOwed += added;
  } else if (owed < _owed) {
    faults << QString("An owed prize of %1 fell to %2 with nothing paid").arg(_owed).arg(owed);
  }
  _owed = owed;
}

void SoakLedger::Settle(const QString& how) {
  // A repeated settlement is noted but still counted.
  if (!_gameOpen) faults << "A game was settled again, with " + how;
  _gameOpen = false;
  ++_sums.settlements;
}

void SoakLedger::CheckTotals() {
  Look();
  // Example: 1000 at the start, 300 paid in prizes, 50 credited, 500 staked and 100 spent give
  // 750. Prizes still owed stay out, because they aren't in the wallet.
  const std::int64_t expected =
      _start[0] + _sums.prizesPaid + _sums.credited - _sums.stakes - _sums.spent;
  if (Stored(ECurrency::coin) != expected) {
    faults << QString("The wallet holds %1 coins where the ledger says %2")
                  .arg(Stored(ECurrency::coin))
                  .arg(expected);
  }
  // Balances only if nothing was owed at the first Follow, which takes over an owed amount without
  // adding it to prizesOwed.
  if (_sums.prizesOwed != _sums.prizesPaid + OwedPrize::Amount()) {
    faults << QString("Of %1 coins in prizes, %2 were paid and %3 are owed")
                  .arg(_sums.prizesOwed)
                  .arg(_sums.prizesPaid)
                  .arg(OwedPrize::Amount());
  }
}

QString SoakLedger::Summary() const {
  return QString(
             "coins: %1 at the start, %2 staked, %3 owed in prizes of which %4 paid, %5 taken "
             "and %6 given otherwise; gems: %7 at the start, %8 now")
      .arg(_start[0])
      .arg(_sums.stakes)
      .arg(_sums.prizesOwed)
      .arg(_sums.prizesPaid)
      .arg(_sums.spent)
      .arg(_sums.credited)
      .arg(_start[1])
      .arg(_balance[1]);
}

}  // namespace hearts
