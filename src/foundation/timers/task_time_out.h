// Named time-outs in whole seconds of real time. A new one replaces a live one of the same name.
#pragma once

#include <QString>

#include "platform/core/owner.h"

namespace hearts {

struct TaskTimeOut {
  // `timeOut` is rounded up; 0 means 3 s, and a negative one fires inside the call. Either callback
  // may be empty, and neither outlives `owner`. `onCancelled` comes at the end of the second in
  // which the time-out was cancelled.
  static void NewTimeOut(Owner& owner, const QString& name, double timeOut, Action onCancelled,
                         Action onTimeout);
  static void Cancel(const QString& name);
  static void CancelAll();
};

}  // namespace hearts
