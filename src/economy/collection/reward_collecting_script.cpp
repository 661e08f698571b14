/*
 * Turns granted amounts into particle flights and credits them portion by portion. A direct call
 * goes straight to `Fly`, which takes an idle particle group, the overlay and the counter, and
 * gives the last two back once the particles have landed. A reward put on the panel is held in
 * `_waiting` until the button collects it or something else settles it; both take it out before
 * acting, so it is granted once. The button queues one flight for each grant, whereas settling
 * credits without a flight. When the scene ends, whatever is waiting, queued or in the air is
 * brought to its end at once.
 */
#include "economy/collection/reward_collecting_script.h"

#include <QtDebug>

#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/images/images.h"
#include "foundation/reports/print_log.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "platform/view/viewport.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

// Fields that are not named keep their defaults, so a group still shows 10 particles that begin at
// scale 1.
constexpr ParticleStyle kParticleStyle{.endParticleScale = 0.7,
                                       .spreadRadius = 2.4,
                                       .hoverHeight = 0.35,
                                       .hoverDuration = 0.5,
                                       .midOffSetPoint = {2.5, 0},
                                       .EndEase = Ease::InQuad};

// A reward without an item gives an empty identifier, which the loops over rewards pass over.
QString IdentifierOf(const RewardData& reward) {
  return reward.item ? reward.item->identifier : QString();
}

// An empty identifier gives `none` in silence, an unknown one gives `none` with a warning, so
// callers have to check for `none`.
ECurrency GetCurrencyFromString(const QString& identifier) {
  const std::optional<ECurrency> currency = CurrencyNames::Parse(identifier);
  if (!currency && !identifier.isEmpty()) {
    PrintLog::Warning("Failed to parse the currency of identifier: " + identifier +
                      ":=> no such currency");
  }
  return currency.value_or(ECurrency::none);
}

// An empty cargo stands for experience. The amount is passed on with its sign, which the caller
// must have settled.
void Credit(Cargo cargo, std::int64_t amount) {
  if (cargo) {
    Currency::IncreaseCurrency(*cargo, amount);
  } else {
    Profile::IncreasePlayerStats(EPlayerStats::xp, amount);
  }
}

}  // namespace

void RewardCollectingScript::OnCreated() {
  // One group is ready in advance, so that the first flight starts without a hitch.
  GetParticlesMover();
  // An offer is made for one reward at a time, so the multiplied total replaces the first grant.
  // There may be no grant at all if the reward's kind was not recognised.
  RewardPanel& panel = RewardCollectingPanel;
  panel.RewardCollect.OnClick.Listen(*this, [this] { CollectRewardsButtonClicked(); });
  panel.OnMultiplied.Listen(*this, [this](std::int64_t amount) {
    if (_waiting && !_waiting->grants.empty()) _waiting->grants.front().amount = amount;
  });
  // Only a forced close can take the panel from under a waiting reward.
  panel.OnClosed.Listen(*this, [this] {
    // An ordinary collection has emptied `_waiting` before the panel closes, so this finds nothing
    // to settle then.
    if (!_sceneIsEnding) SettleWaitingReward();
  });
  // Every component of the scene is still alive then, so callers hear of their rewards' end. The
  // panel goes with the scene, and a reward still waiting on it has already been earned.
  Run::Current().Scenes().OnSceneUnloading.Listen(*this, [this] {
    // The flag goes first: a reward that a callback puts up from here on is collected at once, and
    // its flight lands within the call. Flights are finished last, to include those that the
    // callbacks have queued.
    _sceneIsEnding = true;
    SettleWaitingReward();
    FinishFlights();
  });
  // An app in the background may be killed without another word.
  Device::Get().OnFocusChanged.Listen(*this, [this](bool focused) {
    // A reward still waiting on the panel is left there for the player's return.
    if (!focused) FinishFlights();
  });
}

void RewardCollectingScript::CollectCurrency(std::int64_t coinsToCollect, ECurrency currency,
                                             FlightOptions options) {
  Fly({currency, coinsToCollect}, std::move(options));
}

void RewardCollectingScript::CollectCurrency(int coinsToCollect, ECurrency currency,
                                             QPointF destination, QPointF startingPoint,
                                             FlightOptions options) {
  // These three replace whatever the caller put in `options`; the rest of it is kept.
  options.destination = destination;
  options.startingPoint = startingPoint;
  options.showOverlayPanel = false;
  Fly({currency, coinsToCollect}, std::move(options));
}

void RewardCollectingScript::CollectXp(std::int64_t xpValue, FlightOptions options) {
  // Particles that land elsewhere give no reason to bring up the experience counter.
  if (options.destination.point) options.showCurrencyUI = false;
  Fly({kExperience, xpValue}, std::move(options));
}

