// A language table, and the labels that read it.
#include "foundation/reports/print_log.h"
#include "fuzz/fuzz_harness.h"
#include "support/test_run.h"
#include "ui/localization/language_script.h"

HEARTS_FUZZ_TARGET(language) {
  using namespace hearts;
  const TestRun run;
  PrintLog::StopLog();
  const QString table = fuzz::TextOf(input);
  const LanguageScript script({"fuzz", "Fuzz", "Fuzz"}, table);
  // The keys that the table itself names, as far as it can be cut into them.
  for (const QString& line : table.split('\n')) {
    const QString key = line.section(',', 0, 0);
    script.Find(key);
    script.text(key, "12");
    script.sizeOf(key, 40);
  }
}
