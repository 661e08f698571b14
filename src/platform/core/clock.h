// The source of real time and of the local calendar: the device's, or one that moves only by hand.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <cmath>

namespace hearts {

class Clock {
 public:
  virtual ~Clock() = default;

  // Never goes back, and goes on while the app is in the background.
  virtual double RealSeconds() const = 0;
  virtual QDateTime LocalNow() const = 0;
};

class SystemClock final : public Clock {
 public:
  SystemClock() { _sinceStart.start(); }

  double RealSeconds() const override {
    return static_cast<double>(_sinceStart.nsecsElapsed()) / 1e9;
  }
  QDateTime LocalNow() const override { return QDateTime::currentDateTime(); }

 private:
  QElapsedTimer _sinceStart;
};

class ManualClock final : public Clock {
 public:
  explicit ManualClock(const QDateTime& now) { SetLocalNow(now); }

  double RealSeconds() const override { return _seconds; }
  QDateTime LocalNow() const override {
    return QDateTime::fromMSecsSinceEpoch(_epochOffsetMs + ElapsedMs());
  }

  void Advance(double seconds) { _seconds += seconds; }
  // Sets the calendar as a player would; real time is not affected.
  void SetLocalNow(const QDateTime& now) { _epochOffsetMs = now.toMSecsSinceEpoch() - ElapsedMs(); }

 private:
  qint64 ElapsedMs() const { return std::llround(_seconds * 1000); }

  double _seconds = 0;
  qint64 _epochOffsetMs = 0;
};

}  // namespace hearts
