// What this process holds in memory, as the system counts it, in megabytes.
#pragma once

#include <QFile>

namespace hearts {

struct ProcessMemory {
  static double PeakMb() { return Read("VmHWM:"); }
  static double ResidentMb() { return Read("VmRSS:"); }
  // From now on the peak counts from what the process holds now.
  static void RestartPeak() {
    QFile clearRefs("/proc/self/clear_refs");
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
  }

 private:
  // Zero where the system does not say.
  static double Read(const char* field) {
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
};

}  // namespace hearts
