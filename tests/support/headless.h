// Makes Qt run real QML with no display, no sound and the same locale and time zone everywhere.
#pragma once

#include <QLocale>
#include <QtGlobal>

namespace hearts {

// Call before the application object is made.
inline void GoHeadless() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("TZ", "UTC0");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

}  // namespace hearts
