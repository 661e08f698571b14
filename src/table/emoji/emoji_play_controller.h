// Puts emoji on the table, one at a time for each seat, and owns the emoji panel.
#pragma once

#include "table/emoji/emoji_list_controller.h"
#include "table/emoji/played_emoji.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

class EmojiPicker : public PanelWithDotWeen {
  Q_OBJECT

 public:
  EmojiPicker() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {}

  HEARTS_PART(EmojiListController, list)
};

class EmojiPlayController : public Component {
  Q_OBJECT

 public:
  // The table takes no touches meanwhile.
  static bool& EmojiPanelIsOpen() { return PerRun<State>().panelIsOpen; }
  // The receiver of the emoji played last.
  static QPointF GetFinalMovingPos() { return PerRun<State>().destination; }

  HEARTS_HIDDEN_PART(EmojiPicker, EmojiPanel)
  HEARTS_EXPOSE(playing)
  ObjectList<PlayedEmoji> playing;

  void OpenEmojiPanel();
  void CloseEmojiPanel();
  void EmojiToPlay(const EmojiDataGameObject& emoji, QPointF senderPosition,
                   QPointF receiverPosition);
  void DimTheEmojiIfTurnIsOfThePlayer(QPointF position);
  static void DimTheCanvasGroup(Element& group, bool dim);
  void DestroyLastPlayedObject();

  bool DestoryEmotesAfterPlay = true;
  // Our emoji are described at the size at which they play.
  double emojiItemScale = 1;

 protected:
  void OnStarted() override;

 private:
  struct State {
    bool panelIsOpen = false;
    QPointF destination;
  };

  PlayedEmoji* PlayingAt(QPointF receiverPosition) const;

  QPointer<PlayedEmoji> _emojiPlayedObject;
  QPointer<PlayedEmoji> _lastDimmed;
  std::optional<QPointF> _currentTurnPlayerPos;
  bool _anyPlayed = false;
};

}  // namespace hearts
