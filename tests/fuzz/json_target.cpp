// The generic reader under every record: what it accepts, it writes back as it read it.
#include "fuzz/fuzz_harness.h"
#include "platform/storage/json.h"

HEARTS_FUZZ_TARGET(json) {
  using hearts::Json;
  const auto value = Json::ParseValue(hearts::fuzz::TextOf(input));
  if (!value) return;
  const auto again = Json::ParseValue(Json::Dump(*value));
  if (!again || *again != *value) hearts::fuzz::Fail("a parsed value does not survive a write");
}
