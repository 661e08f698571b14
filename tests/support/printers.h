// Lets failed expectations show Qt's values as text.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <ostream>

// GoogleTest finds these overloads by argument-dependent lookup, so they stand in the global
// namespace, where Qt's types are.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) { PrintTo(QString(bytes), out); }

inline void PrintTo(const QDateTime& time, std::ostream* out) {
  PrintTo(time.toString(Qt::ISODateWithMs), out);
}
