// What the engine needs of the screen around it. The engine decides everything, keeps the pace and
// moves the cards in play; the table lays out the hands, shows what it is told to, and reports the
// player's moves to `HeartsEngine`. Places are in world units, y up, and may change at any time.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "hearts/cards/card.h"

namespace hearts {

struct BotProfile {
  Sprite FaceImage;
  QString BotsName;
  // Its position in the list of profiles, which saved games store.
  int Index = 0;
};

// The things on the table that the engine shows and hides.
enum class TablePart {
  topPanel,
  emojiButtons,
  // Covers the table while a saved game is laid out.
  loadingPanel,
  redistributionPanel,
  // Shown for the direction in `HeartsEngine::Turns`.
  passIndicator,
  thrownHistory,
  skipButton,
  // The marks stay for the rest of the round; the banners, with their effects, for three seconds.
  heartBrokenMark,
  queenMark,
  heartBrokenBanner,
  queenBanner,
  moonBanner,
  nextRoundButton,
  // These three are only ever hidden: other calls, or the player's third pick, show them.
  turnBanner,
  scoreBoard,
  passButton,
};

class GameTable {
 public:
  virtual ~GameTable() = default;

  // At least four; the list may only ever grow.
  virtual const std::vector<BotProfile>& BotProfileList() const = 0;
  // A random draw from it.
  virtual std::vector<BotProfile> GetBotsList(int numberOfBots) = 0;

  virtual QPointF SeatPosition(Seat seat) const = 0;
  // Where the seat's points are shown, and so where its tricks fly.
  virtual QPointF PointsPosition(Seat seat) const = 0;
  // Where the seat's card lies in a trick.
  virtual QPointF TrickSpot(Seat seat) const {
    return PerSeat<QPointF>{
        {QPointF(0, -1.3), QPointF(1.8, 0), QPointF(0, 1.3), QPointF(-1.8, 0)}}[seat];
  }

  // Flies a card that is dealt to the human to that slot, 0 to 12, and turns it up.
  virtual void ArrangePlayerCard(Card& card, int slot) = 0;
  // Fans the human's hand, which comes in display order, or piles a bot's on its seat. The cards
  // already carry their seat and slot, and have neither glow nor grey.
  virtual void ArrangePlayerCards(Seat seat, const Cards& hand) = 0;

  virtual void Show(TablePart part, bool shown) = 0;
  virtual void UpdateRound(int roundNumber) = 0;
  // Shows the turn banner with this English text; an empty one blanks it.
  virtual void SetNotificationMessage(const QString& message) = 0;

  // A deal or a re-deal begins: forget any held card, the picks for the pass and the history.
  virtual void ResetForDeal() = 0;
  // `replayed` is true for a card of a resumed round, which must not cost a view.
  virtual void UpdateThrownCardHistory(int cardIndex, bool replayed) = 0;
  // The round is over: clear the history, and lift any block on touch that its offer holds.
  virtual void ResetThrownCardsHistory() = 0;

  // The round's scores are on `HeartsEngine::Sheet`. Show the score board, and call
  // `HeartsEngine::CurrentRoundOver` when its animation has ended.
  virtual void AnimateScoreCall() = 0;
  // The game is ranked and settled: show the seats, which come winner first, and the home button.
  // A human winner's prize waits in `OwedPrize` for its flight to the counter.
  virtual void ShowResults(const std::array<Seat, kSeatCount>& seatsByRank) = 0;
};

}  // namespace hearts
