// A child of a `Button` that leaves a crash-report breadcrumb at each press.
#pragma once

#include "foundation/reports/reports_log.h"
#include "platform/scene/elements.h"

namespace hearts {

class CrashLog : public Component {
  Q_OBJECT

 public:
  // Without a name, the button's own is used.
  explicit CrashLog(const QString& name = {}) : Name(name.trimmed()) {}

  QString Name;

 protected:
  void OnStarted() override {
    auto* button = qobject_cast<Button*>(Parent());
    if (!button) return;
    if (Name.isEmpty()) Name = button->objectName();
    button->OnClick.Listen(*this, [this] {
      if (!Name.isEmpty()) ReportsLog::CrashLog("Clicked_ " + Name);
    });
  }
};

}  // namespace hearts
