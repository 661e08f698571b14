/*
 * Plays a window on virtual time and finds its items by walking the item tree. `Matching` turns a
 * target into items, `PointOn` picks a pixel where a press would reach one of them, and
 * `SendPointer` delivers the event and then plays a frame. Each look walks the tree afresh, since
 * a frame may delete or move items. A window has to be given to `SetWindow` before events are
 * sent.
 */
#include "support/screen.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <utility>

namespace hearts {
namespace {

constexpr int kDragFrames = 12;
constexpr double kLookEverySeconds = 0.1;
// An odd number puts one probe exactly in the middle: (6 + 0.5) / 13 is one half.
constexpr int kProbesPerSide = 13;

// These classes are private to Qt Quick, so they are recognised by name and read through their
// properties.
QString OwnText(const QQuickItem& item) {
  const bool showsText = item.inherits("QQuickText") || item.inherits("QQuickTextInput");
  return showsText ? item.property("text").toString() : QString();
}

// For a rotated item this is the upright box around it, which is larger than the item itself.
QRectF WindowRect(const QQuickItem& item) { return item.mapRectToScene({QPointF(), item.size()}); }

// The part of the window in which the item is not clipped away.
QRectF ClipRect(const QQuickItem& item) {
  // Starts with the whole window, which each clipping ancestor can only narrow. The item's own
  // `clip` is left out, as it cuts only its children.
  QRectF rect(QPointF(), item.window()->size());
  for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
    if (above->clip()) rect &= WindowRect(*above);
  }
  return rect;
}

// Asks the item in its own coordinates, so the empty corners in the box around a rotated item do
// not count.
bool Covers(const QQuickItem& item, QPointF point) {
  return item.contains(item.mapFromScene(point)) && ClipRect(item).contains(point);
}

bool TakesPointer(const QQuickItem& item) {
  // A text accepts presses only to look for links.
  return item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton) &&
         !item.inherits("QQuickText");
}

// Layouts and positioners do their work just before painting, which is left out here.
void LayOut(QQuickItem& item) {
  if (!item.isVisible()) return;
  // Children go first, so that a parent arranges them by their settled sizes.
  for (QQuickItem* child : item.childItems()) LayOut(*child);
  item.ensurePolished();
}

// Appends the item and its descendants in the order in which they are painted.
void CollectShown(QQuickItem& item, bool transparentToo, std::vector<QQuickItem*>& items) {
  // Returning here leaves out the descendants too, as they are hidden along with their parent.
  if (!item.isVisible() || (item.opacity() == 0 && !transparentToo)) return;
  items.push_back(&item);
  QList<QQuickItem*> children = item.childItems();
  // Siblings with the same `z` must keep their order, in which the later one is painted on top.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  for (QQuickItem* child : children) CollectShown(*child, transparentToo, items);
}

}  // namespace

// Puts QML's own animations on the virtual clock.
class Screen::Animations : public QAnimationDriver {
 public:
  Animations() { install(); }

  void Step() {
    if (!isRunning()) return;
    // Kept as a fraction so that rounding does not add up: three frames of 1/60 second make 50 ms,
    // where steps rounded to 17 would make 51.
    _elapsedMs += kFrameSeconds * 1000;
    advance();
  }

  qint64 elapsed() const override { return std::llround(_elapsedMs); }

 protected:
  void start() override {
    _elapsedMs = 0;
    QAnimationDriver::start();
  }

 private:
  double _elapsedMs = 0;
};

Screen::Screen(const QDateTime& now)
    : VirtualTime(now), _animations(std::make_unique<Animations>()) {}

// Defined here because `unique_ptr` needs the complete `Animations` to destroy it.
Screen::~Screen() = default;

void Screen::SetWindow(std::unique_ptr<QQuickWindow> window) {
  // Painting every virtual frame would cost far more than playing it.
  struct NoPainting : QObject {
    using QObject::QObject;
    // Swallowing the request stops the window from rendering by itself. `SaveShot` still gets a
    // picture, as `grabWindow` renders on its own.
    bool eventFilter(QObject*, QEvent* event) override {
      return event->type() == QEvent::UpdateRequest;
    }
  };
  _window = std::move(window);
  if (!_window) return;
  _window->installEventFilter(new NoPainting(_window.get()));
  _window->requestActivate();
}

void Screen::Frame() {
  VirtualTime::Frame();
  QCoreApplication::processEvents();
  // `processEvents` does not carry out `deleteLater` when called outside an event loop, so
  // discarded items would otherwise stay in the tree.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  _animations->Step();
  // Comes last, so that whoever looks after the frame finds the positions that its events and
  // animations led to.
  if (_window) LayOut(*_window->contentItem());
}

