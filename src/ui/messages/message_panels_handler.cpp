/*
 * Turns a message record into a dialog in two steps that an event joins. The handler picks a
 * template identifier and raises it with the record; the loader listens from its creation, finds
 * or makes the view for that identifier and shows the record in it. The event is kept per run, so
 * neither component needs a reference to the other.
 */
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

struct MessageEvents {
  Event<PanelMessage, QString> messageToViewObtained;
  Event<DialogueBox*> dialogMade;
};

}  // namespace

void ShowMessage(const PanelMessage& record) {
  if (auto* handler = MessagePanelsHandler::GetInstance()) handler->ShowMessageInPanel(record);
}

void ShowInformation(const QString& title, const QString& message) {
  InformativePanelMessage record;
  record.title = title;
  record.message = message;
  // The field is true by default, so a plain notice has to clear it.
  record.DontShowNeutralBtn = false;
  ShowMessage(record);
}

void AskToConfirm(const QString& title, const QString& message, Action yes, Action no) {
  ConfirmativePanelMessage record;
  record.title = title;
  record.message = message;
  record.positiveAction = std::move(yes);
  record.negativeAction = std::move(no);
  ShowMessage(record);
}

Event<PanelMessage, QString>& MessagePanelsHandler::OnMessageToViewObtained() {
  return PerRun<MessageEvents>().messageToViewObtained;
}

void MessagePanelsHandler::ShowMessageInPanel(const PanelMessage& record) {
  const char* identifier =
      CommonFields(record).image.isEmpty() ? DialogueBoxWithOutImage : DialogueBoxWithImage;
  // The ad kind overrides the choice by image: a record of this kind with an image first gets
  // `DialogueBoxWithImage`, then ends with `DialogueBoxForAdConfirmation`.
  if (std::holds_alternative<AdConfirmativePanelMessage>(record)) {
    identifier = DialogueBoxForAdConfirmation;
  }
  OnMessageToViewObtained().Raise(record, identifier);
}

void MessagePanelsHandler::ShowNoInternetPanel(bool show) {
  LoadingPanelScript.ShowNoInternetMessage(show);
}

void MessagePanelsHandler::ShowLoadingPanel(bool show, const QString& loadingMessage) {
  LoadingPanelScript.ShowLoadingPanel(show, loadingMessage);
}

Event<DialogueBox*>& MessagePanelsLoader::OnDialogMade() {
  return PerRun<MessageEvents>().dialogMade;
}

void MessagePanelsLoader::OnCreated() {
  MessagePanelsHandler::OnMessageToViewObtained().Listen(
      *this, std::bind_front(&MessagePanelsLoader::ShowMessageWithPanel, this));
}

void MessagePanelsLoader::ShowMessageWithPanel(const PanelMessage& record,
                                               const QString& identifier) {
  GetRequiredPanel(identifier).Show(record);
}

DialogueBox& MessagePanelsLoader::GetRequiredPanel(const QString& identifier) {
  for (DialogueBox* view : MessagePanels.Items()) {
    if (view->Identifier == identifier) return *view;
  }
  // A view is made only when the search fails, so a later record with the same identifier reuses
  // the first view.
  return GetNewMessagePanel(identifier);
}

DialogueBox& MessagePanelsLoader::GetNewMessagePanel(const QString& identifier) {
  auto& view = AddInactive<DialogueBox>();
  view.Identifier = identifier;
  view.setObjectName(identifier);
  // Raised before the view is first shown and while it is inactive, once for each view and not for
  // each message.
  OnDialogMade().Raise(&view);
  return MessagePanels.Append(view);
}

}  // namespace hearts
