/*
 * Holds the table of targets that static initialisers fill before main, turns raw input into Qt
 * types, and ends the process on a reported fault.
 */
#include "fuzz/fuzz_harness.h"

#include <cstdio>
#include <cstdlib>

namespace hearts::fuzz {

std::map<std::string, Target>& Targets() {
  // A local static is built on first use, so a target in another source file can register whatever
  // the order of static initialisation. A name given twice keeps its first target, and Register
  // returns false.
  static std::map<std::string, Target> targets;
  return targets;
}

bool Register(const char* name, Target target) { return Targets().emplace(name, target).second; }

QByteArray BytesOf(Input input) {
  return {reinterpret_cast<const char*>(input.data()), static_cast<qsizetype>(input.size())};
}

QString TextOf(Input input) { return QString::fromUtf8(BytesOf(input)); }

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz target failed: %s\n", what);
  std::abort();
}

}  // namespace hearts::fuzz