void RewardCollectingScript::ShowPanelToCollectCurrency(std::int64_t rewardAmount,
                                                        ECurrency currency, const Sprite& image,
                                                        const Completion& onCollected,
                                                        const RewardPresentation& presentation,
                                                        bool updatePlayerCurrency) {
  // Settling runs callbacks that may fill the panel themselves, so it has to come before this
  // reward is shown.
  SettleWaitingReward();
  RewardCollectingPanel.ShowReward(rewardAmount, currency, image, presentation);
  _waiting = {.grants = {{currency, rewardAmount}},
              .credited = updatePlayerCurrency,
              .onCollected = onCollected};
  if (presentation.autoCollect || _sceneIsEnding) CollectRewardsButtonClicked();
}

void RewardCollectingScript::CollectRewards(const std::vector<RewardData>& rewards,
                                            const Completion& onCollected,
                                            const RewardPresentation& presentation,
                                            Anchor destination, Anchor startingPoint) {
  // An empty list leaves the panel and any waiting reward as they are.
  if (rewards.empty()) return;
  SettleWaitingReward();
  RewardCollectingPanel.ShowRewards(rewards, presentation);

  if (!presentation.autoCollect) {
    _waiting = {.grants = SumByKind(rewards), .isList = true, .onCollected = onCollected};
    // The offer has to follow `ShowRewards`, which withdraws the previous one. It is made for a
    // single reward, as there is one total to multiply.
    if (rewards.size() == 1) {
      const ECurrency currency = GetCurrencyFromString(IdentifierOf(rewards.front()));
      RewardCollectingPanel.OfferMultiplier(rewards.front().amount, currency, presentation);
    }
    if (_sceneIsEnding) CollectRewardsButtonClicked();
    return;
  }
  // These flights skip the queue and all start in the same frame, and the panel closes without
  // waiting for them to land.
  for (const RewardData& reward : rewards) {
    if (IdentifierOf(reward).isEmpty()) {
      PrintLog::Warning("Failed to get the currency identifier for the reward");
    }
    const ECurrency currency = GetCurrencyFromString(IdentifierOf(reward));
    if (currency == ECurrency::none) continue;
    Fly({currency, reward.amount},
        {.destination = destination, .startingPoint = startingPoint, .onComplete = onCollected});
  }
  HidePanel();
}

// Adds the rewards up by kind, in the fixed order of coins, gems and experience. Coins of 50 and
// 30 with 5 gems give two grants, 80 coins and 5 gems; experience stays at 0 and is dropped.
std::vector<RewardCollectingScript::Grant> RewardCollectingScript::SumByKind(
    const std::vector<RewardData>& rewards) {
  std::vector<Grant> sums{{ECurrency::coin}, {ECurrency::gem}, {kExperience}};
  for (const RewardData& reward : rewards) {
    const QString identifier = IdentifierOf(reward);
    if (identifier.isEmpty()) continue;
    const bool isCurrency = reward.item->is_currency == 1;
    const auto sum = std::ranges::find_if(sums, [&](const Grant& kind) {
      // Both the name and the currency flag must agree, so an item that merely shares a currency's
      // name is not counted as money.
      return kind.cargo.has_value() == isCurrency && NameOfCargo(kind.cargo) == identifier;
    });
    if (sum != sums.end()) {
      sum->amount = SaturatingAdd(sum->amount, reward.amount);
    } else if (isCurrency) {
      qWarning().noquote() << identifier << "is not valid currency";
    }
  }
  std::erase_if(sums, [](const Grant& sum) { return sum.amount <= 0; });
  return sums;
}

void RewardCollectingScript::CollectRewardsButtonClicked() {
  if (!_waiting) return;
  // Taken out first, so that a second click, or the closing of the panel below, finds nothing left
  // to grant.
  const WaitingReward reward = *std::exchange(_waiting, std::nullopt);
  RewardCollectingPanel.WithdrawButtons();
  if (reward.grants.empty()) return RewardCollectingPanel.CloseIt();

  // A list keeps the panel open while its rows fade; the last landing closes it.
  if (reward.isList) {
    RewardCollectingPanel.FadeRows();
  } else if (!HideOverlayPanelAfterCollected) {
    HidePanel();
  }
  CollectInSuccession(reward);
}

void RewardCollectingScript::CollectInSuccession(const WaitingReward& reward) {
  // All flights share this count. With three grants it falls from 3 to 0, and the third landing
  // closes the panel and runs the callback.
  const auto flightsLeft = std::make_shared<std::size_t>(reward.grants.size());
  const Completion landed(*this, [this, flightsLeft, onCollected = reward.onCollected] {
    if (--*flightsLeft > 0) return;
    // Closing comes before the callback, which may open the panel again for a reward that collects
    // itself and so leaves nothing in `_waiting`.
    HidePanel();
    onCollected();
  });
  const FlightOptions options{.updatePlayerCurrency = reward.credited, .onComplete = landed};
  for (const Grant& grant : reward.grants) {
    _queuedFlights.emplace_back([this, grant, options] { Fly(grant, options); });
  }
  StartQueuedFlight();
}

