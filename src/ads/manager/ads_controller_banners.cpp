// The manager's banners and rectangle banners, for a network that has them.
#include "ads/manager/ads_controller.h"
#include "foundation/reports/print_log.h"

namespace hearts {

// An empty name in the remote rules stands for the default network. The callers compare the result
// with `AdNetwork()` to tell the selected network from a backup, so it has to be resolved before
// the choice is made.
QString AdsController::PreferredOrDefault(const QString& network) const {
  return network.isEmpty() ? NameOf(_defaultAdNetworkTypeEnum) : network;
}

void AdsController::ShowBannerAd(GameBannerAdPosition position) {
  // Hiding comes before all the checks, so a refused call also takes the old banner down, and a
  // change of network does not leave two on screen.
  HideBannerAd();
  if (!_adRules.adPlacements.banner.show) return;
  // Set before the app open test, so a call that is halted there still leaves its wish recorded.
  CanShowBannerAd = true;
  if (_bannerHiddenForAppOpen) {
    PrintLog::Warning("Banner is asked to be not shown as app open ad is being opened. so halting");
    return;
  }

  const QString preferred = PreferredOrDefault(_adRules.adNetworks.bannerAd);
  AdNetworkInterface* chosen = ChooseNetwork(&AdNetworkInterface::IsBannerAdLoaded, preferred);
  // No network has a banner ready. The old one is already hidden by now, so the screen stays
  // without one.
  if (!chosen) return;
  PrintLog::Log(chosen->AdNetwork() == preferred
                    ? "showing banner adaptive ads of the selected network"
                    : "backup adnetwork's adaptive banner loading");
  chosen->ShowBannerAd(position, 0);
}

void AdsController::HideBannerAd() {
  for (AdNetworkInterface* network : _adNetworksInUse) network->HideBannerAd();
}

// A round of -1 skips the list of rounds, and an empty list lets every round through. With rounds
// 2 and 4 listed, round 3 is refused and round 4 passes, while `show` being off refuses them all.
bool AdsController::CanShowRecBanner(int round) const {
  const RecBannerPlacementRule& rule = _adRules.adPlacements.rec_banner;
  return rule.show && (round == -1 || rule.adShowingRounds.empty() ||
                       std::ranges::count(rule.adShowingRounds, round) > 0);
}

bool AdsController::IsRecBannerAdLoaded() const {
  return _adRules.adPlacements.rec_banner.show &&
         ChooseNetwork(&AdNetworkInterface::IsRecBannerAdLoaded);
}

double AdsController::GetRecBannerCloseButtonDelay() const {
  return _adRules.adPlacements.rec_banner.delay_close_btn;
}

void AdsController::ShowRectBannerAdWithPanel(Action onClosed, int round) {
  // Stored before the checks, because `CloseRecBannerPanel` runs it. The caller is thus told of
  // the close even when no banner can be shown. An action still waiting from an earlier call is
  // replaced without being run.
  _onRecBannerCloseAction = std::move(onClosed);
  if (!IsRecBannerAdLoaded() || !CanShowRecBanner(round)) {
    HideRecBannerAd();
    CloseRecBannerPanel();
    return;
  }
  RecBannerPanelCloseButton.DelayVisibleTime = GetRecBannerCloseButtonDelay();
  // A delay of 3 turns the delayed button on, while 0 or a negative delay turns it off.
  RecBannerPanelCloseButton.DelayVisibility = GetRecBannerCloseButtonDelay() > 0;
  RecBannerPanel.SetActive(true);
  ShowRecBannerAd(GameBannerAdPosition::Middlecenter);
}

void AdsController::ShowRecBannerAd(GameBannerAdPosition position) {
  HideRecBannerAd();
  if (!_adRules.adPlacements.rec_banner.show) {
    // A direct call can arrive with the placement off. Closing the panel here also runs a close
    // action that is still waiting.
    CloseRecBannerPanel();
    return;
  }

  PrintLog::Log("Showing rect banner ad ");
  const QString preferred = PreferredOrDefault(_adRules.adNetworks.recBanner);
  AdNetworkInterface* chosen = ChooseNetwork(&AdNetworkInterface::IsRecBannerAdLoaded, preferred);
  if (!chosen) return;
  PrintLog::Log(chosen->AdNetwork() == preferred ? "showing rec banner ads of the selected network"
                                                 : "backup adnetwork's rec banner loading");
  chosen->ShowRecBannerAd(position);
}

void AdsController::HideRecBannerAd() {
  // Without networks the loop would do nothing anyway; the test only spares the log line.
  if (_adNetworksInUse.empty()) return;
  PrintLog::Log("Hiding all rec banner ads");
  for (AdNetworkInterface* network : _adNetworksInUse) network->HideRecBannerAd();
}

void AdsController::CloseRecBannerPanel() {
  RecBannerPanel.SetActive(false);
  // The action is taken out before it runs, so it runs once at most, and one that opens the panel
  // again does not have its new action wiped.
  if (const Action onClosed = std::exchange(_onRecBannerCloseAction, {})) onClosed();
}

void AdsController::ListenToBanners(AdNetworkInterface& network) {
  // The listener keeps the pointer and not a copy of the text, so pass only string literals.
  const auto logged = [this](Event<QString>& event, const char* text) {
    event.Listen(*this, [text](const QString& name) { PrintLog::Log(text + name); });
  };
  logged(network.OnBannerAdLoaded, "Banner ads loaded: ");
  logged(network.OnBannerAdFailedToLoad, "Failed to load banner ads: ");
  logged(network.OnRecBannerAdLoaded, "Rec Banner ad loaded: ");
  logged(network.OnRecBannerAdFailedToLoad, "Failed to load rec banner ads: ");

  network.OnBannerBeingShown.Listen(*this, [this](bool shown, const QString& name) {
    PrintLog::Log(QString("Banner ad is being shown: %1:: of adNetwork: %2")
                      .arg(shown ? "True" : "False", name));
    // One flag serves all networks and holds whichever report came last.
    _bannerIsBeingShown = shown;
  });
  network.OnRecBannerBeingShown.Listen(*this, [this](bool shown, const QString& name) {
    PrintLog::Log(QString("Rec banner is being show: %1 of adNetwork: %2")
                      .arg(shown ? "True" : "False", name));
    _recBannerIsBeingShown = shown;
  });
}

}  // namespace hearts
