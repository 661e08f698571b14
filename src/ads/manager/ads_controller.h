// The advertisement manager, which lives for the whole run. It decides from the rules whether an
// advertisement may be shown, picks a network, covers the screen while one is awaited, and reports
// the outcome through its events.
//
// For an interstitial, ask a `CanShowAdsAt...` check, call `ShowInterstitialAds` and go on at
// `OnInterstitialAdClosed`. For a rewarded advertisement, see `RewardedOffer`.
#pragma once

#include <QDateTime>
#include <map>
#include <vector>

#include "ads/manager/ad_loading_cover.h"
#include "ads/manager/ad_rules.h"
#include "ads/network/ad_network_interface.h"
#include "foundation/scenes/advertising.h"
#include "foundation/state/orvek_constants.h"
#include "platform/scene/singleton.h"
#include "ui/widgets/button_advance.h"

namespace hearts {

class AdsController : public Component, public Advertising, public Singleton<AdsController> {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(AdLoadingCover, AdLoadingPanel)
  HEARTS_HIDDEN_PART(Element, RecBannerPanel)
  HEARTS_EXPOSE(RecBannerPanelCloseButton)
  ButtonAdvance& RecBannerPanelCloseButton =
      Named("RecBannerPanelCloseButton", RecBannerPanel.Add<ButtonAdvance>());

  // The opened, closed and rewarded results are those of `Advertising`.
  static Event<QString>& OnInterstitialAdFailedToLoad();
  static Event<QString>& OnInterstitialAdFailedToShow();
  // While `UseInterstitialAdReward` is set, a listener of this takes over the duty to raise
  // `OnInterstitialAdClosed(true)`.
  static Event<>& ActionInterstitialAdClosePending();
  static bool& UseInterstitialAdReward();
  // A rewarded advertisement was watched to its end; for the player's statistics.
  static Event<>& OnRewardAdWatched();

  // Adds a network, before `Init`. Of two that are loaded and not preferred, the earlier shows.
  template <class Network, class... Args>
  Network& AddNetwork(Args&&... args) {
    auto& network = Add<Network>(std::forward<Args>(args)...);
    _adNetworksInUse.push_back(&network);
    return network;
  }

  // Starts the networks, once.
  void Init();
  bool IsTestMode() const override { return Run::Current().Config().testMode; }
  bool ShouldAskForRating() override;
  const AdNetworks& PreferredNetworks() const override { return _adRules.adNetworks; }
  const AdRules& GetAdRule() const { return _adRules; }
  void SetAdRule(const AdRules& rules) { _adRules = rules; }

  // Interstitials. A check whose rule is met records its action as the last game action.
  bool IsIntAdsIntervalUpForAction(GameActionsEnum action) const;
  bool CanShowAdsAtGameStart();
  bool CanShowAdsAtNewGame() override { return CanShowAdsAt(GameActionsEnum::new_game); }
  bool CanShowAdsAtGameEnd() override { return CanShowAdsAt(GameActionsEnum::end_game); }
  bool CanShowAdsAtGameDiscard() override { return CanShowAdsAt(GameActionsEnum::game_exit); }
  bool CanShowAdsAtRoundEnd() { return CanShowAdsAt(GameActionsEnum::next_round); }
  bool IsInterstitialAdsLoaded(bool adForRound = false);
  bool IsAnyInterstitialAdsLoaded() override;
  void LoadInterstitialAdsIfNotLoaded(bool forRoundComplete = false) override;
  void ShowInterstitialAds(const QString& network, bool forRoundComplete = false) override;
  void ShowInterstitialAd_NextRound();
  void ShowAdGameReplay();
  // Both push every placement back by its interval.
  void UpdateNextIntAdLoadTime() { PushBackPlacements(&AdPlacementRule::interval); }
  void ResetAdsLoadingTime() { UpdateNextIntAdLoadTime(); }

  // Set while a full-screen advertisement is up and for 3 s after it.
  bool IsFullAdsShowing() const { return _fullAdIsBeingShown; }
  void FullAdIsBeingShown();
  void ResetFullAdsShowingFlag(bool force = false);

  // Rewarded advertisements. A request made while an attempt is open takes that attempt over.
  void ShowRewardAds(RewardAdTypeEnum rewardAdType = RewardAdTypeEnum::Default,
                     bool reloadIfNotLoaded = false) override;
  bool IsRewardAdLoaded(bool anyAd = true) const;
  void LoadRewardAdIfNotLoaded() override;
  static bool IsRewardAdsLimitReached() { return false; }
  static void RefreshRewardAdsInformation();
  static void IncreaseRewardAdsViewedCount();

  void ShowLoadingPanel(double timeoutSeconds, AdTypeEnum adShowing);
  static void CancelAdsLoadingPanelTimer();

