/*
 * Shows one message record at a time and runs the actions that its kind provides. `SetData` clears
 * what the last record left, fills in the common fields, and lets the `Arrange` overload for the
 * record's type choose the buttons and fill `_actions`. Clicks that close the dialog meet in
 * `Answer`, which lets one of them through for each record. Two paths go round it: the button of a
 * required record, which leaves the dialog open, and the reward video, which closes it once the
 * reward is reported.
 */
#include "ui/messages/dialogue_box.h"

#include "foundation/images/images.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "foundation/scenes/advertising.h"
#include "platform/core/link.h"

namespace hearts {
namespace {

// By value, as the action may give the dialog another record.
void RunIfSet(Action action) {  // NOLINT(performance-unnecessary-value-param)
  if (action) action();
}

}  // namespace

void MessagePanelView::SetData(const PanelMessage& record) {
  PanelMessageData = record;
  PrintLog::Log("data set");
}

DialogueBox::DialogueBox() {
  PositiveButton.OnClick.Listen(*this, [this] { Answer({_actions.positive}); });
  NegativeButton.OnClick.Listen(*this, [this] { Answer({_actions.negative}); });
  NeutralButton.OnClick.Listen(*this, [this] {
    if (_actions.required) {
      // Runs without `Answer`, so the dialog stays up and the button can be pressed again.
      RunIfSet(_actions.positive);
    } else {
      CloseThePanel(false);
    }
  });
  RewardVideoButton.OnClick.Listen(*this, [this] { ClosePanelOnAdClickIfAdsAvailable(); });
  ClosePanelBtn.OnClick.Listen(*this, [this] { CloseThePanel(true); });
  OverlayPanel.OnClick.Listen(*this, [this] { CloseThePanel(true); });
}

void DialogueBox::Show(const PanelMessage& record) {
  // The new record is dropped, not queued.
  if (IsOpen() && _actions.required) return;
  Open();
  BringToFront();
  SetData(record);
}

void DialogueBox::SetData(const PanelMessage& record) {
  // A record may arrive while the panel is closing, for instance from an action run by `Answer`.
  // Opening it again keeps the message on screen.
  if (Closing()) Open();
  PanelMessageData = record;
  _actions = {};
  _answered = false;
  // Otherwise the result of a video started for the last record could close this one.
  _rewardResult.Stop();

  const PanelMessageDto& common = CommonFields(record);
  _messageText.SetText(common.message);
  _titleText.SetText(common.title);
  ShowImage(false);
  if (!common.image.isEmpty()) {
    SetImage(common.image);
  } else if (!common.image_url.isEmpty()) {
    SetImage(Images::GetImage(common.image_url));
  }

  // These settings come before `Arrange`, which reads `DontUseNeutralButton` and, for a required
  // record, overrides several of them.
  SetOverlayBtnInteractive(common.canCloseWithOverlayPanel);
  CanCloseWithEscapeButton = common.canCloseWithEscapeButton;
  DontUseNeutralButton = common.DontShowNeutralBtn;
  ClosePanelBtn.SetActive(true);
  // An empty key leaves a caption alone, so without the reset the last record's words would
  // remain. `ShowNeutralButtonOnly` does the same for the neutral caption.
  _positiveButtonText.Reset();
  _negativeButtonText.Reset();
  HideAllButtons();
  std::visit([this](const auto& kind) { Arrange(kind); }, record);
}

void DialogueBox::Arrange(const PanelMessageDto& /*record*/) { ShowNeutralButtonOnly(); }

void DialogueBox::Arrange(const InformativePanelMessage& record) {
  ShowNeutralButtonOnly();
  // Must follow `ShowNeutralButtonOnly`, which resets the caption.
  SetNeutralButtonText(record.neutralButtonText);
  if (record.canWatchRewardAds) ShowRewardVideoBtn();
  _actions.neutral = record.neutralAction;
}

void DialogueBox::Arrange(const LowCurrencyInformPanelMessage& record) {
  // The cast picks the overload for the base type; without it this one would call itself.
  Arrange(static_cast<const InformativePanelMessage&>(record));
  if (record.neutralButtonText.isEmpty()) SetNeutralButtonText("Buy More");
}

void DialogueBox::Arrange(const ConfirmativePanelMessage& record) {
  ShowPositiveAndNegativeBtn();
  SetPositiveButtonText(record.positiveButtonText);
  SetNegativeButtonText(record.negativeButtonText);
  _actions.positive = record.positiveAction;
  _actions.negative = record.negativeAction;
  // When set, the close button and the overlay count as a "no" and run the negative action too.
  _actions.negativeOnClose = record.autoRunNegativeButtonActionOnCloseButton;
}

void DialogueBox::Arrange(const UpdatePanelMessage& record) {
  if (record.useOnlyGivenButtonClicks) {
    // Set before `ShowNeutralButtonOnly`, which would hide the one button left if the record had
    // asked for no neutral button.
    DontUseNeutralButton = CanCloseWithEscapeButton = false;
    ClosePanelBtn.SetActive(false);
    ShowNeutralButtonOnly();
    SetNeutralButtonText(record.positiveButtonText);
    _actions.positive = record.positiveAction;
    _actions.required = true;
  } else if (record.negativeAction) {
    ShowPositiveAndNegativeBtn();
    SetPositiveButtonText(record.positiveButtonText);
    SetNegativeButtonText(record.negativeButtonText);
    _actions.positive = record.positiveAction;
    // `negativeOnClose` stays false here, so closing by the close button or the overlay runs
    // neither action.
    _actions.negative = record.negativeAction;
  } else {
    ShowNeutralButtonOnly();
    SetNeutralButtonText(record.positiveButtonText);
    _actions.neutral = record.positiveAction;
  }
}

void DialogueBox::Arrange(const AnnouncementPanelMessage& record) {
  ShowNeutralButtonOnly();
  SetNeutralButtonText("Ok");
  _actions.neutral = record.announcementSeen;
}

void DialogueBox::Arrange(const AdConfirmativePanelMessage& record) {
  ShowRewardVideoBtn();
  // Runs for the close button or the overlay, but not when a reward closes the dialog.
  _actions.close = record.closeButtonAction;
}

void DialogueBox::HideAllButtons() {
  for (Button* button : {&PositiveButton, &NegativeButton, &NeutralButton, &RewardVideoButton}) {
    button->SetActive(false);
  }
}

void DialogueBox::ShowPositiveAndNegativeBtn() {
  HideAllButtons();
  PositiveButton.SetActive(true);
  NegativeButton.SetActive(true);
}

void DialogueBox::ShowNeutralButtonOnly() {
  HideAllButtons();
  NeutralButton.SetActive(!DontUseNeutralButton);
  _neutralButtonText.Reset();
}

void DialogueBox::ShowRewardVideoBtn() {
  // Starts loading when the button appears, ahead of the click. The button is shown even if there
  // is no `Advertising` to ask.
  if (auto* advertising = Link<Advertising>::Get()) advertising->LoadRewardAdIfNotLoaded();
  // Hides no other button, so it can stand beside the neutral one.
  RewardVideoButton.SetActive(true);
}

void DialogueBox::SetPositiveButtonText(const QString& key) {
  if (!key.isEmpty()) _positiveButtonText.SetLocalizedText(key);
}

void DialogueBox::SetNegativeButtonText(const QString& key) {
  if (!key.isEmpty()) _negativeButtonText.SetLocalizedText(key);
}

void DialogueBox::SetNeutralButtonText(const QString& key) {
  if (!key.isEmpty()) _neutralButtonText.SetLocalizedText(key);
}

void DialogueBox::SetImage(const Sprite& sprite) {
  ShowImage(true);
  // A picture that is not there gives way to the default one.
  _imageForMessage.SetSource(Assets::HasPicture(sprite) ? sprite : DefaultSprite);
}

void DialogueBox::SetTitle(const QString& text) {
  ShowTitlePanel();
  _titleText.SetText(text);
}

void DialogueBox::SetMessage(const QString& message, int fontSize) {
  _messageText.SetText(message);
  SetMessageSize(fontSize);
}

void DialogueBox::ShowOverlayPanel(bool show, int opacity) {
  OverlayPanel.SetActive(show);
  // Clamped because a `QColor` with an alpha outside 0 to 255 is invalid, and an invalid colour
  // means the overlay's own. An opacity of 300 gives 255.
  SetOverlayColor(QColor(0, 0, 0, std::clamp(opacity, 0, 255)));
}

void DialogueBox::CloseThePanel(bool directCloseButtonClicked) {
  // The entries may be empty, and `RunIfSet` passes over those. The close action comes before the
  // negative one.
  Answer({directCloseButtonClicked ? _actions.close : nullptr,
          _actions.negativeOnClose ? _actions.negative : nullptr});
}

// The panel starts to close first, so an action that shows another message here opens it afresh.
// No record has both a neutral action and another, so their order is free.
void DialogueBox::Answer(std::vector<Action> actions) {
  // The first answer sets the flag, so a second click while the panel closes runs nothing.
  // `SetData` clears it for the next record.
  if (_actions.required || std::exchange(_answered, true)) return;
  // All the actions are copies by now, so one that shows another record, and so resets `_actions`,
  // does not disturb the rest of the loop.
  actions.push_back(_actions.neutral);
  ClosedWithButtonClick();
  for (const Action& action : actions) RunIfSet(action);
}

void DialogueBox::ClosePanelOnAdClickIfAdsAvailable() {
  if (_answered || !PanelMessageData) return;
  // Copied first, as the action on the next line may replace the record.
  const QString analyticsEvent = CommonFields(*PanelMessageData).AnalyticsLogMsg;
  RunIfSet(_actions.neutral);
  if (!analyticsEvent.isEmpty()) ReportsLog::AnalyticsLog(analyticsEvent);
  // A second click before the result must not add another listener.
  if (_rewardResult.IsRunning()) return;
  _rewardResult =
      Advertising::OnRewardAdsViewedSuccessfully().Listen(WhileEnabled(), [this](bool rewarded) {
        _rewardResult.Stop();
        // Without a reward the dialog stays open, and another click listens afresh.
        if (rewarded) SetActive(false);
      });
}

void DialogueBox::OnDisabled() {
  // The record is taken out before its action runs, so a record that the action sets is not wiped.
  const auto record = std::exchange(PanelMessageData, std::nullopt);
  if (const auto* announcement =
          record ? std::get_if<AnnouncementPanelMessage>(&*record) : nullptr) {
    RunIfSet(announcement->announcementSeen);
  }
}

}  // namespace hearts
