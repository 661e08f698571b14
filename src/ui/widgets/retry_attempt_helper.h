// Dims something that is being tried again, and covers it with an overlay meanwhile.
#pragma once

#include "platform/scene/elements.h"

namespace hearts {

class RetryAttemptHelper : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(Element, RetryObjectCanvasGroup)
  HEARTS_HIDDEN_PART(Element, RetryInProgressPanel)

  void StartLoadingPanelForRetry() {
    // A second start during a retry changes nothing.
    if (!_isInProgress) SetInProgress(true);
  }
  // Runs even when no retry is in progress, so it also undoes a dimming or an overlay that was set
  // directly.
  void StopRetryAttempts() { SetInProgress(false); }
  bool IsInProcess() const { return _isInProgress; }

  // This and `EnableTheItem` change only what is seen; `IsInProcess` keeps its answer.
  void ShowRetryLoadingPanel(bool show) { RetryInProgressPanel.SetActive(show); }
  void EnableTheItem(bool enable) { RetryObjectCanvasGroup.SetOpacity(enable ? 1 : kDimmed); }

 private:
  static constexpr double kDimmed = 0.6;

  void SetInProgress(bool inProgress) {
    _isInProgress = inProgress;
    EnableTheItem(!inProgress);
    ShowRetryLoadingPanel(inProgress);
  }

  bool _isInProgress = false;
};

}  // namespace hearts
