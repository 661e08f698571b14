/*
 * Turns a pass direction into a caption and an arrow that is rotated and nudged the same way, or
 * hides the sign when nothing is passed.
 */
#include "table/screen/pass_animation_handler.h"

#include "foundation/reports/print_log.h"

namespace hearts {
namespace {

constexpr double kNudgeUnits = 12;
constexpr double kNudgeSeconds = 0.3;
constexpr int kNudges = 3;

}  // namespace

void PassAnimationHandler::Show(PassDirection direction) {
  switch (direction) {
    case PassDirection::LEFT:
      return Point({-1, 0}, TextKey("Pass left"));
    case PassDirection::RIGHT:
      return Point({1, 0}, TextKey("Pass right"));
    case PassDirection::CROSS:
      return Point({0, -1}, TextKey("Pass across"));
    case PassDirection::NONE:
      return SetActive(false);
  }
}

void PassAnimationHandler::Point(QPointF way, const QString& caption) {
  PrintLog::Log("animation started");
  SetActive(true);
  PassDirectionText.SetLocalizedText(caption);
  // Left gives -90 degrees and right 90, while across gives 0 and keeps the arrow pointing up.
  PassArrow.SetRotation(90 * way.x());
  PassArrow.SetOffset({});
  // Six moves of 0.3 seconds make three trips out and back; the even number brings the arrow home.
  PassArrow.MoveTo(kNudgeUnits * way, kNudgeSeconds)
      .Eased(Ease::InOutSine)
      .Looped(2 * kNudges, Tween::Repeat::yoyo)
      .Start(WhileEnabled());
}

}  // namespace hearts
