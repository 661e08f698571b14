/*
 * Works out where the items of the menu's middle column go and how far they must shrink.
 * RearrangeTheMiddleItems only refreshes the property for a waiting daily reward; Fit is a pure
 * function of its arguments, so it can be called again for each new size.
 */
#include "app/main_menu/manage_the_items_on_screen.h"

#include <algorithm>
#include <numeric>

#include "rewards/daily/daily_rewards.h"

namespace hearts {
namespace {

constexpr double kSpaceHorizontal = 10;
constexpr double kHorizontalTolerance = 1;
// Above the column, and below it.
constexpr double kPadding = 10;

double Sum(const QList<double>& lengths) {
  return std::accumulate(lengths.begin(), lengths.end(), 0.0);
}

}  // namespace

void ManageTheItemsOnScreen::RearrangeTheMiddleItems() {
  SetDailyRewardWaits(DailyRewards::IsDailyRewardAvailable(/*includeMissedItems=*/true));
}

ColumnFit ManageTheItemsOnScreen::Fit(QSizeF area, double topItemHeight,
                                      const QList<double>& middleHeights,
                                      const QList<double>& fixedBottomWidths, QSizeF flexibleItem,
                                      bool dailyRewardWaits) {
  const double gaps = kSpaceHorizontal * static_cast<double>(fixedBottomWidths.size() + 1) - 1;
  const double spare = area.width() - (Sum(fixedBottomWidths) + gaps + flexibleItem.width());
  const bool roomy = spare > flexibleItem.width() / 3;
  // The button leaves the row if there is ample room or if the row overflows. In between, it fits
  // where it is and stays.
  const bool moveFlexible = dailyRewardWaits && (roomy || spare <= -kHorizontalTolerance);

  // Unless the row is roomy, its height stays reserved even when the button moves up.
  const double limit =
      std::max(area.height() - topItemHeight - (roomy ? 0 : flexibleItem.height()), 0.0);
  double content = 2 * kPadding + Sum(middleHeights) + (moveFlexible ? flexibleItem.height() : 0);

  ColumnFit fit;
  double y = topItemHeight;
  if (content > limit) {
    // The padding shrinks too. With a limit of 250 and heights of 200 and 280, content is 500 and
    // the scale 0.5; the items take 240, which leaves 5 above and below.
    fit.scale = limit / content;
    content = fit.scale * Sum(middleHeights);
  } else {
    y += kPadding;
  }
  y += roomy ? kPadding : (limit - content) / 2;
  for (const double height : middleHeights) {
    fit.centres.append(y + fit.scale * height / 2);
    y += fit.scale * height;
  }
  fit.flexibleTop = moveFlexible ? y : area.height() - flexibleItem.height();
  return fit;
}

}  // namespace hearts
