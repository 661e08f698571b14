// Named cancellation tokens, for work that is called off by name. A task looks at its token after
// each wait. Work that only has to end with its component needs none: its `Owner` sees to that.
#pragma once

#include <QString>
#include <memory>

namespace hearts {

class CancellationToken {
 public:
  bool IsCancellationRequested() const { return *_cancelled; }

 private:
  friend struct TaskCancellation;

  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

struct TaskCancellation {
  // Cancels a live token of the same name first.
  static CancellationToken New(const QString& name);
  static void CancelTheToken(const QString& name);
  static void CancelAll();
};

}  // namespace hearts
