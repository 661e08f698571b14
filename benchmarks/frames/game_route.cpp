/*
 * Drives the running game through one session by finding items in the window's scene, sending them
 * mouse events and waiting for the game to reach the next state. Play awaits the steps in a fixed
 * order, and each step relies on the screen that the one before it left. Waiting goes through
 * Until, which notes the first failure in `figures`; Play then skips the remaining steps but still
 * reports what was gathered. The steps name the current moment on the shared meter, and a new name
 * simply replaces the last.
 */
#include "frames/game_route.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <ranges>

#include "foundation/scenes/orvek_util.h"
#include "foundation/state/orvek_constants.h"
#include "platform/scene/stage.h"
#include "process_memory.h"
#include "process_time.h"
#include "rewards/spin_wheel/picker_wheel.h"
#include "table/card_table.h"
#include "table/cities/scroll_list_helper.h"
#include "ui/panels/scene_panels_manager.h"

namespace hearts {
namespace {

using SceneNames = OrvekConstants::SceneNames;

constexpr double kLookEverySeconds = 0.05;
constexpr double kDragStepSeconds = 1.0 / 60;
// Until the fade has lifted from a new scene, or the fan has come to rest.
constexpr double kSettleSeconds = 1.5;
constexpr double kWaitingSeconds = 10;
constexpr double kFlightSeconds = 3.5;

QString SceneName() { return Run::Current().Scenes().SceneName(); }

CardTable* Table() { return Run::Current().Scenes().Find<CardTable>(); }

// Without a table, as while a scene loads, this is `waiting`, so conditions can poll it at any
// time.
GamePhase Phase() {
  const CardTable* table = Table();
  return table ? table->engine.Phase() : GamePhase::waiting;
}

bool IsRoundOver() {
  return Phase() == GamePhase::roundEnd || Phase() == GamePhase::betweenRounds ||
         Phase() == GamePhase::gameOver;
}

QString OwnText(const QQuickItem& item) {
  const bool showsText = item.inherits("QQuickText") || item.inherits("QQuickTextInput");
  return showsText ? item.property("text").toString() : QString();
}

// In the order in which they are painted.
void CollectShown(QQuickItem& item, std::vector<QQuickItem*>& items) {
  // Leaving here drops the whole subtree, so a child of a hidden or fully transparent item is
  // never found.
  if (!item.isVisible() || item.opacity() == 0) return;
  items.push_back(&item);
  QList<QQuickItem*> children = item.childItems();
  // Stable, because siblings of equal z are painted in their child order.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children) CollectShown(*child, items);
}

QPointF CentreOf(const QQuickItem& item) {
  return item.mapToScene(QPointF(item.width(), item.height()) / 2);
}

// Milliseconds since the first call. The stamps grow with real time, which Qt needs to tell a
// pointer's speed and double clicks.
int StampMs() {
  static QElapsedTimer sinceStart = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return static_cast<int>(sinceStart.elapsed());
}

}  // namespace

// Walks the painting order backwards, so the frontmost match wins. A matching object name is taken
// at once, even if an item further in front shows the same text; the text counts only if no name
// matches.
QQuickItem* GameRoute::Find(const QString& target) const {
  std::vector<QQuickItem*> shown;
  CollectShown(*_window.contentItem(), shown);
  QQuickItem* showing = nullptr;
  for (QQuickItem* item : std::views::reverse(shown)) {
    if (item->objectName() == target) return item;
    if (!showing && OwnText(*item) == target) showing = item;
  }
  return showing;
}

void GameRoute::Press(QEvent::Type type, QPointF point) {
  // Qt wants the buttons still held after the event, so a release holds none, while a move holds
  // the left one but names no button as its cause.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  qt_handleMouseEvent(&_window, point, _window.mapToGlobal(point), held,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, {},
                      StampMs());
}

