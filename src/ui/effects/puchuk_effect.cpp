/*
 * Brings items into view by a scaled pop or a short slide. A sequence walks its target's children,
 * finds or makes an effect on each and restarts it with a longer wait than the one before. Restart
 * hides the item at once, then a task waits and plays the entrance; hiding the item ends that
 * task.
 */
#include "ui/effects/puchuk_effect.h"

#include <algorithm>

namespace hearts {
namespace {

constexpr QSizeF kOutOfSight{0, 0};
constexpr QPointF kSlideStart{75, 0};
constexpr double kSlideSeconds = 0.25;

// AttachTo makes the item the new effect's parent, so the next call finds the same one and it dies
// with the item.
PuchukEffect& PopOf(QQuickItem& item) {
  auto* pop = item.findChild<PuchukEffect*>(QString(), Qt::FindDirectChildrenOnly);
  if (!pop) {
    pop = new PuchukEffect;
    pop->AttachTo(item);
  }
  return *pop;
}

}  // namespace

void PopValues::SetValues(double startScale, double finalScale, const QList<double>& scaleList,
                          const QList<double>& timerList) {
  _startScale = startScale;
  _finalScale = finalScale;
  _scaleList = scaleList;
  _timerList = timerList;
}

void PuchukEffect::Restart(double hiddenSeconds) {
  if (!IsRunning()) return;
  WhileEnabled().StopAll();
  SetScale(kOutOfSight);
  WhileEnabled().StartTask(SlideInsteadOfPuchcuk() ? Slide(hiddenSeconds) : Pop(hiddenSeconds));
}

Task PuchukEffect::Pop(double hiddenSeconds) {
  if (hiddenSeconds > 0) co_await RealSeconds(hiddenSeconds);
  // Set before ScaleThrough, which records its start when called. The item also shows at this
  // scale during Delay.
  SetScale(kFullSize * StartScale());
  std::vector<ScaleStage> stages;
  // The shorter list decides: three scales with two times give two stages.
  for (qsizetype i = 0; i < std::min(ScaleList().size(), TimerList().size()); ++i) {
    stages.push_back({kFullSize * ScaleList()[i], TimerList()[i]});
  }
  co_await ScaleThrough(stages).Delayed(Delay());
  SetScale(kFullSize * FinalScale());
}

Task PuchukEffect::Slide(double hiddenSeconds) {
  if (hiddenSeconds > 0) co_await RealSeconds(hiddenSeconds);
  if (Delay() > 0) co_await Seconds(Delay());
  SetScale(kFullSize);
  // A negative delay means no slide: the item just appears in place once its hidden time is over.
  if (Delay() < 0) co_return;
  SetOffset(kSlideStart);
  co_await MoveTo(QPointF(), kSlideSeconds).Unscaled();
}

void PuchukEffectSequence::OnEnabled() {
  // A `Repeater` may not have made its items yet; it has before anything is drawn.
  QMetaObject::invokeMethod(this, &PuchukEffectSequence::PopChildren, Qt::QueuedConnection);
}

void PuchukEffectSequence::PopChildren() {
  // The call was queued, so the item may have been hidden in the meantime.
  if (!IsRunning()) return;
  double hiddenSeconds = Delay();
  for (QQuickItem* item : Target().childItems()) {
    if (!item->isVisible() || item->size().isEmpty()) continue;
    PuchukEffect& pop = PopOf(*item);
    if (TickThisToUseBelowValues()) {
      pop.SetValues(StartScale(), FinalScale(), ScaleList(), TimerList());
    }
    // Added before use, and only for items that take part, so skipped ones leave no gap. With a
    // delay of 0.2 and an interval of 0.1, the first waits 0.3 seconds and the second 0.4.
    hiddenSeconds += Interval();
    pop.Restart(hiddenSeconds);
  }
}

}  // namespace hearts
