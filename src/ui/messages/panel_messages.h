// The records that describe a dialog. The kind decides its buttons. The sender translates the title
// and the message; button texts are keys.
#pragma once

#include <QStringList>
#include <variant>

#include "platform/core/owner.h"
#include "platform/storage/assets.h"

namespace hearts {

using ActionDelegate = Action;

struct PanelMessageDto {
  // Sent when the reward-video button is pressed.
  QString AnalyticsLogMsg;
  bool canCloseWithEscapeButton = true;
  bool canCloseWithOverlayPanel = false;
  bool DontShowNeutralBtn = true;
  Sprite image;
  // A picture of the catalogue, used when there is no `image`.
  QString image_url;
  QString message;
  QString title;
};

struct ToastMessageDto : PanelMessageDto {};

// A neutral action runs however the dialog is closed.
struct InformativePanelMessage : PanelMessageDto {
  bool canWatchRewardAds = false;
  ActionDelegate neutralAction;
  QString neutralButtonText;
};

struct LowCurrencyInformPanelMessage : InformativePanelMessage {};

struct LowCurrencySoPurchasePanelMessage : PanelMessageDto {
  bool canWatchRewardAds = false;
  QString currencyIdentifier;
  ActionDelegate neutralAction;
  QString neutralButtonText;
};

struct UpdatePanelMessage : PanelMessageDto {
  ActionDelegate negativeAction;
  QString negativeButtonText;
  ActionDelegate positiveAction;
  QString positiveButtonText;
  // One button, which runs `positiveAction`, and no way to close the dialog.
  bool useOnlyGivenButtonClicks = false;
};

struct ConfirmativePanelMessage : PanelMessageDto {
  bool autoRunNegativeButtonActionOnCloseButton = true;
  ActionDelegate negativeAction;
  QString negativeButtonText;
  ActionDelegate positiveAction;
  QString positiveButtonText;
};

struct AdConfirmativePanelMessage : PanelMessageDto {
  Action closeButtonAction;
  // The dialog reads neither of these two.
  Action rewardAdButtonAction;
  QString rewardAdButtonText;
};

struct LoadingPanelPanelMessage : PanelMessageDto {
  int repeatDotCount = 0;
};

struct AnnouncementPanelMessage : PanelMessageDto {
  ActionDelegate announcementSeen;
};

using PanelMessage =
    std::variant<PanelMessageDto, ToastMessageDto, InformativePanelMessage,
                 LowCurrencyInformPanelMessage, LowCurrencySoPurchasePanelMessage,
                 UpdatePanelMessage, ConfirmativePanelMessage, AdConfirmativePanelMessage,
                 LoadingPanelPanelMessage, AnnouncementPanelMessage>;

inline const PanelMessageDto& CommonFields(const PanelMessage& record) {
  return std::visit(
      [](const PanelMessageDto& base) -> auto& { return base; }, record);
}

}  // namespace hearts
