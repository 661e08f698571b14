// The engine's one contact at the table. It starts the game, answers where things are, and hands
// each of the engine's requests to the part that shows it.
#pragma once

#include "hearts/game_table.h"

namespace hearts {

class CardTable;

class TableDirector : public Component, public GameTable {
  Q_OBJECT

 public:
  explicit TableDirector(CardTable& table) : _table(table) {}

  const std::vector<BotProfile>& BotProfileList() const override;
  std::vector<BotProfile> GetBotsList(int numberOfBots) override;

  QPointF SeatPosition(Seat seat) const override;
  QPointF PointsPosition(Seat seat) const override;
  void ArrangePlayerCard(Card& card, int slot) override;
  void ArrangePlayerCards(Seat seat, const Cards& hand) override;

  void Show(TablePart part, bool shown) override;
  void UpdateRound(int roundNumber) override;
  void SetNotificationMessage(const QString& message) override;

  void ResetForDeal() override;
  void UpdateThrownCardHistory(int cardIndex, bool replayed) override;
  void ResetThrownCardsHistory() override;

  void AnimateScoreCall() override;
  void ShowResults(const std::array<Seat, kSeatCount>& seatsByRank) override;

 protected:
  void OnStarted() override;

 private:
  CardTable& _table;
};

}  // namespace hearts
