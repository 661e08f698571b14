// Tasks by key: starting one stops the one that ran under its key.
#pragma once

#include <map>

#include "platform/scene/component.h"

namespace hearts {

class CoroutineManager : public Component {
  Q_OBJECT

 public:
  void StartCoroutineWithKey(const QString& key, Task routine) {
    StopTheCoroutineWithKey(key);
    _tasks[key].StartTask(std::move(routine));
  }

  void StopTheCoroutineWithKey(const QString& key) {
    if (const auto found = _tasks.find(key); found != _tasks.end()) found->second.StopAll();
  }

  void StopAllCoroutinesWithKeys() {
    for (auto& [key, owner] : _tasks) owner.StopAll();
  }

 protected:
  void OnDestroyed() override { StopAllCoroutinesWithKeys(); }

 private:
  std::map<QString, Owner> _tasks;
};

}  // namespace hearts