std::vector<QQuickItem*> Screen::VisibleItems() const {
  std::vector<QQuickItem*> items;
  if (!WindowIsOpen()) return items;
  CollectShown(*_window->contentItem(), /*transparentToo=*/false, items);
  std::erase_if(items, [](const QQuickItem* item) {
    const bool known = !item->objectName().isEmpty() || !OwnText(*item).isEmpty();
    // An item without width or height intersects nothing, so it is dropped as well.
    return !known || !WindowRect(*item).intersects(ClipRect(*item));
  });
  return items;
}

std::vector<SeenItem> Screen::See() const {
  std::vector<SeenItem> seen;
  for (const QQuickItem* item : VisibleItems()) {
    seen.push_back({item->objectName(), OwnText(*item), WindowRect(*item), item->isEnabled()});
  }
  return seen;
}

// The frontmost comes first.
std::vector<QQuickItem*> Screen::Matching(const QString& target) const {
  std::vector<QQuickItem*> named;
  std::vector<QQuickItem*> showing;
  for (QQuickItem* item : VisibleItems()) {
    // The items come from back to front, so inserting each at the start turns the order round.
    if (item->objectName() == target) named.insert(named.begin(), item);
    if (OwnText(*item) == target) showing.insert(showing.begin(), item);
  }
  return named.empty() ? showing : named;
}

QQuickItem& Screen::Require(const QString& target) const {
  const auto items = Matching(target);
  if (items.empty()) throw ScreenError(target + " is not on screen");
  return *items.front();
}

bool Screen::Sees(const QString& target) const { return !Matching(target).empty(); }

QString Screen::TextOf(const QString& target) const {
  std::vector<QQuickItem*> items;
  CollectShown(Require(target), /*transparentToo=*/false, items);
  for (const QQuickItem* item : items) {
    if (QString text = OwnText(*item); !text.isEmpty()) return text;
  }
  return {};
}

QRectF Screen::RectOf(const QString& target) const { return WindowRect(Require(target)); }

std::optional<QPoint> Screen::PointOn(const QString& target, bool enabledOnly) const {
  const auto matching = Matching(target);
  if (matching.empty()) return std::nullopt;
  std::vector<QQuickItem*> painted;
  // Transparent items are included because they still take presses and can cover the target.
  CollectShown(*_window->contentItem(), /*transparentToo=*/true, painted);

  for (QQuickItem* item : matching) {
    if (enabledOnly && !item->isEnabled()) continue;
    std::vector<QQuickItem*> inFront(std::ranges::find(painted, item) + 1, painted.end());
    std::erase_if(inFront, [item](const QQuickItem* other) {
      // What lies inside the target does not cover it: a press on a button's inner area is a press
      // on the button.
      return !TakesPointer(*other) || item->isAncestorOf(other);
    });
    const auto isFree = [&](QPoint point) {
      return Covers(*item, point) && std::ranges::none_of(inFront, [point](const auto* other) {
               return Covers(*other, point);
             });
    };

    // The free point nearest to the middle of all free points.
    const QRectF area = WindowRect(*item) & ClipRect(*item);
    std::vector<QPoint> free;
    QPointF sum;
    for (int i = 0; i < kProbesPerSide * kProbesPerSide; ++i) {
      const int row = i / kProbesPerSide;
      // Probes sit in the middle of equal cells: across 130 pixels from 0 they are at 5, 15 and so
      // on up to 125.
      const QPointF probe(area.left() + area.width() * (i % kProbesPerSide + 0.5) / kProbesPerSide,
                          area.top() + area.height() * (row + 0.5) / kProbesPerSide);
      if (isFree(probe.toPoint())) sum += free.emplace_back(probe.toPoint());
    }
    if (free.empty()) continue;
    const QPointF middle = sum / static_cast<double>(free.size());
    // The middle itself may be covered, as when something lies over the centre and leaves a ring
    // free, so the nearest free point is taken.
    return std::ranges::min(free, {}, [middle](QPoint at) { return QLineF(at, middle).length(); });
  }
  return std::nullopt;
}

QPoint Screen::RequirePointOn(const QString& target) const {
  // Called for its exception, which tells a missing target from a covered one.
  Require(target);
  const auto point = PointOn(target);
  if (!point) throw ScreenError(target + " is covered");
  return *point;
}

