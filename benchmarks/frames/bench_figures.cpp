/*
 * Turns one kilobyte field of Linux's /proc/self/status into megabytes, such as 204800 into 200,
 * or gives 0 if it can't be read.
 */
#include "frames/bench_figures.h"

#include <QFile>

namespace hearts {

double ProcessMemory::Read(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  constexpr double kKilobytesPerMegabyte = 1024;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith(field)) {
      // `field` has to include its colon, or the number would parse as 0.
      return line.mid(static_cast<qsizetype>(qstrlen(field)))
                 .trimmed()
                 .split(' ')
                 .front()
                 .toDouble() /
             kKilobytesPerMegabyte;
    }
  }
  return 0;
}

}  // namespace hearts
