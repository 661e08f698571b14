// For the `create` function of a QML singleton that C++ owns.
#pragma once

#include <QJSEngine>

namespace hearts {

template <class T>
T* LendToQml(T& object) {
  QJSEngine::setObjectOwnership(&object, QJSEngine::CppOwnership);
  return &object;
}

}  // namespace hearts
