/*
 * Reads statistics of a `Career` by their enumerator. The level is worked out from `xp`, and the
 * others are found by comparing `NameOf` with the field names that `VisitFields` reports.
 */
#include "economy/profile/profile_data.h"

#include "economy/levels/level_stats.h"

namespace hearts {
namespace {

// Counters stand in another order than the statistics, so they are matched by name.
template <class Record>
auto* CounterOf(Record& career, EPlayerStats stat) {
  const QString name = NameOf(stat);
  // Takes its constness from `Record`, so one template serves both `Value` and `Counter`.
  decltype(&career.xp) counter = nullptr;
  Career::VisitFields(career, [&](const char* key, auto& field) {
    // Leaves out `mode`, whose address is of another type and could not be assigned to `counter`.
    if constexpr (std::is_same_v<decltype(&field), decltype(counter)>) {
      if (name == QLatin1String(key)) counter = &field;
    }
  });
  return counter;
}

}  // namespace

std::int64_t Career::Level() const { return LevelStats::GetLevelStats(xp).currentLevel; }

std::int64_t Career::Value(EPlayerStats stat) const {
  if (stat == EPlayerStats::level) return Level();
  const std::int64_t* counter = CounterOf(*this, stat);
  return counter ? *counter : 0;
}

std::int64_t* Career::Counter(EPlayerStats stat) { return CounterOf(*this, stat); }

}  // namespace hearts
