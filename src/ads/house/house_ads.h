// The built-in advertising service. It needs no account and no network: each advertisement is a
// house card with a tip on playing Hearts.
#pragma once

#include "ads/house/house_card.h"
#include "platform/services/advertising_service.h"

namespace hearts {

class HouseAds : public Component, public AdvertisingService {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(HouseCard, AdCard)

  void Initialize(Owner& owner, InitializeCallback initialized) override;
  void Load(Owner& owner, const AdRequest& request, LoadCallback loaded) override;

 protected:
  void OnCreated() override;

 private:
  class Ad;

  Task Present(std::shared_ptr<Ad> ad);
};

}  // namespace hearts
