// A run with the advertising services and the packaged remote values, and a record of every result.
#pragma once

#include "ads/ad_services.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "support/scripted_ads.h"
#include "support/test_run.h"

namespace hearts {

class AdsTest : public RunTest {
 protected:
  // `remote` replaces packaged values.
  void Start(const QMap<QString, QString>& remote = {}) {
    Restart();
    std::vector<RemoteData> entries = RemoteConfigController::PackagedEntries();
    for (RemoteData& entry : entries) entry.value = remote.value(entry.key, entry.value);
    services = &Add<AdServices>();
    ads = &services->Manager;
    script = &ScriptedAds::Install();
    Add<RemoteConfigHelper>(entries);

    rewardResults.clear();
    closedResults.clear();
    AdsController::OnRewardAdsViewedSuccessfully().Listen(
        owner, [this](bool earned) { rewardResults.push_back(earned); });
    AdsController::OnInterstitialAdClosed().Listen(
        owner, [this](bool shown) { closedResults.push_back(shown); });
    Frame();
  }

  void StartLoaded(const QMap<QString, QString>& remote = {}) {
    Start(remote);
    ads->Init();
    Wait(9);
  }

  // Closes the card after that long, if one has opened.
  void WatchFor(double seconds) {
    Wait(seconds);
    services->House.AdCard.AdClose.Click();
  }

  AdServices* services = nullptr;
  AdsController* ads = nullptr;
  ScriptedAds* script = nullptr;
  std::vector<bool> rewardResults;
  std::vector<bool> closedResults;
};

}  // namespace hearts
