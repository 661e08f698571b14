/*
 * Builds advertisement event names for `ReportsLog::AnalyticsLog` and keeps the latest rewarded
 * offer's suffix for the run, so that a later success can be reported with the same origin as its
 * attempt.
 */
#include "foundation/reports/analytics_data.h"

#include "foundation/reports/reports_log.h"
#include "foundation/state/orvek_constants.h"

namespace hearts {
namespace {

struct LastOffer {
  QString suffix;
};

}  // namespace

QString& AnalyticsData::RewardedAdCalledFrom() { return PerRun<LastOffer>().suffix; }

void AnalyticsData::ReportAnalyticsForInterstitialForGameAction() {
  ReportAnalyticsFroInterstitialFrom(NameOf(OrvekConstants::LastGameAction()));
}

void AnalyticsData::ReportAnalyticsFroInterstitialFrom(const QString& from) {
  ReportsLog::AnalyticsLog(INTERSTITIAL_AD_ATTEMPT + "_FROM_" + from);
}

void AnalyticsData::ReportAnalyticsForFreeRewardsAdBtn(int index) {
  // Stored before the report, which reads it back: index 2 gives `RWD_AD_ATMPT_FROM_FREE_RWD_2`.
  RewardedAdCalledFrom() = FROM_FREE_REWARD + "_" + QString::number(index);
  ReportsLog::AnalyticsLog(REWARD_AD_ATTEMPT + RewardedAdCalledFrom());
}

void AnalyticsData::ReportAnalyticsForRewardAdSuccessFrom(const QString& from) {
  ReportsLog::AnalyticsLog(REWARD_AD_SUCCESS + from);
}

}  // namespace hearts
