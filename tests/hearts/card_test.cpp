/*
 * Drives a single queen of spades through flips, moves, a shake and a turn, and reads its picture,
 * place, scale and rotation between waits. The motion tests look once midway and again after the
 * end, so that both the course and the resting state are checked.
 */
#include "hearts/cards/card.h"

#include "hearts/flow/card_manager_hearts.h"
#include "platform/core/time.h"
#include "platform/storage/preferences.h"
#include "support/test_run.h"

namespace hearts {
namespace {

class CardTest : public RunTest {
 protected:
  Card& card = Add<Card>(kQueenOfSpades);
};

TEST_F(CardTest, AFlipShowsTheChosenFaceHalfWayAndEndsAtFullSize) {
  Preferences::SetInt("CardFrontNum", 2);
  card.SetFace(true);
  Wait(0.05);
  EXPECT_EQ(card.Sprite(), "Images/CardsBack/0");
  EXPECT_LT(card.Flip().x(), 0.5);
  Wait(0.2);
  // The 2 in the path is the front stored above; the object name counts the queen as 12.
  EXPECT_EQ(card.Sprite(), "Images/cards/2/11");
  EXPECT_EQ(card.Flip(), QPointF(1, 1));
  EXPECT_EQ(card.objectName(), "Card_12_spade");
}

TEST_F(CardTest, TheOtherSuitOrderIsUndoneByTheUsualOne) {
  EXPECT_EQ(card.SerialNum, 11);
  card.SetSerialNumOf29();
  EXPECT_EQ(card.SerialNum, 3);
  CardManagerHearts::SetSerialNumberOfTheCard(card);
  EXPECT_EQ(card.SerialNum, 11);
}

TEST_F(CardTest, AMoveStandsStillWhilePausedAndArrivesOnce) {
  int arrivals = 0;
  card.MoveCard({8, 2}, 1.2, [&] { ++arrivals; });
  Wait(0.1);
  Time::SetScale(0);
  const QPointF paused = card.Position();
  Wait(1);
  EXPECT_EQ(card.Position(), paused);

  Time::SetScale(1);
  // With the 0.1 seconds before the pause this makes half a second of running time; the paused
  // second adds nothing.
  Wait(0.4);
  EXPECT_EQ(card.Position(), QPointF(8, 2));
  EXPECT_EQ(card.Scale(), 1.2);
  Wait(1);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(CardTest, ANewMotionTakesOverAndNoneLeavesTheLoopAwake) {
  card.Vibrate();
  Wait(0.03);
  EXPECT_GT(card.Position().x(), 0);
  // The turn below replaces this move before it arrives, so its callback must never run.
  card.MoveCard({8, 2}, 1, [] { ADD_FAILURE(); });
  // Taking over from the shake puts the card back at its resting place at once, so no offset is
  // carried into the move.
  EXPECT_EQ(card.Position(), QPointF());
  card.RotateToDestination(180, {-3, 1}, std::nullopt, 0.8);
  Wait(1);
  EXPECT_EQ(card.Position(), QPointF(-3, 1));
  EXPECT_EQ(card.Rotation(), 180);
  // No value means that no frame is scheduled; a motion left behind would keep the loop awake.
  EXPECT_FALSE(Run::Current().Loop().SecondsUntilNextFrame());
}

}  // namespace
}  // namespace hearts
