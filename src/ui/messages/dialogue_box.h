// The dialog: a title, a message, a picture, and the buttons that its record's kind asks for.
#pragma once

#include <optional>

#include "ui/localization/loc_text.h"
#include "ui/messages/panel_messages.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

// A panel that shows a message record.
class MessagePanelView : public PanelWithDotWeen {
  Q_OBJECT

 public:
  virtual void SetData(const PanelMessage& record);

  // Names the template that the view was made from.
  QString Identifier;
  std::optional<PanelMessage> PanelMessageData;
};

class DialogueBox : public MessagePanelView {
  Q_OBJECT

 public:
  static constexpr auto DefaultSprite = "Images/catalogue/alert";

  DialogueBox();

  HEARTS_PART(Label, _titleText)
  HEARTS_PART(Label, _messageText)
  HEARTS_HIDDEN_PART(Picture, _imageForMessage)
  HEARTS_HIDDEN_PART(Button, PositiveButton)
  HEARTS_HIDDEN_PART(Button, NegativeButton)
  HEARTS_HIDDEN_PART(Button, NeutralButton)
  // It only makes the dialog wait for a reward; whoever owns the dialog has it show the video.
  HEARTS_HIDDEN_PART(Button, RewardVideoButton)
  HEARTS_PART(Button, ClosePanelBtn)
  HEARTS_PART(LocText, _positiveButtonText, "YES")
  HEARTS_PART(LocText, _negativeButtonText, "NO")
  HEARTS_PART(LocText, _neutralButtonText, "OK")
  // 0 leaves the size to the view, and an invalid colour the overlay's.
  HEARTS_PROPERTY(int, messageSize, MessageSize, 0)
  HEARTS_PROPERTY(QColor, overlayColor, OverlayColor)

  // Opens the dialog with the record, unless it is showing one that cannot be dismissed.
  void Show(const PanelMessage& record);
  void SetData(const PanelMessage& record) override;

  void HideAllButtons();
  void ShowPositiveAndNegativeBtn();
  void ShowNeutralButtonOnly();
  void ShowRewardVideoBtn();
  // An empty key leaves the caption as it is.
  void SetPositiveButtonText(const QString& key);
  void SetNegativeButtonText(const QString& key);
  void SetNeutralButtonText(const QString& key);

  void ShowImage(bool show) { _imageForMessage.SetActive(show); }
  void SetImage(const Sprite& sprite);
  void SetTitle(const QString& text);
  void ShowTitlePanel() { _titleText.SetActive(true); }
  void HideTitlePanel() { _titleText.SetActive(false); }
  void SetMessage(const QString& message, int fontSize);
  // The opacity is from 0 to 255.
  void ShowOverlayPanel(bool show, int opacity);
  void SetOverlayBtnInteractive(bool interactive) { OverlayPanel.SetInteractable(interactive); }

  void CloseThePanel(bool directCloseButtonClicked);
  void ClosePanelOnAdClickIfAdsAvailable();

  bool DontUseNeutralButton = true;

 protected:
  void OnDisabled() override;

 private:
  struct Actions {
    Action positive, negative, neutral, close;
    bool negativeOnClose = false;
    // The neutral button runs `positive`, and nothing closes the dialog.
    bool required = false;
  };

  void Arrange(const PanelMessageDto& record);
  void Arrange(const InformativePanelMessage& record);
  void Arrange(const LowCurrencyInformPanelMessage& record);
  void Arrange(const ConfirmativePanelMessage& record);
  void Arrange(const UpdatePanelMessage& record);
  void Arrange(const AnnouncementPanelMessage& record);
  void Arrange(const AdConfirmativePanelMessage& record);
  void Answer(std::vector<Action> actions);

  Actions _actions;
  bool _answered = false;
  Handle _rewardResult;
};

}  // namespace hearts
