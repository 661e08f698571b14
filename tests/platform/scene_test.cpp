/*
 * Checks how scenes and their components live and how their views follow them. The life cycle
 * tests load scenes whose Witness parts write each step into a diary that belongs to the run;
 * TakeDiary reads and empties it, so an expectation covers only the steps since the last one. The
 * Views tests work on a TestScreen instead: they change components, tap or touch, and read back
 * what is in sight, with a frame in between where the view has to catch up.
 */
#include <QGuiApplication>
#include <QTest>
#include <QThread>

#include "platform/scene/elements.h"
#include "platform/scene/object_list.h"
#include "platform/scene/singleton.h"
#include "platform/services/device.h"
#include "support/source_tree.h"
#include "support/test_run.h"
#include "support/test_screen.h"

namespace hearts {

// Belongs to the run and not to a scene, so the end of an old scene and the start of the next can
// be read in one piece.
struct Diary {
  QStringList lines;
};

class Witness : public Component, public Singleton<Witness> {
 protected:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  // The object's name must be set before OnCreated runs, or the first line would not tell a from
  // b.
  void Note(const char* what) { PerRun<Diary>().lines << objectName() + ' ' + what; }
};

class SampleScene : public Scene {
  Q_OBJECT

 public:
  SampleScene() : Scene(QUrl::fromLocalFile(SourcePath("tests/platform/SampleScene.qml"))) {}

  // The diary lists a before b, as they are declared here. c is hidden and writes nothing until a
  // test activates it.
  HEARTS_PART(Witness, a)
  HEARTS_PART(Witness, b)
  HEARTS_HIDDEN_PART(Witness, c)
  HEARTS_PART(Button, PlayButton)
  HEARTS_HIDDEN_PART(Element, _cover)
  HEARTS_EXPOSE(rows)
  ObjectList<Label> rows;
};

// Its view takes a millisecond of real time, on the test's clock as on the wall, for each row.
class SlowScene : public Scene {
  Q_OBJECT

 public:
  SlowScene() : Scene(QUrl::fromLocalFile(SourcePath("tests/platform/SlowScene.qml"))) {}

  // Both clocks move by the same millisecond, so a limit on time is used up alike on either. The
  // clock starts as null and must be set before this runs.
  Q_INVOKABLE void Spend() {
    QThread::usleep(1000);
    clock->Advance(0.001);
  }