void GameRoute::Tap(const QString& target) {
  // The item is looked up when the timer fires, not when Tap is called, so one that has gone by
  // then gets no tap.
  QTimer::singleShot(0, &_window, [this, target] {
    if (const QQuickItem* item = Find(target)) {
      Press(QEvent::MouseButtonPress, CentreOf(*item));
      Press(QEvent::MouseButtonRelease, CentreOf(*item));
    }
  });
}

// Unlike Tap, this finds the item at once and fixes the whole path from its centre, so the pointer
// keeps its course while the item moves under it. A missing target is passed over silently.
void GameRoute::Drag(const QString& target, QPointF distance, double seconds) {
  const QQuickItem* item = Find(target);
  if (!item) return;
  const QPointF from = CentreOf(*item);
  // A drag of 0.25 s makes 15 steps: 14 moves and a release at the full distance. At least one
  // step remains, so that the button is always let go.
  const int steps = std::max(1, static_cast<int>(seconds / kDragStepSeconds));
  QTimer::singleShot(0, &_window, [this, from] { Press(QEvent::MouseButtonPress, from); });
  for (int step = 1; step <= steps; ++step) {
    const auto type = step == steps ? QEvent::MouseButtonRelease : QEvent::MouseMove;
    const QPointF at = from + distance * step / steps;
    QTimer::singleShot(static_cast<int>(step * kDragStepSeconds * 1000), &_window,
                       [this, type, at] { Press(type, at); });
  }
}

// Looks at once and then after every pause, about 600 times in 30 s. `done` may tap things as well
// as test. `what` is a reference, so await the task in the expression that makes the string.
TaskOf<bool> GameRoute::Until(const QString& what, std::function<bool()> done, double seconds) {
  for (double waited = 0; waited < seconds; waited += kLookEverySeconds) {
    if (done()) co_return true;
    // An advertisement may stand in the way; the built-in one can be closed once it has counted
    // down.
    if (Sees("AdClose")) Tap("AdClose");
    co_await RealSeconds(kLookEverySeconds);
  }
  // Only the first failure is kept, since later ones may just follow from it.
  if (figures.failure.isEmpty()) figures.failure = "waited in vain for " + what;
  co_return false;
}

TaskOf<bool> GameRoute::TapWhenShown(const QString& target, double seconds) {
  if (!co_await Until(
          target, [this, target] { return Sees(target); }, seconds))
    co_return false;
  Tap(target);
  // Tap only queues its events; this pause lets them be delivered before the caller goes on.
  co_await RealSeconds(kLookEverySeconds);
  co_return true;
}

Task GameRoute::Time(const QString& moment, double seconds) {
  _meter.Begin(moment);
  co_await RealSeconds(seconds);
  _meter.End();
}

Task GameRoute::Start() {
  // Answers the consent panels on the way, as often as they are seen, until the main scene is
  // there.
  const auto arrived = [this] {
    for (const char* accept : {"ConsentAccept", "AcceptPrivacyPanelButton"}) {
      if (Sees(accept)) Tap(accept);
    }
    return SceneName() == SceneNames::MAIN_SCENE;
  };
  if (!co_await Until("the menu", arrived)) co_return;
  co_await RealSeconds(kSettleSeconds);

  // The welcome coins fly to the counter.
  if (!co_await Until("the welcome", [this] { return Sees("RewardCollect"); })) co_return;
  // Begun before the tap, so that the flight's first frames count.
  _meter.Begin("a reward flight");
  Tap("RewardCollect");
  co_await RealSeconds(kFlightSeconds);
  _meter.End();
}

// Taps whatever answer is shown at each look, since closing one pop-up may bring the next. The
// menu is clear once no panel is open and the settings button can be seen.
Task GameRoute::ClearPopUps() {
  co_await Until("a clear menu", [this] {
    if (!ScenePanelsManager::GetInstance()->IsPanelOpen() && Sees("_settingPanelBtn")) return true;
    for (const char* answer : {"RewardCollect", "_closeButton", "ClosePanelBtn",
                               "CloseLuckyWheelPanelBtn", "BtnCollect"}) {
      if (Sees(answer)) Tap(answer);
    }
    return false;
  });
}

