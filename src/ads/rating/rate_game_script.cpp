/*
 * Fills the rating panel with texts from remote configuration, records that it was shown, and
 * turns its buttons into one of two answers, both of which are logged and close the panel.
 */
#include "ads/rating/rate_game_script.h"

#include "ads/manager/ads_controller.h"
#include "ads/rating/game_rating_manager.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/reports_log.h"
#include "platform/services/device.h"

namespace hearts {

void RateGameScript::OnCreated() {
  // Counted on opening, not on an answer, so a prompt left unanswered still starts the wait in
  // days.
  GameRatingManager::Instance().IncrementRatePanelShownCount();
  if (const auto& texts = RemoteConfigHelper::Values().RatePanelDatas) {
    const auto replace = [](LocText& label, const QString& text) {
      if (!text.isEmpty()) label.SetLocalizedText(text);
    };
    replace(TxtTitle, texts->title);
    replace(TxtMsg, texts->message);
    replace(TxtBtnRate, texts->rate_now_text);
    replace(TxtBtnNotNow, texts->rate_later_text);
  }
  BtnRate.OnClick.Listen(*this, [this] { RateGame(); });
  BtnNotNow.OnClick.Listen(*this, [this] { RateLater(); });
  BtnClose.OnClick.Listen(*this, [this] { RateLater(); });
}

void RateGameScript::RateGame() {
  // Has to precede OpenStorePage, which can take the player out of the game.
  if (auto* ads = AdsController::GetInstance()) ads->RestrictAppOpenAdToShow();
  GameRatingManager::Instance().SetHasRated();
  ReportsLog::AnalyticsLog(AnalyticsData::RATE_NOW_CHOSEN);
  Device::Get().OpenStorePage();
  CloseRatePanel();
}

void RateGameScript::RateLater() {
  ReportsLog::AnalyticsLog(AnalyticsData::RATE_LATER_CHOSEN);
  CloseRatePanel();
}

}  // namespace hearts
