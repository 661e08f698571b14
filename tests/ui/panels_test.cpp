/*
 * Checks how panels open, close and report it, by reading their offset, scale, opacity and
 * activity around each step. A fixture with its own panels manager and a zeroed count of close
 * notices is built for each test, so nothing carries over in those two. Button clicks and direct
 * calls act on one panel, while the forced close, the back key and the exit request travel as
 * events. A check that comes straight after a call reads the immediate effect; one after a wait
 * reads where the animation ended.
 */
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "support/test_run.h"
#include "ui/panels/panel_companions.h"
#include "ui/panels/scene_panels_manager.h"

namespace hearts {
namespace {

class PanelsTest : public RunTest {
 protected:
  PanelsTest() {
    PanelsHandlerEvent::InformPanelClose().Listen(owner, [this](int) { ++closeNotices; });
  }

  // Added while the fixture is built, so the manager is there before a test adds its first panel.
  ScenePanelsManager& manager = Add<ScenePanelsManager>();
  int closeNotices = 0;
};

TEST_F(PanelsTest, EveryAnimationOpensAndClosesAtTimeScaleZero) {
  using enum AnimationAction;
  struct Case {
    AnimationAction kind;
    QPointF from, to;
    double finalScale;
  };
  // With scaled time standing still, a tween that followed it would never move, and the waits
  // below would change nothing.
  Time::SetScale(0);
  for (const auto& [kind, from, to, finalScale] : {
           Case{popUp, {}, {}, 2},
           Case{popIn, {}, {}, 0},
           Case{slideToRight, {-1500, 0}, {1500, 0}, 1},
           Case{slideToLeft, {1500, 0}, {-1500, 0}, 1},
           Case{slideUp, {0, 1500}, {0, -1500}, 1},
           Case{slideDown, {0, -1500}, {0, 1500}, 1},
           Case{fadeInOut, {}, {}, 1},
           Case{noAction, {}, {}, 1},
       }) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto& panel =
        Add<PanelWithDotWeen>(PanelOptions{.openAnimation = kind, .closeAnimation = kind});
    EXPECT_EQ(panel.Offset(), from);
    Wait(0.3);
    EXPECT_TRUE(panel.Offset().isNull() && panel.Scale() == 1 && panel.Opacity() == 1);

    panel._closeButton.Click();
    // An animated close keeps the panel active until its tween ends; with noAction there is
    // nothing to wait for, so the click deactivates it at once.
    EXPECT_EQ(panel.IsActive(), kind != noAction);
    Wait(0.3);
    EXPECT_FALSE(panel.IsActive());
    // The closed panel stays where its tween left it: slideUp ends at -1500 and popUp at scale 2,
    // not back at rest.
    EXPECT_EQ(panel.Offset(), to);
    EXPECT_EQ(panel.Scale(), finalScale);
  }
}

TEST_F(PanelsTest, APanelLeavesTheListOnceHoweverItCloses) {
  auto& older = Add<PanelWithDotWeen>();
  auto& parent = Add<Component>();
  parent.Add<PanelWithDotWeen>();
  auto& ignored = Add<PanelWithDotWeen>(PanelOptions{.IgnorePanelController = true});

  older._closeButton.Click();
  older._closeButton.Click();
  older.SetActive(false);
  EXPECT_EQ(ScenePanelsManager::CurrentPanelIndex(), 2);
  parent.SetActive(false);
  EXPECT_FALSE(manager.IsPanelOpen());
  ignored.CloseIt();
  // One notice for `older`, in spite of two clicks and a deactivation, and one for the panel that
  // went down with its parent. The ignored panel adds none.
  EXPECT_EQ(closeNotices, 2);

  older.Open();
  older.CloseIt();
  EXPECT_FALSE(older.IsActive()) << "the second tap must not make this close an animated one";
}

TEST_F(PanelsTest, ForceCloseSparesIgnoredPanelsAndSendsNoNotices) {
  auto& panel = Add<PanelWithDotWeen>();
  auto& ignored = Add<PanelWithDotWeen>(PanelOptions{.IgnorePanelController = true});
  PanelsHandlerEvent::OnForceCLoseAllPanels().Raise();
  EXPECT_FALSE(panel.IsActive() || manager.IsPanelOpen());
  EXPECT_TRUE(ignored.IsActive());
  EXPECT_EQ(closeNotices, 0);
}

TEST_F(PanelsTest, TheBackKeyAsksForTheExitOnlyWithNoPanelOpen) {
  int requests = 0;
  PanelsHandlerEvent::OnRequestExitPanelOpen().Listen(owner, [&] { ++requests; });
  auto& panel = Add<PanelWithDotWeen>();
  Device::Get().OnBackKey.Raise();
  // The panel outlives the key press. The single request counted at the end must therefore come
  // from the second press, once the panel has closed.
  EXPECT_TRUE(panel.IsOpen());

  ScenePanelsManager::CloseCurrentPanel();
  Wait(0.3);
  Device::Get().OnBackKey.Raise();
  EXPECT_EQ(requests, 1);
}

TEST_F(PanelsTest, ADestroyedPanelLeavesOtherTweensRunning) {
  auto& card = Add<Element>();
  card.FadeTo(0, 2).Start(card);
  auto& panel = Add<PanelWithDotWeen>(PanelOptions{.needToBeDestroyed = true});
  panel.Add<PanelCloser>(panel);
  // A QPointer turns null when its object is destroyed, so the panel can be checked without
  // touching the dangling reference.
  const QPointer<QObject> alive = &panel;
  // Outlasts the card's fade of 2 seconds: had the panel's destruction stopped it, the opacity
  // would rest above 0.
  Wait(2.1);
  EXPECT_FALSE(alive);
  EXPECT_EQ(card.Opacity(), 0);
}

TEST_F(PanelsTest, APanelMakesWayForTheKeyboard) {
  auto& panel = Add<PanelWithDotWeen>();
  auto& slide = panel.Add<PanelSlideOnTextFieldFocus>(panel, QPointF(0, -200));
  slide.FollowFocus(false, true);
  Wait(0.5);
  EXPECT_EQ(panel.Offset(), QPointF(0, -200));
  slide.FollowFocus(true, false);
  Wait(0.5);
  EXPECT_EQ(panel.Offset(), QPointF());
}

}  // namespace
}  // namespace hearts