Task GameRoute::ScrollTheTables() {
  // The list's own move after the welcome.
  co_await RealSeconds(2);
  const auto* list = Run::Current().Scenes().Find<ScrollListHelper>();
  if (!list) co_return;
  _meter.Begin("the table list's scroll");
  // To the left, back again and left once more, each with two seconds to come to rest.
  for (const double distance : {-700, 700, -400}) {
    Drag(list->Item(list->GetNearestItem()).objectName(), {distance, 0}, 0.25);
    co_await RealSeconds(2);
  }
  _meter.End();
}

Task GameRoute::SpinTheWheel() {
  _meter.Begin("a panel opens");
  if (!co_await TapWhenShown("BtnSpinWheel")) co_return;
  co_await RealSeconds(1.5);
  _meter.Begin("the spin");
  if (!co_await TapWhenShown("FreeSpinButton")) co_return;
  const auto spinning = [] {
    // A wheel that is gone counts as not spinning, so waiting for the stop can't hang on it.
    const auto* wheel = Run::Current().Scenes().Find<PickerWheel>();
    return wheel && wheel->IsSpinning();
  };
  // The start has to be seen first, or the wait for the stop would end at once on a wheel that has
  // yet to move.
  co_await Until("the spin", spinning, 5);
  co_await Until(
      "the wheel to stop", [&spinning] { return !spinning(); }, 20);
  // The same name as in Start, so both flights add to one set of samples.
  _meter.Begin("a reward flight");
  co_await ClearPopUps();
  co_await RealSeconds(kFlightSeconds);
  _meter.End();
}

Task GameRoute::SitDown() {
  OrvekConstants::CoinsPerPoint() = 0;
  OrvekConstants::GemsPerGame() = 0;
  _meter.Begin("a scene loads");
  OrvekUtil::LoadGameScene(GameActionsEnum::game_start);
  // The frames in which the table's view is still being made behind the cover are the scene's load.
  const auto dealing = [] {
    return Phase() == GamePhase::dealing && !Run::Current().Scenes().ViewInTheMaking();
  };
  if (!co_await Until("the deal", dealing)) co_return;
  // The order matters: the peak so far is saved before the restart wipes it. If the menu reached
  // 400 MB and the table then 350, `peakMb` becomes 350 and `runPeakMb` stays 400.
  figures.runPeakMb = ProcessMemory::PeakMb();
  ProcessMemory::RestartPeak();
  _meter.Begin("the deal");
  co_await Until("the end of the deal", [] { return Phase() == GamePhase::redealChoice; });
  _meter.End();
  co_await RealSeconds(kSettleSeconds);
}

Task GameRoute::WaitForThePlayer() {
  if (!co_await TapWhenShown("ContinueButton")) co_return;
  co_await RealSeconds(kSettleSeconds);
  if (Phase() == GamePhase::passChoice) {
    // A reference to the engine's own hand; each slot is read just before its tap.
    const Cards& hand = Table()->engine.Seats.Human().CardList;
    for (std::size_t slot = 0; slot < kCardsInPass; ++slot) {
      Tap(hand[slot]->objectName());
      co_await RealSeconds(0.3);
    }
    if (!co_await TapWhenShown("passBtn")) co_return;
  }
  if (!co_await Until("the player's turn", [] { return Phase() == GamePhase::humanTurn; })) {
    co_return;
  }
  co_await RealSeconds(2);

  const int swaps = _meter.Swaps();
  const double cpu = ProcessCpuSeconds();
  // A plain pause and not Until, whose looks would add to the CPU time being measured. Half a
  // tenth of a second of CPU in these 10 s gives 0.5%.
  co_await RealSeconds(kWaitingSeconds);
  figures.waitSeconds = kWaitingSeconds;
  figures.waitCpuPercent = (ProcessCpuSeconds() - cpu) / kWaitingSeconds * 100;
  figures.waitFrames = _meter.Swaps() - swaps;
}

