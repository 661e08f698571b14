/*
 * Fills the emoji panel with what may be sent to the chosen seat, and charges for the emoji that
 * is tapped. Enabling the panel runs LoadData, which filters and sorts the downloaded list, or
 * waits for the download and then runs again. ManageVisibleItems deals the list out to the cells
 * and starts ApplyEffect, which reveals them one after another. A tap goes from the cell to
 * OnClicked, which checks the balance, takes the price and hands the emoji to EmojiController.
 */
#include "table/emoji/emoji_list_controller.h"

#include <algorithm>

#include "economy/wallet/currency.h"
#include "foundation/images/images.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/state/orvek_constants.h"
#include "table/emoji/emoji_controller.h"
#include "table/emoji/emoji_play_controller.h"
#include "ui/localization/localization_manager.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

constexpr int kMaxEmptyLoads = 2;
constexpr double kSettleSeconds = 0.1;
constexpr double kIntervalSeconds = 0.03;

ECurrency CurrencyOf(const EmojiDataGameObject& emoji) {
  return emoji.currencyIsGem ? ECurrency::gem : ECurrency::coin;
}

EmojiList OnOffer(EmojiList list, bool forSelf) {
  if (!forSelf) std::erase_if(list, [](const auto& emoji) { return emoji.ForSelfOnly; });
  // Coins sort before gems because false is less than true; then the price decides, then the name.
  // A coin emoji at 500 therefore comes before a gem emoji at 5.
  std::ranges::stable_sort(list, {}, [](const EmojiDataGameObject& emoji) {
    return std::tie(emoji.currencyIsGem, emoji.Price, emoji.emojiName);
  });
  return list;
}

// The stake must stay covered, as it is only taken when the game is lost.
bool CanAfford(const EmojiDataGameObject& emoji) {
  // With a stake of 100, a coin emoji at 50 needs a balance of 150, while a gem emoji at 50 needs
  // just 50 gems.
  const std::int64_t reserved = emoji.currencyIsGem ? 0 : OrvekConstants::CoinsPerPoint();
  return Currency::GetCurrencyValue(CurrencyOf(emoji)) >= emoji.Price + reserved;
}

void OfferAdvertisement() {
  AdConfirmativePanelMessage offer;
  offer.title = Tr("Low Currency");
  offer.message = Tr("You only have sufficient coin for the current game.");
  offer.canCloseWithOverlayPanel = true;
  offer.AnalyticsLogMsg = AnalyticsData::FROM_EMOJI;
  ShowMessage(offer);
}

}  // namespace

EmojiItemView::EmojiItemView() {
  OnClick.Listen(*this, [this] { Clicked(); });
}

void EmojiItemView::SetData(const EmojiDataGameObject& emoji, Callback onClicked) {
  _dataGameObject = emoji;
  _onClickedAction = std::move(onClicked);
  setObjectName("Emoji_" + emoji.emojiID);
  SetEmojiName(emoji.emojiName);
  SetPricedInGems(emoji.currencyIsGem);
  emojiImage.SetSource(emoji.emojiPreviewImage);
  PriceText.SetText(QString::number(emoji.Price));
  CurrencyIconImage.SetSource(Images::GetImage(NameOf(CurrencyOf(emoji))));
  PriceContainer.SetActive(emoji.Price > 0);
  SetActive(!emoji.emojiPreviewImage.isEmpty());
}

void EmojiItemView::Clicked() const {
  if (_onClickedAction) _onClickedAction(_dataGameObject);
}

void EmojiListController::OnEnabled() {
  EmojiPlayController::EmojiPanelIsOpen() = true;
  ItemListController::OnEnabled();
  LoadData();
}

void EmojiListController::OnDisabled() {
  // The next opening gets its full number of tries again.
  _noDataFoundCount = 0;
  EmojiPlayController::EmojiPanelIsOpen() = false;
}

void EmojiListController::LoadData() {
  PrintLog::Log("_emoji asked.");
  if (_noDataFoundCount >= kMaxEmptyLoads) {
    LoadingPanel.SetActive(false);
    return;
  }
  EmojiList list;
  if (const auto* controller = EmojiController::GetInstance();
      controller && !controller->GetDownloadedEmojiData().empty()) {
    list = OnOffer(controller->GetDownloadedEmojiData(), controller->PanelIsOpenForSelf);
    LoadingPanel.SetActive(false);
  } else {
    // LoadData can run again while the list is still missing, and a second listener would make one
    // download event load twice.
    if (!_waitingForList.IsRunning()) {
      _waitingForList =
          EmojiController::OnEmojiDownloaded().Listen(WhileEnabled(), [this] { LoadData(); });
    }
    ++_noDataFoundCount;
    LoadingPanel.SetActive(true);
  }
  ManageTheList(std::move(list), [this] { ManageVisibleItems(); });
}

void EmojiListController::ManageVisibleItems() {
  NoResultFound(DataList.empty());
  ItemList.clear();
  auto emoji = DataList.begin();
  for (EmojiItemView* cell : ViewItemList.Items()) {
    cell->SetAppeared(false);
    if (emoji == DataList.end()) {
      cell->SetActive(false);
    } else {
      cell->SetData(*emoji++, [this](const auto& tapped) { OnClicked(tapped); });
    }
    // SetData may have hidden the cell for want of a picture. Such a cell has still used up its
    // emoji, so the shown count can be smaller than the list.
    if (cell->IsActive()) ItemList.push_back(cell);
  }
  SetShownCount(static_cast<int>(ItemList.size()));
  // An earlier reveal may still be paused halfway through ItemList, which has just been rebuilt,
  // so it must not resume.
  _poppingIn.Stop();
  _poppingIn = WhileEnabled().StartTask(ApplyEffect());
}

// The first cell appears after 0.1 + 0.03 = 0.13 seconds, the fifth after 0.1 + 0.15 = 0.25.
Task EmojiListController::ApplyEffect() {
  co_await Seconds(kSettleSeconds);
  for (EmojiItemView* cell : ItemList) {
    co_await RealSeconds(kIntervalSeconds);
    cell->SetAppeared(true);
  }
}

void EmojiListController::OnClicked(const EmojiDataGameObject& emoji) {
  if (!CanAfford(emoji)) {
    PrintLog::Warning("Low currency so can't play the emoji");
    OfferAdvertisement();
    return;
  }
  Currency::DecreaseCurrency(CurrencyOf(emoji), emoji.Price);
  PlaySelectedEmotes(emoji);
}

void EmojiListController::PlaySelectedEmotes(const EmojiDataGameObject& emoji) {
  if (auto* controller = EmojiController::GetInstance()) controller->SendEmoji(emoji);
}

}  // namespace hearts
