/*
 * Decides whether a new game needs its entry panel, and takes the gem fee before play begins.
 * While the panel is open, saving is on hold. Start may pass through an interstitial, and the
 * rewarded advertisement first credits the fee; both routes end in SubmitChoicesAndStart, which
 * charges the gems and resumes saving. Back leaves the game and drops the listeners for
 * advertisements.
 */
#include "table/entry/game_entry_controller.h"

#include "ads/manager/ads_controller.h"
#include "economy/wallet/currency.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/orvek_util.h"
#include "foundation/state/constant.h"
#include "hearts/rules/heart_bot_logic.h"
#include "platform/core/numbers.h"
#include "platform/storage/preferences.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {

void GameEntryController::OnCreated() {
  // The exchange clears the request as it reads it, so it acts once. It has to come before the
  // check for saved data, or the discarded game would count as one to resume.
  if (std::exchange(OrvekConstants::CheckedNewGame(), false)) {
    SaveStateHandlerHearts::ClearSavedData();
  }
  const bool resuming =
      SaveStateHandlerHearts::IfSaveDataExist() && !Constant::VantleSaveDataLoaded();
  if (OrvekConstants::CoinsPerPoint() > 0 && !resuming) ShowEntryPanel();
}

void GameEntryController::ShowEntryPanel() {
  _engine.Saves.HoldSaving();
  SetWinCointValues();
  PanelEntryOptions.SetActive(true);
  BtnStart.OnClick.Listen(PanelEntryOptions.WhileEnabled(), [this] { SubmitChoices(); });
  BtnStartWithAd.OnClick.Listen(PanelEntryOptions.WhileEnabled(), [this] { StartWithAd(); });
  BtnBack.OnClick.Listen(PanelEntryOptions.WhileEnabled(), [this] { BtnBackClicked(); });

  _gemsPerGame = OrvekConstants::GemsPerGame();
  _userGems = Currency::GetCurrencyValue(ECurrency::gem, /*valueToDisplay=*/true);
  TxtGemsPerGame.SetText(QString::number(_gemsPerGame));
  TxtGemsPerGame.SetActive(_gemsPerGame > 0);
  BtnStartWithAd.SetActive(_gemsPerGame > 0);
  // With 3 gems and a fee of 5, start cannot be pressed and the advertisement is the way in; with
  // no fee, 0 gems are enough.
  BtnStart.SetInteractable(HasTheGems());

  Advertising* ads = Link<Advertising>::Get();
  if (ads && _gemsPerGame > 0) ads->LoadRewardAdIfNotLoaded();
  level.SetText(NameOf(HeartBotLogic::Botlevel()));
  level.SetActive(ads && ads->IsTestMode());
}

// A stake of 100 shows 100 as the entry fee, 200 as the win and 400 as the double win.
void GameEntryController::SetWinCointValues() {
  const int stake = OrvekConstants::CoinsPerPoint();
  TxtEntryFeeAmt.SetText(QString::number(stake));
  TxtWinAmt.SetText(QString::number(SaturatingMultiply(stake, 2)));
  TxtDoubleWinAmt.SetText(QString::number(SaturatingMultiply(stake, 4)));
}

void GameEntryController::SubmitChoices() {
  // An interstitial is already awaited, and a second tap must not add listeners or ask for
  // another.
  if (_awaitingInterstitial.HasWork()) return;
  AdsController* ads = AdsController::GetInstance();
  const bool fromMenu = OrvekConstants::LastScene() == OrvekConstants::SceneNames::MAIN_SCENE;
  if (OrvekConstants::IsTutorial() || !fromMenu || !ads || !ads->CanShowAdsAtGameStart()) {
    SubmitChoicesAndStart();
    return;
  }
  // Both listeners are in place before the advertisement is shown, so its events cannot be missed.
  Advertising::OnInterstitialAdOpened().Listen(_awaitingInterstitial, [] {
    ReportsLog::AnalyticsLog(AnalyticsData::INTERSTITIAL_AD_OPENED + "_FROM_" +
                             NameOf(OrvekConstants::LastGameAction()));
  });
  Advertising::OnInterstitialAdClosed().Listen(_awaitingInterstitial, [this](bool) {
    _awaitingInterstitial.StopAll();
    SubmitChoicesAndStart();
  });
  ads->ShowInterstitialAds(OrvekConstants::AdNetworkToShowInTransition(), false);
}

