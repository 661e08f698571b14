// Stands between the game and the connected advertising service, and makes that service misbehave
// in the ways that real ones do. It also records what it was asked for.
#pragma once

#include <optional>
#include <vector>

#include "platform/services/advertising_service.h"

namespace hearts {

enum class AdsMode {
  fill,
  // Loads fail, and what was loaded earlier cannot be shown.
  noFill,
  neverOpens,
  failsToShow,
  // Opens and closes by itself, with no reward.
  closesEarly,
  // An earned reward is reported after the close.
  lateReward,
};

// From a word such as "no-fill".
std::optional<AdsMode> ParseAdsMode(const QString& word);

class ScriptedAds final : public AdvertisingService {
 public:
  struct Requested {
    AdRequest request;
    double realSeconds = 0;
  };

  // Takes the place of the connected service for the rest of the run.
  static ScriptedAds& Install();
  explicit ScriptedAds(AdvertisingService& service) : _service(service) {}

  void Initialize(Owner& owner, InitializeCallback initialized) override;
  void Load(Owner& owner, const AdRequest& request, LoadCallback loaded) override;

  AdsMode mode = AdsMode::fill;
  double lateRewardSeconds = 0.5;

  int initializations = 0;
  std::vector<Requested> requests;

 private:
  class Ad;

  AdvertisingService& _service;
  Owner _showings;
};

}  // namespace hearts
