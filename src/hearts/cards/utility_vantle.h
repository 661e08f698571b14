// Small helpers of the card table: its speed, places relative to a seat, and searches in a hand.
#pragma once

#include <QVector3D>

#include "hearts/cards/card.h"

namespace hearts {

struct UtilityVantle {
  // What the searches return when they find nothing.
  static constexpr int kNotFound = 20;

  // Stores the table's speed and applies it.
  static void SetTimeScale(float speed);
  static void ResumeTimeScale();
  static void MakeTimeScaleZero();
  static void PlayClickSound();

  // Into the order in which the player sees a hand.
  static void SortCardListIndex(Cards& cards);

  // Where the dealer's deck lies. These three give the origin, or the seat's own place, for a
  // number that is no seat.
  static QPointF GetCardDistributionPosition(Seat seat, QPointF seatPosition);
  static QPointF GetWinningCardPositionOfPlayer(Seat seat, QPointF seatPosition);
  static QPointF GetDialogueBoxPos(Seat id);
  // Degrees around the upright axis.
  static double GetDialogueBoxArrowRotation(Seat id) { return id == 3 ? 0 : 180; }

  static int IndexNumberAccordingToType(Suit suit);
  static bool CheckCardInList(const CardValues& cards, int cardnum, Suit suit);
  static int CardTypeCount(const CardValues& cards, Suit suit);
  static int GetIndexInList(const CardValues& cards, int cardnum, Suit suit);
  // The longest suit; a tie goes to clubs, then hearts, then diamonds.
  static Suit MaxnumTaasType(const CardValues& cards);
  // The position in `hand` of the highest card of the suit that is still in play.
  static int HighestTopCardOfType(const CardValues& hand, const CardValues& played, Suit suit);
  static bool IsCurrentCardLarger(const Card* card) { return card != nullptr; }
};

struct Util {
  struct Vantle {
    static bool IsCurrentCardLarger(CardValue previous, CardValue current);
  };

  // The last card stays where it is.
  static void SuffleCards(Cards& cards);
  // By the suit's name, then from the ace to the king.
  static void SortPlayerCard(Cards& cards);
  static void SortByNumber(Cards& cards);
  // `xyz` is 1 for x, 2 for y and anything else for z.
  static QVector3D ChangeMySingleCoordinate(int xyz, QVector3D pos, float value);
};

}  // namespace hearts