// Ends early, without a failure, if the round is over or no card may be played.
Task GameRoute::PlayTricks(int tricks) {
  Table()->touch.TouchToThrow = true;
  for (int trick = 0; trick < tricks; ++trick) {
    const auto myTurn = [] { return IsRoundOver() || Phase() == GamePhase::humanTurn; };
    if (!co_await Until("the player's turn", myTurn) || IsRoundOver()) co_return;
    // The phase just seen can only come from a table, so Table() isn't null here.
    HeartsEngine& engine = Table()->engine;
    const Cards& hand = engine.Seats.Human().CardList;
    const auto legal = std::ranges::find_if(
        hand, [&engine](const Card* card) { return engine.Deck.CanCardBeTouched(*card); });
    if (legal == hand.end()) co_return;
    _meter.Begin("a card is thrown");
    Tap((*legal)->objectName());
    // Gives the tap time to take effect. Otherwise it could still be the player's turn and the
    // loop below would end at once.
    co_await RealSeconds(0.2);
    for (double waited = 0; waited < 30 && !myTurn(); waited += 1.0 / 60) {
      // Named anew for each frame, so that the samples move to the gather and back as the phase
      // changes.
      _meter.Begin(Phase() == GamePhase::gathering ? "a trick's gather" : "a card is thrown");
      co_await NextFrame();
    }
    _meter.End();
  }
}

// Each trip that completes adds one memory reading, taken after the table has settled, so the
// first and last can be compared.
Task GameRoute::ChangeScenes(int times) {
  for (int trip = 0; trip < times; ++trip) {
    _meter.Begin("a scene loads");
    OrvekUtil::LoadMainScene(GameActionsEnum::none);
    co_await NextFrame();
    if (!co_await Until("the menu", [] { return SceneName() == SceneNames::MAIN_SCENE; })) {
      co_return;
    }
    co_await RealSeconds(kSettleSeconds);
    co_await ClearPopUps();
    _meter.Begin("a scene loads");
    OrvekUtil::LoadGameScene(GameActionsEnum::game_start);
    co_await NextFrame();
    const auto playing = [] {
      // The game resumes where it was saved, which may be any point that waits for the player.
      return Phase() == GamePhase::humanTurn || Phase() == GamePhase::redealChoice ||
             Phase() == GamePhase::passChoice;
    };
    if (!co_await Until("the saved game", playing)) co_return;
    _meter.End();
    co_await RealSeconds(kSettleSeconds);
    figures.residentMbAfterTrips.push_back(ProcessMemory::ResidentMb());
  }
}

Task GameRoute::Play() {
  co_await Start();
  if (figures.failure.isEmpty()) co_await ClearPopUps();
  if (figures.failure.isEmpty()) co_await ScrollTheTables();
  if (figures.failure.isEmpty()) co_await SpinTheWheel();
  if (figures.failure.isEmpty()) co_await SitDown();
  if (figures.failure.isEmpty()) co_await WaitForThePlayer();
  if (figures.failure.isEmpty()) co_await PlayTricks(6);
  // Read before the scene changes, so that their loads don't count towards the table's peak.
  figures.peakMb = ProcessMemory::PeakMb();
  figures.runPeakMb = std::max(figures.runPeakMb, figures.peakMb);
  if (figures.failure.isEmpty()) co_await ChangeScenes(6);
  // A step that returned early may have left its moment open.
  _meter.End();

  QHash<QString, Samples> moments = _meter.Moments();
  // The 100th percentile is the worst frame.
  for (auto [moment, samples] : moments.asKeyValueRange()) {
    figures.moments.push_back({moment, static_cast<int>(samples.Count()), samples.PercentileMs(99),
                               samples.PercentileMs(100)});
  }
}

}  // namespace hearts
