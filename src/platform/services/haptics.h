// The vibration motor. On a device without one nothing is connected, and requests are dropped.
#pragma once

namespace hearts {

enum class HapticPreset {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

class Haptics {
 public:
  virtual ~Haptics() = default;

  // While it is switched off, nothing vibrates, whoever asks.
  virtual void SetEnabled(bool enabled) = 0;
  virtual void Play(HapticPreset preset) = 0;
  // Amplitude and frequency run from 0 to 1.
  virtual void PlayConstant(double amplitude, double frequency, double seconds) = 0;
};

}  // namespace hearts
