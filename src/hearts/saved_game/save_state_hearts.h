// The game in progress as it is stored. The field names are the keys of the stored JSON.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "hearts/rules/vocabulary.h"
#include "platform/storage/json.h"

namespace hearts {

struct CardData {
  bool operator==(const CardData&) const = default;

  int cardIndex = 0;
  // The seat that holds the card or played it.
  int parentIndex = 0;

  HEARTS_RECORD(cardIndex, parentIndex)
};

// One seat's column of the score sheet.
struct ScoreData {
  bool operator==(const ScoreData&) const = default;

  int playerId = 0;
  std::vector<int> roundScores;

  HEARTS_RECORD(playerId, roundScores)
};

struct PlayerStateHearts {
  int Index = 0;
  int ScoreHand = 0;
  // Still lists a card that is in flight to the trick.
  std::vector<CardData> cardDataList;
  int BotProfileIndex = 0;
  // All zeros unless `Thrown`.
  CardData ThrownCard;
  int queenOfSpadeCount = 0;
  bool Thrown = false;

  HEARTS_RECORD(Index, ScoreHand, cardDataList, BotProfileIndex, ThrownCard, queenOfSpadeCount,
                Thrown)
};

struct SaveStateHearts {
  // What makes this a state that no game could go on from; nothing for a sound one. The other
  // operations may be used only on a sound state.
  std::optional<QString> FindFault(int botProfileCount) const;

  // Without the seat's card in the trick.
  CardValues HandOf(Seat seat) const;
  Seat SeatToPlay() const;
  // Every card has been played and the scores are on the sheet.
  bool RoundIsFinished() const;

  std::vector<PlayerStateHearts> playerList;
  int gameRound = 0;
  // The trick included.
  std::vector<CardData> allThrownCardList;
  std::vector<CardData> currentThrownCards;
  int playerTurn = 0;
  bool heartBroken = false;
  bool newRoundStarting = false;
  bool canPassCard = false;
  bool isPassRound = false;
  bool continueBtnPressed = false;
  int heartCount = 0;
  bool gameIncrementStats = false;
  int directionIndex = 0;
  std::vector<ScoreData> scoreDataList;
  bool hasHeartBroken = false;
  bool queenOfSpade = false;
  bool scoreData = false;
  bool cardSpread = false;
  int EntryFee = 0;

  HEARTS_RECORD(playerList, gameRound, allThrownCardList, currentThrownCards, playerTurn,
                heartBroken, newRoundStarting, canPassCard, isPassRound, continueBtnPressed,
                heartCount, gameIncrementStats, directionIndex, scoreDataList, hasHeartBroken,
                queenOfSpade, scoreData, cardSpread, EntryFee)
};

// Each seat's sum over a sheet that is empty or has a column for every seat.
PerSeat<int> TotalsOf(const std::vector<ScoreData>& sheet);

}  // namespace hearts
