/*
 * Drives the gallery as a player would, by taps and drags on named items, and checks what is seen,
 * heard and felt. Every test runs twice, at time scale 1 and 0, so whatever it expects has to hold
 * in a paused game too. The fixture puts recording outputs in place, loads the scene, sets the
 * scale and then waits for the opening movements to settle. Distances are given in scene units and
 * turned into window pixels by the viewport's scale.
 */
#include "ui/widget_gallery.h"

#include <gmock/gmock.h>

#include "platform/core/link.h"
#include "platform/core/time.h"
#include "platform/view/viewport.h"
#include "support/test_screen.h"
#include "ui/recording_outputs.h"

namespace hearts {
namespace {

// The parameter is the time scale.
struct WidgetsOnScreen : testing::TestWithParam<double>, TestScreen {
  WidgetsOnScreen() {
    Time::SetScale(GetParam());
    Wait(2);
  }

  static int Pixels(double units) { return qRound(units * Viewport::Get().Scale()); }
  // The inverse of `Pixels`, so sizes compare alike at any window scale. An item out of sight
  // counts as 0 wide.
  double WidthOf(const QString& name) const {
    return Sees(name) ? RectOf(name).width() / Viewport::Get().Scale() : 0;
  }
  bool IsCentred(const QString& card) const {
    return std::abs(RectOf(card).center().x() - RectOf("Tables").center().x()) < 1;
  }

  // Members are initialised in the order they are declared: both recorders must stay above
  // `scene`, so that they are installed by the time its widgets load.
  RecordingSpeaker& speaker = Link<AudioOutput>::Install<RecordingSpeaker>();
  RecordingMotor& motor = Link<Haptics>::Install<RecordingMotor>();
  WidgetGallery& scene = LoadScene<WidgetGallery>();
};

INSTANTIATE_TEST_SUITE_P(RunningAndPaused, WidgetsOnScreen, testing::Values(1.0, 0.0));

TEST_P(WidgetsOnScreen, TheListFollowsADragAndBringsATappedCardToTheMiddle) {
  EXPECT_TRUE(IsCentred("Table2"));
  Drag("Table2", {-Pixels(160), 0});
  Wait(3);
  EXPECT_TRUE(IsCentred("Table3"));
  EXPECT_THAT(speaker.effects, testing::IsEmpty()) << "a drag is not a tap";

  Tap("Table2");
  Wait(3);
  EXPECT_TRUE(IsCentred("Table2"));
  // No next frame is asked for, which shows that the list has come to rest and does not keep the
  // loop awake.
  EXPECT_EQ(hearts::Run::Current().Loop().SecondsUntilNextFrame(), std::nullopt);
}

TEST_P(WidgetsOnScreen, TheCarouselTakesOneStepAtATimeAndReusesItsItems) {
  EXPECT_FALSE(Sees("PreviousButton"));
  Tap("NextButton");
  Tap("NextButton");
  // The second tap came while the first step was still under way and was ignored, so the index is
  // 1 and not 2.
  EXPECT_EQ(scene.Carousel.shownIndex, 1);
  for (int step = 0; step < 4; ++step) {
    Wait(0.3);
    Tap("NextButton");
  }
  EXPECT_TRUE(Sees("6"));
  EXPECT_FALSE(Sees("NextButton"));
  // Six numbers have gone by with four items made, so items are being reused. The index is now 1 +
  // 4 = 5, the last, which is why the next button is gone.
  EXPECT_EQ(scene.Carousel.Items.Count(), 4);
}

TEST_P(WidgetsOnScreen, AButtonClicksVibratesAndBouncesOnce) {
  const QRect resting = RectOf("AddButton").toRect();
  // Along the very edge, which the squash pulls from under the finger.
  DragFrom({resting.left() + 2, resting.center().y()}, {0, 4});
  EXPECT_EQ(speaker.effects, QStringList{"ButtonClick"});
  EXPECT_EQ(motor.clicks, 1);
  EXPECT_NE(RectOf("AddButton").toRect(), resting);
  EXPECT_TRUE(Sees("5,432 / 8,000"));

  Wait(0.5);
  EXPECT_EQ(RectOf("AddButton").toRect(), resting);
  // The bounce had to finish at either scale, but the counter is read only after time runs
  // normally again.
  Time::SetScale(1);
  Wait(0.5);
  EXPECT_EQ(TextOf("ValueText"), "5,432");
}

TEST_P(WidgetsOnScreen, SwitchesGiveTheirOwnFeedbackOnlyWhenSwitchedOn) {
  Tap("SoundSwitch");
  Tap("HapticSwitch");
  EXPECT_FALSE(motor.enabled);
  Tap("SoundSwitch");
  // Three taps, one clip: switching sound and vibration off was silent, and only switching the
  // sound back on was heard.
  EXPECT_EQ(speaker.effects, QStringList{"ButtonClick"});
  Tap("HapticSwitch");
  EXPECT_EQ(motor.clicks, 1);
  EXPECT_THAT(motor.presets, testing::ElementsAre(HapticPreset::LightImpact));
}

TEST_P(WidgetsOnScreen, EffectsRunEachTimeTheyAreShownAndStopWhenHidden) {
  // The second pass must find the same early state as the first, with Star1 still at 0 after 0.3
  // seconds, so each showing has to start from the beginning.
  for (int showing = 0; showing < 2; ++showing) {
    scene.Effects.SetActive(true);
    Wait(0.3);
    EXPECT_GT(WidthOf("Pulsing"), 80);
    EXPECT_GT(WidthOf("Star0"), 0);
    EXPECT_EQ(WidthOf("Star1"), 0);
    Wait(0.6);
    EXPECT_NEAR(WidthOf("Star1"), 80, 0.01);
    EXPECT_NEAR(RectOf("Sliding").top(), RectOf("Star1").top(), 0.01);
    scene.Effects.SetActive(false);
    Wait(0.1);
    EXPECT_EQ(hearts::Run::Current().Loop().SecondsUntilNextFrame(), std::nullopt);
  }
}

TEST_P(WidgetsOnScreen, TheSafeAreaKeepsClearOfTheEdgesThatItDoesNotIgnore) {
  const QRectF window(QPointF(), Viewport::Get().WindowSize());
  Viewport::Get().SetCutouts({40, 10, 20, 30});
  // Left, top and right move in by 40, 10 and 20. The bottom cutout of 30 leaves the lower edge
  // where it was, as this area ignores that edge.
  EXPECT_EQ(RectOf("SafeArea").toRect(), window.adjusted(40, 10, -20, 0).toRect());
}

TEST_P(WidgetsOnScreen, ATouchSparklesAndLeavesNothingBehind) {
  scene.Effects.SetActive(true);
  Tap("AddButton");
  Tap("NextButton");
  // Long enough for the sparkles of the first two taps to go, so the one burst counted below
  // belongs to the third.
  Wait(2.1);
  TapAt({Pixels(1100), Pixels(660)});
  Wait(0.15);
  EXPECT_EQ(scene.sparkles.Bursts.Count(), 1);
  // Taken in one of the two runs only, as both would use the same picture name.
  if (GetParam() > 0) Picture("kit-widgets");
}

}  // namespace
}  // namespace hearts
