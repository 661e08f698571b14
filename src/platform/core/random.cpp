/*
 * Draws numbers from two streams that live as long as the run and follow from its seed.
 */
#include "platform/core/random.h"

#include "platform/core/run.h"

namespace hearts {
namespace {

struct Streams {
  Random play{Run::Current().Seed()};
  // The complement differs from every seed.
  Random decoration{~Run::Current().Seed()};
};

}  // namespace

Random& Random::Play() { return PerRun<Streams>().play; }

Random& Random::Decoration() { return PerRun<Streams>().decoration; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can exceed an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(_engine() % span));
}

double Random::Real(double min, double max) {
  // The top 53 bits give a fraction from 0 up to but excluding 1.
  const double unit = static_cast<double>(_engine() >> 11) * 0x1p-53;
  return min + (max - min) * unit;
}

}  // namespace hearts
