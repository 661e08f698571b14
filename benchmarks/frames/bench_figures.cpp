#include "frames/bench_figures.h"

#include <sys/resource.h>

#include <QFile>

namespace hearts {

double ProcessMemory::Read(const char* field) {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  constexpr double kKilobytesPerMegabyte = 1024;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (line.startsWith(field)) {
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

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace hearts