void GameEntryController::SubmitChoicesAndStart() {
  // Checked again here because the player may have left while an advertisement was open.
  if (!HasTheGems() || _engine.Phase() == GamePhase::leaving) return;
  StopListening();
  PanelEntryOptions.SetActive(false);
  if (_gemsPerGame > 0) {
    ReportsLog::AnalyticsLog(AnalyticsData::GAME_ENTRY_WITH_GEMS, "amount", _gemsPerGame);
  }
  // It lives to the end of the method, so both the charge and the resumed saving fall within it.
  const Preferences::Transaction together;
  Currency::DecreaseCurrency(ECurrency::gem, _gemsPerGame);
  _engine.Saves.ResumeSaving();
}

void GameEntryController::BtnBackClicked() {
  // If the engine refuses to leave, the panel and its listeners stay as they are.
  if (!_engine.Leave(Forfeit::nothing)) return;
  // Without this, an advertisement that ends late could still start the game being left.
  StopListening();
  OrvekUtil::LoadMainScene(GameActionsEnum::game_exit);
}

void GameEntryController::StopListening() {
  _awaitingReward.StopAll();
  _awaitingInterstitial.StopAll();
}

void GameEntryController::StartWithAd() {
  AdsController* ads = AdsController::GetInstance();
  if (!ads || !ads->IsRewardAdLoaded(/*anyAd=*/true)) {
    InformNoAds();
    return;
  }
  // Drops the listener of an earlier attempt, since two would credit the reward twice for one
  // viewing.
  _awaitingReward.StopAll();
  Advertising::OnRewardAdsViewedSuccessfully().Listen(
      _awaitingReward, [this](bool success) { RewardAdWatched(success); });
  ads->ShowRewardAds(RewardAdTypeEnum::Default, /*reloadIfNotLoaded=*/false);
  ReportsLog::AnalyticsLog(AnalyticsData::REWARD_AD_ATTEMPT + AnalyticsData::FROM_GAME_ENTRY_PANEL);
  AnalyticsData::RewardedAdCalledFrom() = AnalyticsData::FROM_GAME_ENTRY_PANEL;
}

void GameEntryController::InformNoAds() {
  InformativePanelMessage message;
  message.title = Tr("Ads Not Available");
  message.message = Tr("Make sure you are connected to internet");
  message.DontShowNeutralBtn = false;
  message.neutralAction = [this] {
    // A player who has the gems can still press start, so the panel stays open for them.
    if (!HasTheGems()) BtnBackClicked();
  };
  ShowMessage(message);
}

void GameEntryController::RewardAdWatched(bool success) {
  if (!success) {
    PrintLog::Warning("Reward ad failed to watch. Failed to claim the reward");
    return;
  }
  AnalyticsData::ReportAnalyticsForRewardAdSuccessFrom(AnalyticsData::FROM_GAME_ENTRY_PANEL);
  ReportsLog::AnalyticsLog("AD_REWARD_GAME_START");
  PrintLog::Log("Reward Ad Watch Success");
  // Makes HasTheGems true for the start that follows. With 3 gems and a fee of 5, the wallet rises
  // to 8 here and returns to 3 when the fee is taken.
  _userGems = _gemsPerGame;
  Currency::IncreaseCurrency(ECurrency::gem, _gemsPerGame);
  _awaitingReward.StopAll();
  // Goes through the same steps as the start button, so an interstitial may still come before the
  // game.
  SubmitChoices();
}

}  // namespace hearts
