// The hub of the table's emoji: it holds the downloaded list and the seat that the panel is aimed
// at, and its events tie the seat buttons, the panel and the player together. Positions are on the
// canvas.
#pragma once

#include <QPointF>

#include "foundation/content/emoji_data.h"
#include "platform/scene/singleton.h"

namespace hearts {

// An emoji that another player has sent.
struct EmojiSender {
  QString emoji_id;
  QString receiver;
  QString sender;

  HEARTS_RECORD(emoji_id, receiver, sender)
};

class EmojiController : public Component, public Singleton<EmojiController> {
 public:
  static Event<>& OnEmojiDownloaded() { return Shared().downloaded; }
  static Event<>& OnEmojiLastPlayDestroy() { return Shared().lastPlayDestroy; }
  static Event<bool>& EmojiCanBePlayed() { return Shared().canBePlayed; }
  static Event<QPointF>& OnCurrentTurnChanged() { return Shared().currentTurnChanged; }
  // These two carry the emoji, its sender and its receiver.
  static Event<EmojiDataGameObject, QPointF, QPointF>& OnEmojiAskedToPlay() {
    return Shared().askedToPlay;
  }
  static Event<EmojiDataGameObject, QString, QString>& OnEmojiReceivedFromServer() {
    return Shared().receivedFromServer;
  }
  static Event<>& OnEmojiPanelOpen() { return Shared().panelOpen; }

  void AllAssetsDownloaded(const std::optional<EmojiList>& list);
  const EmojiList& GetDownloadedEmojiData() const { return _emojiData; }
  void AddEmojiData(const EmojiDataGameObject& emoji);

  // Emoji that are allowed before their list has arrived come on when it does.
  void SetEmojiCanPlayStatus(bool canPlay);
  void OpenEmojiPanel(QPointF senderPosition, QPointF receiverPosition, bool forSelf);
  void OpenEmojiPanel(const QString& receiver, QPointF senderPosition, QPointF receiverPosition,
                      bool forSelf);
  void SendEmoji(const EmojiDataGameObject& emoji);
  static void DestroyLastPlayedEmoji() { OnEmojiLastPlayDestroy().Raise(); }
  static void PlayerTurnChanged(QPointF position) { OnCurrentTurnChanged().Raise(position); }

  // For play over a network. The first picks an emoji at random.
  void SendEmoji(const QString& sender, const QString& receiver);
  void EmojiReceived(const EmojiSender& message);

  bool PanelIsOpenForSelf = false;
  QString playerIdToSend;

 protected:
  void OnCreated() override { GetDownloadedEmoji(); }
  void OnDestroyed() override;

 private:
  struct Events {
    Event<> downloaded;
    Event<> lastPlayDestroy;
    Event<bool> canBePlayed;
    Event<QPointF> currentTurnChanged;
    Event<EmojiDataGameObject, QPointF, QPointF> askedToPlay;
    Event<EmojiDataGameObject, QString, QString> receivedFromServer;
    Event<> panelOpen;
  };

  static Events& Shared() { return PerRun<Events>(); }
  void GetDownloadedEmoji();

  EmojiList _emojiData;
  bool _emojiDownloadedAreValid = false;
  bool _canPlay = false;
  QPointF _positionToSendEmoji;
  QPointF _ourPosition;
  // So that its echo from a server is not played again.
  QString _emojiJustSentId;
};

}  // namespace hearts
