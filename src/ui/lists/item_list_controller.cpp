/*
 * Adds views until there is one for each record, and lets the container size itself only while the
 * list is empty.
 */
#include "ui/lists/item_list_controller.h"

#include <QDebug>

namespace hearts {
namespace {

constexpr double kSettleSeconds = 0.15;

}  // namespace

void ItemListBase::MangeTheShopItemsCount(int totalItemsToShow) {
  StartTask(EnableLayout(totalItemsToShow == 0));
  if (Views()->Count() >= totalItemsToShow) return;
  while (Views()->Count() < totalItemsToShow) AddView();
  qDebug("Total View items asked is %d and  in list is : %d", totalItemsToShow, Views()->Count());
}

Task ItemListBase::EnableLayout(bool enableLayout) {
  if (_activatedJustNow) co_await Seconds(kSettleSeconds);
  // Cleared after the wait, so a second fill during it waits as well.
  _activatedJustNow = false;
  SetSizeFitterEnabled(enableLayout);
}

}  // namespace hearts
