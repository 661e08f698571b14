/*
 * Holds the downloaded emoji and passes them between the panel, the table and the server by
 * raising events. Opening the panel stores the two positions that a later `SendEmoji` hands on, so
 * it must come first. Messages from the server are matched by id against the downloaded list
 * before they are played.
 */
#include "table/emoji/emoji_controller.h"

#include <algorithm>

#include "foundation/content/addressable_downloader.h"
#include "foundation/reports/analytics_data.h"
#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "platform/core/random.h"

namespace hearts {

void EmojiController::GetDownloadedEmoji() {
  // Listens before asking, so an answer that comes at once is not missed.
  AddressableDownloader::OnEmojiPrefabDownloaded().Listen(
      *this, [this](const auto& list) { AllAssetsDownloaded(list); });
  if (auto* downloader = AddressableDownloader::GetInstance()) downloader->DownloadEmojiItems();
}

void EmojiController::OnDestroyed() {
  if (auto* downloader = AddressableDownloader::GetInstance()) downloader->ReleaseEmojiFromMemory();
}

void EmojiController::AllAssetsDownloaded(const std::optional<EmojiList>& list) {
  // A failed download counts as an empty list, which also replaces emoji held before.
  _emojiData = list.value_or(EmojiList());
  _emojiDownloadedAreValid = !_emojiData.empty();
  OnEmojiDownloaded().Raise();
  // Permission given before the download was announced as false, for want of emoji; this announces
  // it again now that the list is known.
  if (_canPlay) SetEmojiCanPlayStatus(true);
}

void EmojiController::AddEmojiData(const EmojiDataGameObject& emoji) {
  // An emoji equal to one already listed is not added twice.
  if (std::ranges::find(_emojiData, emoji) == _emojiData.end()) _emojiData.push_back(emoji);
}

void EmojiController::SetEmojiCanPlayStatus(bool canPlay) {
  _canPlay = canPlay;
  EmojiCanBePlayed().Raise(canPlay && _emojiDownloadedAreValid);
}

void EmojiController::OpenEmojiPanel(QPointF senderPosition, QPointF receiverPosition,
                                     bool forSelf) {
  _ourPosition = senderPosition;
  _positionToSendEmoji = receiverPosition;
  PanelIsOpenForSelf = forSelf;
  OnEmojiPanelOpen().Raise();
}

void EmojiController::OpenEmojiPanel(const QString& receiver, QPointF senderPosition,
                                     QPointF receiverPosition, bool forSelf) {
  playerIdToSend = receiver;
  OpenEmojiPanel(senderPosition, receiverPosition, forSelf);
}

void EmojiController::SendEmoji(const EmojiDataGameObject& emoji) {
  ReportsLog::AnalyticsLog(AnalyticsData::EMOJI_SEND);
  _emojiJustSentId = emoji.emojiID;
  OnEmojiAskedToPlay().Raise(emoji, _ourPosition, _positionToSendEmoji);
}

void EmojiController::SendEmoji(const QString& sender, const QString& receiver) {
  // Also keeps the random index below from being drawn for an empty list.
  if (_emojiData.empty()) return;
  const int index = Random::Decoration().Range(0, static_cast<int>(_emojiData.size()));
  OnEmojiReceivedFromServer().Raise(_emojiData[static_cast<std::size_t>(index)], sender, receiver);
}

void EmojiController::EmojiReceived(const EmojiSender& message) {
  PrintLog::Log("Emoji is received from server.");
  // An empty id must be dropped before the comparison below, since it would equal the cleared id.
  // Messages dropped here leave the remembered id in place.
  if (message.emoji_id.isEmpty() || _emojiData.empty()) return;
  // Skips the player's own emoji when it comes back. The exchange forgets the id whether or not it
  // matches, so the same emoji arriving again later is played.
  if (message.emoji_id == std::exchange(_emojiJustSentId, {})) {
    PrintLog::Log("Ignored");
    return;
  }
  const auto emoji = std::ranges::find(_emojiData, message.emoji_id, &EmojiDataGameObject::emojiID);
  // An id that is not in the downloaded list has nothing to show and is dropped.
  if (emoji == _emojiData.end()) return;
  OnEmojiReceivedFromServer().Raise(*emoji, message.sender, message.receiver);
}

}  // namespace hearts
