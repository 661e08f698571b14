// Everything of advertising that lives for the whole run, in the order in which it starts.
#pragma once

#include "ads/consent/eu_validator.h"
#include "ads/consent/google_admob_consent_handler.h"
#include "ads/consent/local_consent.h"
#include "ads/house/house_ads.h"
#include "ads/manager/ads_controller.h"
#include "ads/manager/app_focus_informer.h"
#include "ads/network/google_ads_controller.h"

namespace hearts {

class AdServices : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(HouseAds, House)
  HEARTS_PART(LocalConsent, Consent)
  HEARTS_PART(AdsController, Manager)
  HEARTS_PART(AppFocusInformer, FocusInformer)
  HEARTS_PART(GoogleAdmobConsentHandler, ConsentHandler)
  HEARTS_PART(EUValidator, EeaCheck)

  GoogleAdsController& Network = Manager.AddNetwork<GoogleAdsController>();

 protected:
  void OnCreated() override;
};

}  // namespace hearts
