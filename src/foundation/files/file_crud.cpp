/*
 * Reads, writes and deletes whole text files through the run's data folder. Each file name passes
 * through `OnDisk` on its way there, so callers leave out the extension. Errors that the folder
 * returns are logged or reported.
 */
#include "foundation/files/file_crud.h"

#include <QStringDecoder>

#include "foundation/reports/print_log.h"
#include "foundation/reports/reports_log.h"
#include "platform/core/run.h"
#include "platform/storage/data_folder.h"

namespace hearts {
namespace {

DataFolder& Folder() { return Run::Current().Folder(); }

QString OnDisk(const QString& fileName) { return fileName + ".txt"; }

}  // namespace

QString FileCRUD::GetPathOfFile(const QString& fileName) {
  return Folder().PathOf(OnDisk(fileName));
}

void FileCRUD::SaveToFile(const QString& data, const QString& fileName,
                          const std::function<void(bool)>& callback) {
  const auto error = Folder().Write(OnDisk(fileName), data.toUtf8());
  if (error) PrintLog::Log("Error saving to file with name :" + fileName + " ::: " + *error);
  // Called before `SaveToFile` returns, on success and failure alike.
  if (callback) callback(!error);
}

std::optional<QString> FileCRUD::LoadFromFile(const QString& fileName) {
  // Asked first so that a file that was never saved does not count as damaged: only one that
  // exists and fails to read is reported and moved aside.
  if (!Folder().Exists(OnDisk(fileName))) return std::nullopt;
  const auto bytes = Folder().Read(OnDisk(fileName));
  if (!bytes) {
    MoveAside(fileName);
    return std::nullopt;
  }
  // A byte order mark picks the decoder, so UTF-16 text that starts with one loads as well;
  // without a mark the bytes are taken as UTF-8.
  QStringDecoder decode(QStringConverter::encodingForData(*bytes).value_or(QStringConverter::Utf8));
  return QString(decode(*bytes));
}

void FileCRUD::DeleteFile(const QString& fileName) {
  const QString file = "File of name " + GetPathOfFile(fileName);
  if (!Folder().Exists(OnDisk(fileName))) {
    PrintLog::Log(file + " not found");
    return;
  }
  const auto error = Folder().Remove(OnDisk(fileName));
  PrintLog::Log(error ? "Exception; " + *error : file + " deleted");
}

void FileCRUD::MoveAside(const QString& fileName) {
  ReportsLog::CrashExceptionLog("The data file " + fileName + " cannot be read");
  Folder().MoveAside(OnDisk(fileName));
}

}  // namespace hearts
