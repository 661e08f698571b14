// A value of an item-level helper that QML sets and C++ reads as `Name()`. Further arguments are
// its default.
#pragma once

#include <QObject>
#include <type_traits>

#define HEARTS_OPTION(Type, name, Name, ...)                \
 private:                                                   \
  Q_PROPERTY(Type name MEMBER _##name NOTIFY name##Changed) \
  Type _##name{__VA_ARGS__};                                \
                                                            \
 public:                                                    \
  std::add_const_t<Type>& Name() const { return _##name; }  \
  Q_SIGNAL void name##Changed();
