/*
 * Shows the live balance of one cargo while flights are in the air. Holding makes it visible, and
 * on being enabled it takes the current balance, looks for a matching scene counter to cover and
 * follows updates until it is hidden.
 */
#include "economy/collection/flight_counter.h"

#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "economy/wallet/currency_ui.h"
#include "foundation/images/images.h"
#include "platform/core/run.h"
#include "platform/scene/stage.h"

namespace hearts {
namespace {

constexpr double kPulseSeconds = 0.15;
constexpr double kPulseGrowth = 0.3;

}  // namespace

FlightCounter::FlightCounter(Cargo cargo) : _cargo(cargo) {
  ShowValueInShortFormat = true;
  SetLabel(NameOfCargo(cargo));
}

// Calls must pair up: after two holds and one release the count is 1 and the counter stays
// visible.
void FlightCounter::Hold() { SetActive(++_holders > 0); }

void FlightCounter::Release() { SetActive(--_holders > 0); }

void FlightCounter::Pulse() {
  const auto punch = [this](double progress) {
    CurrencyIcon.SetScale(1 + kPulseGrowth * Punch(progress, 1));
  };
  // Arrivals can come closer together than a pulse lasts, and two tweens would fight over the
  // icon's scale.
  _pulse.Stop();
  _pulse = Tween(kPulseSeconds, punch).Eased(Ease::Linear).Unscaled().Start(*this);
}

void FlightCounter::OnEnabled() {
  CurrencyIcon.SetSource(Images::GetImage(NameOfCargo(_cargo)));
  JumpToValue(Balance());
  CoverSceneCounter();
  const auto follow = [this](const auto&...) { SetValue(Balance()); };
  Currency::OnCurrencyUpdated().Listen(WhileEnabled(), follow);
  Profile::OnPlayerInfoUpdated().Listen(WhileEnabled(), follow);
}

std::int64_t FlightCounter::Balance() const {
  return _cargo ? Currency::GetCurrencyValue(*_cargo, /*valueToDisplay=*/true)
                : Profile::GetPlayerTotalStats(EPlayerStats::xp);
}

void FlightCounter::CoverSceneCounter() {
  // Cleared first, so that a scene with no matching counter does not inherit the place found in an
  // earlier one.
  SetDock({});
  const Scene* scene = Run::Current().Scenes().CurrentScene();
  if (!scene) return;
  for (const CurrencyUI* counter : scene->findChildren<CurrencyUI*>()) {
    if (!counter->IsEnabled() || counter->eCurrencyType != _cargo) continue;
    if (const auto rect = counter->CanvasRect()) {
      SetDockOpensShop(counter->_myButton.IsActive());
      return SetDock(*rect);
    }
  }
}

}  // namespace hearts
