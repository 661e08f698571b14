/*
 * Serves house cards as full-screen advertisements, all of them on one shared card. `Load` fetches
 * nothing and hands out an `Ad` on the next frame. Showing that `Ad` starts `Present`, which opens
 * the card, passes its events on to the `Ad` and hides it at a tap on the close button.
 */
#include "ads/house/house_ads.h"

#include "platform/core/link.h"

namespace hearts {

class HouseAds::Ad final : public FullScreenAd, public std::enable_shared_from_this<Ad> {
 public:
  Ad(HouseAds& service, AdFormat format)
      : isRewarded(format == AdFormat::rewarded), _service(service) {}

  bool CanShow() const override { return !_shown; }
  void Show() override {
    // The mark is set before the task starts, so an `Ad` is spent by its first `Show`, even if the
    // card turns out to be taken. The shared pointer keeps the `Ad` alive until `Present` ends,
    // even if the caller lets go of it.
    if (!std::exchange(_shown, true)) _service.StartTask(_service.Present(shared_from_this()));
  }

  const bool isRewarded;

 private:
  HouseAds& _service;
  bool _shown = false;
};

void HouseAds::OnCreated() { Link<AdvertisingService>::Connect(*this, *this); }

void HouseAds::Initialize(Owner& owner, InitializeCallback initialized) {
  owner.CallNextFrame([initialized] { initialized({{"house cards", true}}); });
}

void HouseAds::Load(Owner& owner, const AdRequest& request, LoadCallback loaded) {
  owner.CallNextFrame(
      [this, format = request.format, loaded] { loaded(std::make_shared<Ad>(*this, format), {}); });
}

Task HouseAds::Present(std::shared_ptr<Ad> ad) {
  // Lets `Show` return before any outcome is raised, the failure below included.
  co_await NextFrame();
  if (AdCard.IsActive()) {
    ad->OnShowFailed.Raise("Another advertisement is on screen.");
    co_return;
  }

  Owner showing;
  AdCard.OnRewardEarned.Listen(showing, [&ad] { ad->OnRewardEarned.Raise(1); });
  AdCard.Open(ad->isRewarded);
  ad->OnOpened.Raise();
  co_await NextRaise(AdCard.AdClose.OnClick);
  AdCard.SetActive(false);
  ad->OnClosed.Raise();
}

}  // namespace hearts
