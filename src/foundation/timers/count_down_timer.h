// A count-down in whole seconds of real time whose end is stored, so that it survives a restart.
// It wakes only when the value that it shows changes.
#pragma once

#include <QDateTime>
#include <cstdint>

#include "platform/scene/component.h"

namespace hearts {

class CountDownTimer : public Component {
  Q_OBJECT

 public:
  explicit CountDownTimer(QString identifier = {}, std::int64_t timeLength = 0)
      : Identifier(std::move(identifier)), _timeLength(timeLength) {}

  void SetID(const QString& id, bool pauseTimerOnDisable);
  void SetTimeLength(std::int64_t seconds) { _timeLength = seconds; }
  std::int64_t TimeLength() const { return _timeLength; }
  // The preference key of the end time.
  QString GetId() const { return "Key_timer_" + Identifier; }

  // `DateAndTimeHelper::MinValue()` when none is stored.
  QDateTime GetEndTimer() const;
  void SaveEndTimer(const QDateTime& endDateTime) const;
  // Whether a stored count has at least one whole second left.
  bool CanContinueFromSavedTimer();

  // Resumes the stored count, or starts a full one.
  void StartTimer(bool continueTimer);
  // -1 keeps the current length.
  void ResetAndRestartTimer(std::int64_t timer = -1);
  // Forgets the end time; a running count goes on.
  void ResetTimer();
  void CancelCountDown();
  // Until the count is started again, from the stored end time.
  void PauseCountDown() { _count.StopAll(); }

  std::int64_t GetRemainingTime() const { return _remainingTime; }
  bool IsTimerUp();
  void SetIsTimerUp(bool isUp);
  bool Cancel() const { return _cancelled; }
  void SetCancel(bool cancelled);

  QString Identifier;
  bool ResumeOnEnabled = false;

  Event<std::int64_t> OnTimerValueUpdated;
  Event<> OnTimerIsUp;
  Event<> OnReset;
  Event<> OnCancelled;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  virtual void CleanUp() {}

 private:
  std::int64_t StoredSecondsLeft() const;
  void RunCount(std::int64_t seconds);
  void Report(std::int64_t seconds);

  std::int64_t _timeLength;
  std::int64_t _remainingTime = 0;
  double _endsAtRealSeconds = 0;
  bool _pauseTimerOnDisable = false;
  bool _isTimerUp = true;
  bool _endTimerChecked = false;
  bool _cancelled = true;
  Owner _count;
};

}  // namespace hearts