// Starts one flight and leaves the next to the following frame. A call left over after
// `FinishFlights` has drained the queue finds it empty and does nothing.
void RewardCollectingScript::StartQueuedFlight() {
  if (_queuedFlights.empty()) return;
  // Removed before it runs, because a flight that completes at once may change the queue from its
  // callback.
  const Action fly = std::move(_queuedFlights.front());
  _queuedFlights.pop_front();
  fly();
  if (!_queuedFlights.empty()) CallNextFrame([this] { StartQueuedFlight(); });
}

void RewardCollectingScript::SettleWaitingReward() {
  // A callback may put up another reward, which would be replaced in its turn.
  while (_waiting) {
    const WaitingReward reward = *std::exchange(_waiting, std::nullopt);
    for (const Grant& grant : reward.grants) {
      // No flight takes part here, so the sign is dropped by hand: an amount of -50 credits 50. A
      // reward that is not credited still gets its callback.
      if (reward.credited) Credit(grant.cargo, Magnitude(grant.amount));
    }
    reward.onCollected();
  }
}

void RewardCollectingScript::HidePanel() {
  // By the time a flight lands, the panel may be showing the next reward.
  if (!_waiting) RewardCollectingPanel.ClosedWithButtonClick();
}

void RewardCollectingScript::Fly(Grant grant, FlightOptions options) {
  FlightCounter* counter = CounterOf(grant.cargo);
  // Remembered for the completion, so that `Release` is called exactly when `Hold` was. Currencies
  // other than coins and gems have no counter.
  FlightCounter* held = options.showCurrencyUI ? counter : nullptr;
  if (held) held->Hold();
  if (options.showOverlayPanel) ShowOverlayPanel(true);

  const QPointF middle = QRectF({}, Viewport::Get().CanvasSize()).center();
  // The destination is the caller's point, else the counter's icon, else the middle of the canvas
  // if there is no counter or its icon has no place there.
  const Anchor landing(counter ? &counter->CurrencyIcon : nullptr);
  ParticleFlight flight{
      .totalValue = grant.amount,
      .origin = options.startingPoint.point.value_or(middle),
      .destination = options.destination.point.value_or(landing.point.value_or(middle)),
      .sprite = Images::GetImage(NameOfCargo(grant.cargo)),
      .animation = options.animation};
  if (options.updatePlayerCurrency) {
    flight.onPortion = [this, grant, credit = options.creditPortion](std::int64_t portion) {
      CreditPortion({grant.cargo, portion}, credit);
    };
  }
  flight.onAllParticlesMoved = [this, held, options] {
    if (held) held->Release();
    if (options.showOverlayPanel) ShowOverlayPanel(false);
    options.onComplete();
  };

  PlayCollectedSound();
  ParticlesMover& mover = GetParticlesMover();
  mover.Play(std::move(flight));
  // Reports the whole amount and completes before `Fly` returns, as the scene may have no further
  // frames.
  if (_sceneIsEnding) mover.Finish();
}

void RewardCollectingScript::CreditPortion(Grant portion, const PortionCallback& credit) {
  if (FlightCounter* counter = CounterOf(portion.cargo)) counter->Pulse();
  if (credit) {
    // Named so that it lives to the end of the block and spans the call below.
    const Preferences::Transaction together;
    credit(portion.amount);
  } else {
    Credit(portion.cargo, portion.amount);
  }
  PlayCollectedSound();
}

// Counts the flights that want the overlay. With two in the air the count goes 1, 2, 1, 0, and the
// overlay hides at 0.
void RewardCollectingScript::ShowOverlayPanel(bool show) {
  _totalOverlayCalled += show ? 1 : -1;
  if (!show && _totalOverlayCalled > 0) {
    qDebug("Overlay called to be shown is : %d. so not hiding the overlay", _totalOverlayCalled);
  }
  OverlayPanel.SetActive(_totalOverlayCalled > 0);
}

void RewardCollectingScript::PlayCollectedSound() const {
  if (_sceneIsEnding) return;
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlayCoinCollectedSound();
}

FlightCounter* RewardCollectingScript::CounterOf(Cargo cargo) {
  if (!cargo) return &XpDefaultReference;
  if (cargo == ECurrency::coin) return &CoinDefaultReference;
  return cargo == ECurrency::gem ? &GemDefaultReference : nullptr;
}

// Reuses the first idle group and adds one when all are flying. The caller should play it straight
// away, since an idle group would be handed out again.
ParticlesMover& RewardCollectingScript::GetParticlesMover() {
  for (ParticlesMover* mover : Movers.Items()) {
    if (!mover->IsFlying()) return *mover;
  }
  return Movers.Append(AddInactive<ParticlesMover>(kParticleStyle));
}

// Each pass starts one queued flight and lands everything in the air, so three queued flights take
// three passes. The queue is checked afterwards because completions may add to it.
void RewardCollectingScript::FinishFlights() {
  do {
    StartQueuedFlight();
    // By index, as a completion may start a flight that needs a new group.
    for (int index = 0; index < Movers.Count(); ++index) Movers[index].Finish();
  } while (!_queuedFlights.empty());
}

}  // namespace hearts
