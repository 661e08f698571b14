// A fuzz target feeds one input to one of the game's readers, the way the game meets it: a stored
// record is written where its module reads it and the run is started afresh; a remote value is
// handed to the code that receives it. Under the fuzz preset each target is a libFuzzer program of
// its own; in every build the replay test feeds it the cases kept under cases/<target>/.
//
//   HEARTS_FUZZ_TARGET(profile) { ... TextOf(input) ... }
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <span>
#include <string>

namespace hearts::fuzz {

using Input = std::span<const std::uint8_t>;
using Target = void (*)(Input);

// Every target in this program, by name.
std::map<std::string, Target>& Targets();
bool Register(const char* name, Target target);

QByteArray BytesOf(Input input);
QString TextOf(Input input);

// Stops the fuzzer with a report, for a fault that is not a crash: a stall, a lost record.
[[noreturn]] void Fail(const char* what);

}  // namespace hearts::fuzz

#define HEARTS_FUZZ_TARGET(name)                          \
  static void name##Target(::hearts::fuzz::Input input);  \
  [[maybe_unused]] static const bool kRegistered_##name = \
      ::hearts::fuzz::Register(#name, name##Target);      \
  static void name##Target([[maybe_unused]] ::hearts::fuzz::Input input)
