/*
 * Wraps each advertisement that the connected service loads in an `Ad`, which raises the events
 * that the game listens for. Loading, `CanShow` and `Show` each read `mode` when they are called,
 * so a test may change it between a load and a showing. A showing then runs as a task of
 * `_showings`, either with made-up events or by passing on those of the real advertisement.
 */
#include "support/scripted_ads.h"

#include "platform/core/link.h"
#include "platform/core/task.h"
#include "platform/core/time.h"

namespace hearts {

std::optional<AdsMode> ParseAdsMode(const QString& word) {
  // The order must match `AdsMode`, since the index becomes the value: "no-fill" is at 1, as
  // `noFill` is.
  const QStringList words{"fill",          "no-fill",      "never-opens",
                          "fails-to-show", "closes-early", "late-reward"};
  if (!words.contains(word)) return std::nullopt;
  return static_cast<AdsMode>(words.indexOf(word));
}

class ScriptedAds::Ad final : public FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(ScriptedAds& script, std::shared_ptr<FullScreenAd> real)
      : _script(script), _real(std::move(real)) {}

  bool CanShow() const override {
    return !_spent && _script.mode != AdsMode::noFill && _real->CanShow();
  }

  void Show() override {
    // Returns before the advertisement is spent, so no event comes and it can still be shown
    // later.
    if (_script.mode == AdsMode::neverOpens) return;
    _spent = true;
    // The mode is passed by value, so changing it during a showing does not alter that showing.
    _script._showings.StartTask(Play(shared_from_this(), _script.mode));
  }

 private:
  // The first argument keeps the advertisement alive until its last event.
  Task Play(std::shared_ptr<Ad> /*self*/, AdsMode manner) {
    if (manner == AdsMode::failsToShow) {
      co_await NextFrame();
      OnShowFailed.Raise("The advertisement could not be presented.");
    } else if (manner == AdsMode::closesEarly) {
      co_await NextFrame();
      OnOpened.Raise();
      co_await RealSeconds(0.5);
      OnClosed.Raise();
    } else {
      co_await PlayReal(manner == AdsMode::lateReward);
    }
  }

  Task PlayReal(bool holdRewardBack) {
    // The listeners below refer to locals of this coroutine, so their owner is a local too.
    Owner forwarding;
    std::optional<double> heldReward;
    _real->OnOpened.Listen(forwarding, [this] { OnOpened.Raise(); });
    _real->OnShowFailed.Listen(forwarding, [this](const QString& why) { OnShowFailed.Raise(why); });
    _real->OnRewardEarned.Listen(forwarding, [&](double amount) {
      if (holdRewardBack) {
        heldReward = amount;
      } else {
        OnRewardEarned.Raise(amount);
      }
    });
    _real->Show();
    co_await NextRaise(_real->OnClosed);
    OnClosed.Raise();
    if (!heldReward) co_return;
    // The close has already been raised, so with the default of 0.5 the reward follows half a
    // second after it.
    co_await RealSeconds(_script.lateRewardSeconds);
    OnRewardEarned.Raise(*heldReward);
  }

  ScriptedAds& _script;
  std::shared_ptr<FullScreenAd> _real;
  bool _spent = false;
};

ScriptedAds& ScriptedAds::Install() {
  return Link<AdvertisingService>::Install<ScriptedAds>(*Link<AdvertisingService>::Get());
}

void ScriptedAds::Initialize(Owner& owner, InitializeCallback initialized) {
  ++initializations;
  _service.Initialize(owner, std::move(initialized));
}

void ScriptedAds::Load(Owner& owner, const AdRequest& request, LoadCallback loaded) {
  // Recorded before the mode is checked, so that refused loads count too.
  requests.push_back({request, Time::RealSeconds()});
  if (mode == AdsMode::noFill) {
    // The refusal comes a frame later, so the callback does not run inside `Load`.
    owner.CallNextFrame([loaded] { loaded(nullptr, "No fill."); });
    return;
  }
  _service.Load(owner, request,
                [this, loaded](std::shared_ptr<FullScreenAd> real, const QString& error) {
                  loaded(real ? std::make_shared<Ad>(*this, std::move(real)) : nullptr, error);
                });
}

}  // namespace hearts