  HEARTS_PART(Button, PlayButton)
  static inline ManualClock* clock = nullptr;
};

namespace {

QString TakeDiary() { return std::exchange(PerRun<Diary>().lines, {}).join(", "); }

using LifeCycle = RunTest;

TEST_F(LifeCycle, EveryComponentIsCreatedBeforeAnyStartsAndTheOldSceneGoesFirst) {
  auto& scene = LoadScene<SampleScene>();
  EXPECT_EQ(TakeDiary(), "a created, a enabled, b created, b enabled, a started, b started");

  // Activation creates and enables at once, but the start waits for the next frame.
  scene.c.SetActive(true);
  EXPECT_EQ(TakeDiary(), "c created, c enabled");
  Frame();
  scene.c.SetActive(false);
  // Enabling again does not start it again: "c started" comes from the frame above and appears
  // once.
  scene.c.SetActive(true);
  scene.c.Destroy();
  Frame();
  EXPECT_EQ(TakeDiary(), "c started, c disabled, c enabled, c disabled, c destroyed");

  LoadScene<SampleScene>();
  // Only the beginning is compared, because the other steps of the new scene follow it.
  EXPECT_TRUE(
      TakeDiary().startsWith("a disabled, b disabled, a destroyed, b destroyed, a created"));
}

TEST_F(LifeCycle, ASingletonIsFoundWhileItLivesAndIsNeverMade) {
  EXPECT_EQ(Witness::GetInstance(), nullptr);
  auto& scene = LoadScene<SampleScene>();
  EXPECT_EQ(Witness::GetInstance(), &scene.a);
  scene.a.Destroy();
  // The lookup passes to b at once, with no frame in between.
  EXPECT_EQ(Witness::GetInstance(), &scene.b);
  LoadScene<Scene>();
  EXPECT_EQ(Witness::GetInstance(), nullptr);
}

TEST(Views, FollowTheirComponentsAndForwardTaps) {
  TestScreen screen;
  auto& scene = screen.LoadScene<SampleScene>();
  int clicks = 0;
  scene.PlayButton.OnClick.Listen(scene, [&clicks] { ++clicks; });
  scene.PlayButton.SetOffset({100, 50});
  scene.PlayButton.SetScale(0.5);
  // The numbers fit a button of 200 by 100 that moves to (100, 50) and shrinks about its centre
  // (200, 100) to 100 by 50.
  EXPECT_EQ(scene.PlayButton.CanvasRect(), QRectF(150, 75, 100, 50));
  screen.Tap("PlayButton");
  EXPECT_EQ(clicks, 1);

  scene._cover.SetActive(true);
  // The button is still there and active, but the cover lies over it, and Tap throws when its
  // target cannot be reached.
  EXPECT_THROW(screen.Tap("PlayButton"), ScreenError);

  Label& first = scene.rows.Append(scene.Add<Label>("first"));
  scene.rows.Append(scene.Add<Label>("second"));
  screen.Frame();
  EXPECT_GT(screen.RectOf("second").top(), screen.RectOf("first").top());
  first.Destroy();
  screen.Frame();
  EXPECT_FALSE(screen.Sees("first"));
  EXPECT_EQ(screen.RectOf("second").top(), 0);
}

TEST(Views, BehindACoverAreMadeOverSeveralFramesAndShownOnlyWhole) {
  TestScreen screen;
  // The view spends its time on this clock as it is made, so it must be set before the scene
  // loads.
  SlowScene::clock = &screen.clock;
  Stage& stage = Run::Current().Scenes();
  stage.Register<SlowScene>("slow");
  stage.Register<SampleScene>("sample");

  stage.Load("slow", /*covered=*/true);
  screen.Frame();
  EXPECT_TRUE(stage.ViewInTheMaking());
  EXPECT_FALSE(screen.Sees("PlayButton"));
  int frames = 1;
  // The limit keeps a view that is never finished from hanging the test. The count starts at 1 for
  // the frame above, so more than 2 means that the view took at least two frames beyond it.
  while (stage.ViewInTheMaking() && frames < 100) {
    screen.Frame();
    ++frames;
  }
  EXPECT_GT(frames, 2);
  EXPECT_TRUE(screen.Sees("PlayButton"));

  // In view, it is made at once however long it takes.
  stage.Load("slow");
  screen.Frame();
  EXPECT_FALSE(stage.ViewInTheMaking());
  EXPECT_TRUE(screen.Sees("PlayButton"));

  // A scene that goes while its view is being made takes the unfinished view with it.
  stage.Load("slow", /*covered=*/true);
  screen.Frame();
  stage.Load("sample", /*covered=*/true);
  screen.Frame();
  EXPECT_FALSE(stage.ViewInTheMaking());
  EXPECT_TRUE(screen.Sees("PlayButton"));
  // Both scenes have a PlayButton, so seeing one does not prove which it is; a single item in
  // sight shows that the slow view left nothing behind.
  EXPECT_EQ(screen.See().size(), 1);
}

TEST(Views, HearOnlyTheFirstFingerWhileMultiTouchIsOff) {
  TestScreen screen;
  auto& scene = screen.LoadScene<SampleScene>();
  Device::Get().multiTouchEnabled = false;
  int clicks = 0;
  scene.PlayButton.OnClick.Listen(scene, [&clicks] { ++clicks; });
  const QPoint onButton = screen.RectOf("PlayButton").center().toPoint();
  const QPoint beside = onButton + QPoint(300, 0);
  const std::unique_ptr<QPointingDevice> glass(QTest::createTouchDevice());
  // The sequence is sent when the temporary dies at the end of the statement, so each statement
  // below is one touch event, even with two fingers in it.
  const auto touch = [&] {
    return QTest::touchEvent(QGuiApplication::topLevelWindows().first(), glass.get());
  };

  touch().press(0, beside);
  // Finger 0 is already down beside the button, so the whole tap of finger 1 on it goes unheard.
  touch().stationary(0).press(1, onButton);
  touch().stationary(0).release(1, onButton);
  touch().release(0, beside);
  EXPECT_EQ(clicks, 0);

  // Now the finger on the button is the first, and its release clicks although the other is still
  // down.
  touch().press(0, onButton).press(1, beside);
  touch().release(0, onButton).stationary(1);
  touch().release(1, beside);
  EXPECT_EQ(clicks, 1);

  // Too far from the last to make a double tap.
  const QPoint further = onButton + QPoint(40, 0);
  touch().press(0, further);
  touch().release(0, further);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace hearts

#include "scene_test.moc"
