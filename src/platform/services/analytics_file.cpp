/*
 * Appends each analytics report as one line of JSON and cuts the file back once it passes its
 * limit. Reports are dropped while collection is off or the data folder is not writing.
 */
#include "platform/services/analytics_file.h"

#include <QFile>

#include "platform/core/run.h"
#include "platform/storage/data_folder.h"

namespace hearts {

void AnalyticsFile::CheckDependencies(Owner& owner, DependencyAnswer answer) {
  owner.CallNextFrame([answer] { answer(Run::Current().Folder().Failure()); });
}

void AnalyticsFile::LogEvent(const QString& name,
                             const std::vector<AnalyticsParameter>& parameters) {
  JsonValue report;
  report["event"] = Json::Write(name);
  if (parameters.empty()) Append(report);
  for (const AnalyticsParameter& parameter : parameters) {
    // The same object is reused, so each line repeats the event's name with its own parameter.
    report["parameter"] = Json::Write(parameter.name);
    report["value"] =
        std::visit([](const auto& value) { return Json::Write(value); }, parameter.value);
    Append(report);
  }
}

// A report that cannot be written is lost, which is no reason to trouble the player.
void AnalyticsFile::Append(const JsonValue& report) const {
  DataFolder& folder = Run::Current().Folder();
  if (!_enabled || !folder.IsWriting()) return;

  QFile file(folder.PathOf(kFileName));
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return;
  file.write(Json::Dump(report).toUtf8() + '\n');
  if (file.size() <= kMaxBytes) return;

  // Keeps about the last 256 KiB. At 524,300 bytes, reading starts at 262,156, and `readLine`
  // skips the rest of the line cut there.
  file.seek(file.size() - kMaxBytes / 2);
  file.readLine();
  folder.Write(kFileName, file.readAll());
}

}  // namespace hearts
