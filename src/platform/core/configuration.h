// What `--config FILE` supplies. With the defaults nothing leaves the machine.
#pragma once

#include <QString>

#include "platform/storage/json.h"

namespace hearts {

// An empty address stands for the packaged page of the same name.
struct PageAddresses {
  QString privacyPolicy;
  QString termsOfUse;
  QString website;
  QString aboutUs;
  QString feedback;
  QString store;

  HEARTS_RECORD(privacyPolicy, termsOfUse, website, aboutUs, feedback, store)
};

// One set of advertisement-unit identifiers. The built-in service takes any; an empty one switches
// its format off.
struct AdIdData {
  QString IntrestitialId = "house/interstitial";
  QString BannerId;
  QString RecBannerId;
  QString RewardId = "house/rewarded";
  QString NativeId;
  QString AppOpenId = "house/app-open";
  QString IntrestitialIdForEachRound = "house/between-rounds";

  HEARTS_RECORD(IntrestitialId, BannerId, RecBannerId, RewardId, NativeId, AppOpenId,
                IntrestitialIdForEachRound)
};

// Every platform but iOS uses the Android sets.
struct AdUnits {
  AdIdData testAdsForAndroid;
  AdIdData testAdsForIOS;
  AdIdData realAdsForAndroid;
  AdIdData realAdsForIOS;

  HEARTS_RECORD(testAdsForAndroid, testAdsForIOS, realAdsForAndroid, realAdsForIOS)
};

struct Configuration {
  bool testMode = false;
  bool showLogs = false;
  QString remoteConfigUrl;
  QString contentUrl;
  QString eeaCheckUrl;
  PageAddresses pages;
  AdUnits adUnits;

  HEARTS_RECORD(testMode, showLogs, remoteConfigUrl, contentUrl, eeaCheckUrl, pages, adUnits)
};

}  // namespace hearts
