// Base of a component of which the loaded scenes hold at most one.
#pragma once

#include <QPointer>

#include "platform/core/run.h"
#include "platform/scene/stage.h"

namespace hearts {

template <class T>
class Singleton {
 public:
  // The instance found earlier while it lives, else the first active one; never makes one.
  static T* GetInstance() {
    QPointer<T>& instance = PerRun<Cache>().instance;
    if (!instance || instance->IsDestroyed()) instance = Run::Current().Scenes().Find<T>();
    return instance;
  }

 private:
  struct Cache {
    QPointer<T> instance;
  };
};

}  // namespace hearts
