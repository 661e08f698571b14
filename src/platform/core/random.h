// Seedable randomness. Play and decoration draw from separate streams, so that a change to an
// effect never changes a deal.
#pragma once

#include <cstdint>
#include <random>

namespace hearts {

class Random {
 public:
  explicit Random(std::uint64_t seed) : _engine(seed) {}

  static Random& Play();
  static Random& Decoration();

  // From `min` up to but excluding `max`; `min` when the range is empty.
  int Range(int min, int max);
  double Real(double min, double max);

 private:
  // The standard fixes this engine's output but not its distributions, hence our own two.
  std::mt19937_64 _engine;
};

}  // namespace hearts
