/*
 * Swaps the run while the test object and its options live on. Listeners stop first and the old
 * run ends before its folder is replaced.
 */
#include "support/test_run.h"

#include "platform/storage/data_folder.h"

namespace hearts {

void TestRun::Restart() {
  owner.StopAll();
  _run.reset();
  options.dataDir = _folder->path();
  clock = ManualClock(clock.LocalNow());
  _run.emplace(options, clock);
}

void TestRun::Reinstall() {
  owner.StopAll();
  _run.reset();
  _folder.emplace();
  Restart();
}

void TestRun::KillAfterWrites(int count) {
  DataFolder& folder = _run->Folder();
  // With 0 writing stops at once, and the countdown below starts under zero.
  if (count == 0) folder.StopWriting();
  folder.OnStored.Listen(owner, [&folder, count]() mutable {
    if (--count == 0) folder.StopWriting();
  });
}

bool TestRun::Killed() const { return !Run::Current().Folder().IsWriting(); }

}  // namespace hearts
