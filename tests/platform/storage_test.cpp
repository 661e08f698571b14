/*
 * Checks what preferences and files look like to the next run: after a plain restart, with a
 * damaged store, on a full disk and after a kill. Storage tests call Restart so that values come
 * from the disk and not from memory. The last test forks a writer, kills it at varying moments and
 * opens the same folder itself.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QThread>
#include <csignal>

#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "support/full_disk.h"
#include "support/test_run.h"

namespace hearts {
namespace {

using Storage = RunTest;

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("float", 2);
  Preferences::SetString("text", "12");
  Preferences::SetString("empty", {});
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  Restart();

  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("float"), 2);
  EXPECT_EQ(Preferences::GetString("text"), "12");
  // A stored empty string counts as a value, so the default is not used.
  EXPECT_EQ(Preferences::GetString("empty", "default"), "");
  EXPECT_FALSE(Preferences::HasKey("gone"));
  // A value is read only as the type it was stored with: even the text "12" gives the default as
  // an int.
  EXPECT_EQ(Preferences::GetInt("float", 5), 5);
  EXPECT_EQ(Preferences::GetInt("text", 5), 5);
  EXPECT_EQ(Preferences::GetFloat("int", 5), 5);
}

TEST_F(Storage, ADamagedStoreIsMovedAsideAndANewOneWorks) {
  const QByteArray rubbish(5000, 'x');
  Run::Current().Folder().Write("preferences.sqlite", rubbish);
  Preferences::SetInt("key", 1);
  Restart();
  EXPECT_EQ(Preferences::GetInt("key"), 1);
  EXPECT_EQ(Run::Current().Folder().Read("preferences.sqlite.damaged"), rubbish);
}

TEST_F(Storage, OnAFullDiskTheGameRunsFromMemoryAndWhatWasStoredStays) {
  Preferences::SetInt("key", 1);
  Run::Current().Folder().Write("file.txt", "old");
  Restart();
  {
    // The disk is full only while this object lives, so the restart after the block finds room
    // again.
    const FullDisk full;
    EXPECT_EQ(Preferences::GetInt("key"), 1);
    Preferences::SetInt("key", 2);
    EXPECT_EQ(Preferences::GetInt("key"), 2);
    EXPECT_TRUE(Run::Current().Folder().Write("file.txt", "new").has_value());
    EXPECT_TRUE(Run::Current().Folder().Failure().has_value());
  }
  Restart();
  // The 2 lived in memory only. A store that could not be written is not taken for a damaged one
  // either.
  EXPECT_EQ(Preferences::GetInt("key"), 1);
  EXPECT_EQ(Run::Current().Folder().Read("file.txt"), "old");
  EXPECT_FALSE(Run::Current().Folder().Exists("preferences.sqlite.damaged"));
}

TEST_F(Storage, TheFolderIsPrivateAndServesOneCopyOfTheGame) {
  const QString path = options.dataDir + "/new";
  const DataFolder first(path);
  EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther));
  // The first folder is still alive here and holds the path, even against its own process.
  EXPECT_THROW(DataFolder{path}, DataFolderInUse);
}

[[noreturn]] void WriteUntilKilled(const RunOptions& options, int readyPipe) {
  const SystemClock clock;
  Run run(options, clock);
  for (int pass = 0;; ++pass) {
    // One letter fills the whole content, and the next pass takes the next letter, so a mixture of
    // two passes can be recognised.
    const QByteArray content(20'000, static_cast<char>('a' + pass % 26));
    {
      const Preferences::Transaction together;
      Preferences::SetString("left", content);
      Preferences::SetString("right", content);
    }
    run.Folder().Write("file.txt", content);
    // Signals only after a full pass, so the parent finds content however early it kills.
    if (pass == 0 && write(readyPipe, "!", 1) != 1) _exit(1);
  }
}

TEST(KilledProcess, LeavesTheOldContentOrTheNewAndNoLock) {
  const QTemporaryDir folder;
  const RunOptions options{.dataDir = folder.path()};
  for (int attempt = 0; attempt < 25; ++attempt) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t writer = fork();
    if (writer == 0) WriteUntilKilled(options, ready[1]);
    // With its own writing end closed, the parent reads an end of file instead of waiting forever
    // if the writer dies early.
    close(ready[1]);
    char signal = 0;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    close(ready[0]);
    // The delay grows from 0 to 3,288 microseconds, so the kills fall at different points of a
    // pass.
    QThread::usleep(attempt * 137);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const SystemClock clock;
    hearts::Run run(options, clock);
    const QByteArray file = run.Folder().Read("file.txt").value_or("?");
    // A file that cannot be read becomes "?", which counts 1 and fails here.
    EXPECT_EQ(file.count(file.front()), 20'000);
    EXPECT_EQ(Preferences::GetString("left").size(), 20'000);
    EXPECT_TRUE(Preferences::GetString("left") == Preferences::GetString("right"));
  }
}

}  // namespace
}  // namespace hearts
