// The scene's message service: the handler picks a template for a record, and the loader shows the
// record in the one view that it keeps for that template.
#pragma once

#include "platform/scene/object_list.h"
#include "platform/scene/singleton.h"
#include "ui/messages/dialogue_box.h"
#include "ui/messages/loading_panel.h"

namespace hearts {

// Each of these shows a dialog if the scene has a message service. Texts come translated.
void ShowMessage(const PanelMessage& record);
void ShowInformation(const QString& title, const QString& message);
void AskToConfirm(const QString& title, const QString& message, Action yes, Action no = {});

class MessagePanelsHandler : public Component, public Singleton<MessagePanelsHandler> {
  Q_OBJECT

 public:
  static constexpr auto DialogueBoxWithImage = "DialogueBoxWithImage";
  static constexpr auto DialogueBoxWithOutImage = "DialogueBoxWithOutImage";
  static constexpr auto DialogueBoxForAdConfirmation = "DialogueBoxForAdConfirmation";

  // Carries the record and its template's identifier.
  static Event<PanelMessage, QString>& OnMessageToViewObtained();

  HEARTS_HIDDEN_PART(LoadingPanel, LoadingPanelScript)

  void ShowMessageInPanel(const PanelMessage& record);
  void ShowNoInternetPanel(bool show);
  void ShowLoadingPanel(bool show, const QString& loadingMessage);
};

class MessagePanelsLoader : public Component {
  Q_OBJECT

 public:
  // The moment to give the dialog's `RewardVideoButton` the video that it is to show.
  static Event<DialogueBox*>& OnDialogMade();

  void ShowMessageWithPanel(const PanelMessage& record, const QString& identifier);
  DialogueBox& GetRequiredPanel(const QString& identifier);

  HEARTS_EXPOSE(MessagePanels)
  ObjectList<DialogueBox> MessagePanels;

 protected:
  void OnCreated() override;

 private:
  DialogueBox& GetNewMessagePanel(const QString& identifier);
};

}  // namespace hearts
