// A list of records in one data file.
#pragma once

#include "foundation/files/file_crud.h"
#include "foundation/files/json_helper.h"

namespace hearts {

template <class T>
class IFileSaver {
 public:
  void SaveArray(const std::vector<T>& array, const QString& destinationFilePath) const {
    FileCRUD::SaveToFile(JsonHelper::ToJson(array), destinationFilePath);
  }

  // An empty list writes nothing, so an earlier file keeps its content.
  void SaveList(const std::vector<T>& list, const QString& destinationFilePath) const {
    if (!list.empty()) SaveArray(list, destinationFilePath);
  }

  // Nothing when the file is missing or damaged, or holds no element.
  std::optional<std::vector<T>> LoadArray(const QString& destinationFilePath) const {
    const QString text = FileCRUD::LoadFromFile(destinationFilePath).value_or(QString());
    auto array = JsonHelper::FromJsonWithObject<T>(text);
    if (array && array->empty()) array.reset();
    return array;
  }

  std::optional<std::vector<T>> LoadList(const QString& destinationFilePath) const {
    return LoadArray(destinationFilePath);
  }

 protected:
  IFileSaver() = default;
};

template <class T>
class FileAccessorElement : public IFileSaver<T> {};

}  // namespace hearts