void Screen::Tap(const QString& target) { TapAt(RequirePointOn(target)); }

void Screen::Drag(const QString& target, QPoint distance) {
  DragFrom(RequirePointOn(target), distance);
}

// The limit is in virtual seconds. The wait is cut into slices of 0.1 seconds, and `WhileWaiting`
// runs after each slice in which `done` did not come true.
void Screen::Await(const QString& what, const std::function<bool()>& done, double realSeconds) {
  const double deadline = clock.RealSeconds() + realSeconds;
  while (clock.RealSeconds() < deadline) {
    if (WaitUntil(done, kLookEverySeconds)) return;
    WhileWaiting();
  }
  const QString covering = Covering();
  throw ScreenError("Waited in vain for " + what +
                    (covering.isEmpty() ? "" : ", behind " + covering));
}

void Screen::TapWhenReady(const QString& target, double realSeconds) {
  // A pulsing button never stands quite still.
  constexpr int kAtRestPixels = 4;
  std::optional<QPoint> before;
  std::optional<QPoint> point;
  double nextLook = clock.RealSeconds();
  // Where it is, compared with where it was a look before.
  const auto atRest = [&] {
    // Looks are 0.1 seconds apart, because between two neighbouring frames even a moving item may
    // shift by only a pixel or two.
    if (clock.RealSeconds() < nextLook) return false;
    nextLook += kLookEverySeconds;
    before = std::exchange(point, PointOn(target, /*enabledOnly=*/true));
    // Two looks in a row must find a point, so the first never suffices and a target that vanishes
    // starts over. A shift of 3 across and 1 down counts as rest, 3 and 2 does not.
    return point && before && (*point - *before).manhattanLength() <= kAtRestPixels;
  };
  Await(target + " to be ready to tap", atRest, realSeconds);
  TapAt(*point);
}

void Screen::SendPointer(QEvent::Type type, QPoint point) {
  // Stamped with virtual time, so that speeds and double taps do not depend on the machine.
  const auto stampMs = static_cast<int>(std::llround(clock.RealSeconds() * 1000) % INT_MAX);
  // Qt wants the buttons held after the event, so a release reports none; a move reports the left
  // button as held but none as changed.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  qt_handleMouseEvent(_window.get(), point, _window->mapToGlobal(point), held,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type, {}, stampMs);
  Frame();
}

void Screen::TapAt(QPoint point) {
  SendPointer(QEvent::MouseButtonPress, point);
  SendPointer(QEvent::MouseButtonRelease, point);
}

void Screen::DragFrom(QPoint point, QPoint distance) {
  SendPointer(QEvent::MouseButtonPress, point);
  for (int step = 1; step <= kDragFrames; ++step) {
    // Multiplying before dividing makes the last step land exactly on the full distance, where the
    // release follows. A drag of 120 pixels moves 10 a frame.
    SendPointer(QEvent::MouseMove, point + distance * step / kDragFrames);
  }
  SendPointer(QEvent::MouseButtonRelease, point + distance);
}

void Screen::Type(const QString& text) {
  // Whole code points are taken, so a character outside the basic plane is one key press and not
  // two halves.
  for (const char32_t character : text.toUcs4()) {
    const Qt::Key key = character == '\n'   ? Qt::Key_Return
                        : character == '\b' ? Qt::Key_Backspace
                                            : static_cast<Qt::Key>(QChar::toUpper(character));
    QTest::sendKeyEvent(QTest::Click, _window.get(), key, QString::fromUcs4(&character, 1), {});
  }
  Frame();
}

void Screen::Back() {
  QTest::keyClick(_window.get(), Qt::Key_Escape);
  Frame();
}

void Screen::Resize(QSize size) {
  _window->resize(size);
  Frame();
}

void Screen::SaveShot(const QString& file) {
  if (!_window->grabWindow().save(file, "PNG")) throw ScreenError("cannot write " + file);
}

void Screen::Picture(const QString& name) {
  const QString folder = qEnvironmentVariable("HEARTS_SHOTS");
  if (!folder.isEmpty()) SaveShot(folder + '/' + name + ".png");
}

QSize Screen::DefaultSize() { return ParseSize(qEnvironmentVariable("HEARTS_SIZE", "1280x720")); }

QSize Screen::ParseSize(const QString& text) {
  // The second part is all that follows the first "x", so "800x360x2" fails to parse, gives height
  // 0 and ends up invalid, as "800" does.
  const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
  return size.isEmpty() ? QSize() : size;
}

}  // namespace hearts