  // App-open advertisements.
  void ShowAppOpenAd();
  bool CanShowAppOpenAd() const { return _adRules.adPlacements.app_open_ad_rule.show; }
  // Call before sending the player to an outside page: the next return then shows nothing.
  void RestrictAppOpenAdToShow() override { _restrictAppOpenAdToShowOnAppFocus = true; }
  void RemoveRestrictionOnShowingAppOpenAd() { _restrictAppOpenAdToShowOnAppFocus = false; }
  void HideBannerAndShowAfterAppOpenIfNecessary();

  // Banners.
  void ShowBannerAd(GameBannerAdPosition position);
  void HideBannerAd() override;
  void SetCanShowBannerAd(bool canShow) { CanShowBannerAd = canShow; }
  bool IsBannerBeingShown() const { return _bannerIsBeingShown; }
  void ShowRectBannerAdWithPanel(Action onClosed, int round);
  void ShowRecBannerAd(GameBannerAdPosition position);
  void HideRecBannerAd();
  // Round -1 stands for any round.
  bool CanShowRecBanner(int round) const;
  bool IsRecBannerAdLoaded() const;
  bool IsRecBannerBeingShown() const { return _recBannerIsBeingShown; }
  double GetRecBannerCloseButtonDelay() const;

  // Consent.
  static bool MustShowConsentPanel();
  static bool CanAskConsent() { return false; }
  static bool IsUserUnderage() { return false; }

  bool GiveRewardsOnRewardAdWaitTimeOut = false;
  bool LoadRewardAdsOnDemandOnly = false;
  bool LoadInterstitialAdsOnDemandOnly = false;
  bool CanLoadInterstitialAd = false;
  bool CanShowBannerAd = false;
  // What the rewarded-advertisement buttons offer.
  ECurrency CurrencyType = ECurrency::coin;
  double TimeoutForInterstitialAd = 3;

  // A rewarded advertisement has finished loading; the argument says whether one is ready.
  Event<bool> OnRewardAdsAvailableToView;
  // An app-open advertisement is due. The listener calls `ShowAppOpenAd`, or shows something else.
  Event<> ActionAppOpenAdPending;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  using LoadedTest = bool (AdNetworkInterface::*)() const;
  enum class RewardStage { idle, loading, opening, showing };

  void RemoteDataFetched();
  Task InitializeNetworks();
  // The preferred network if it has the advertisement, else the first that has; null if none has.
  AdNetworkInterface* ChooseNetwork(LoadedTest isLoaded, const QString& preferred = {}) const;

  void ListenToInterstitials(AdNetworkInterface& network);
  const AdPlacementRule* RuleFor(GameActionsEnum action) const;
  void PushBackPlacements(int AdPlacementRule::*seconds);
  void SetInitialNextIntAdsTime();
  bool CanShowAdsAt(GameActionsEnum action);
  void InterstitialAdClosed(const QString& network);
  void InterstitialAdFailed();

  void ListenToRewardedAds(AdNetworkInterface& network);
  bool IsAwaitingRewardAd() const;
  void RewardAdLoaded(const QString& network);
  void RewardAdSuccessResult(bool success, const QString& network);
  void RewardAdClosed(const QString& network);
  void CallRewardAdWatchSuccessActions();
  void EndRewardAttempt(bool earned);

  void HideLoadingPanel();
  void LoadingPanelTimeout();
  void InformNoInternet() { AdLoadingPanel.ShowNoInternetMessage(true); }

  void ListenToAppOpenAds(AdNetworkInterface& network);
  void AppReturned();
  void AppOpenAdClosed(bool adWasShown);

  void ListenToBanners(AdNetworkInterface& network);
  QString PreferredOrDefault(const QString& network) const;
  void CloseRecBannerPanel();

  AdRules _adRules;
  AdNetworkTypeEnum _defaultAdNetworkTypeEnum = AdNetworkTypeEnum::admob;
  std::vector<AdNetworkInterface*> _adNetworksInUse;
  bool _init = false;

  std::map<GameActionsEnum, QDateTime> _nextAllowedTimes;
  bool _intAdsInitialTimeSet = false;
  bool _fullAdIsBeingShown = false;
  AdTypeEnum _adTypeShowing = AdTypeEnum::Intrestitial;

  int _rewardAdWaitLoadTimeout = 7;
  RewardStage _rewardStage = RewardStage::idle;
  RewardAdTypeEnum _rewardAdTypeEnum = RewardAdTypeEnum::Default;
  bool _rewardAdWasSuccess = false;

  bool _restrictAppOpenAdToShowOnAppFocus = false;
  bool _bannerHiddenForAppOpen = false;
  bool _bannerIsBeingShown = false;
  bool _recBannerIsBeingShown = false;
  Action _onRecBannerCloseAction;
};

}  // namespace hearts
