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

struct Configuration {
  bool testMode = false;
  bool showLogs = false;
  QString remoteConfigUrl;
  QString contentUrl;
  QString eeaCheckUrl;
  PageAddresses pages;

  HEARTS_RECORD(testMode, showLogs, remoteConfigUrl, contentUrl, eeaCheckUrl, pages)
};

}  // namespace hearts
