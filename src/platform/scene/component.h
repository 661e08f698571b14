// A component is one object of a scene: it sits in a tree, can be switched on and off, and owns its
// tasks, tweens and subscriptions.
//
// Life cycle: `OnCreated` once and `OnEnabled` each time it becomes active, both inside the call
// that activates it; `OnStarted` once, before its first frame; `OnDisabled`; `OnDestroyed`. A
// parent comes before its children, and children come in the order in which they were added. A
// constructor only sets values up; whatever reaches other objects belongs in the hooks.
#pragma once

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/task.h"

// The three macros below declare public members that QML can bind to.

// A value: `Name()`, `SetName()` and `nameChanged`. Further arguments are its initial value.
#define HEARTS_PROPERTY(Type, name, Name, ...)             \
 private:                                                  \
  Q_PROPERTY(Type name READ Name NOTIFY name##Changed)     \
  Type _##name{__VA_ARGS__};                               \
                                                           \
 public:                                                   \
  std::add_const_t<Type>& Name() const { return _##name; } \
  void Set##Name(std::add_const_t<Type>& newValue) {       \
    if (_##name == newValue) return;                       \
    _##name = newValue;                                    \
    Q_EMIT name##Changed();                                \
  }                                                        \
  Q_SIGNAL void name##Changed();

// A child component, named after the field. Further arguments go to its constructor.
#define HEARTS_PART(Type, name, ...) \
  HEARTS_EXPOSE(name)                \
  Type& name = Named(#name, Add<Type>(__VA_ARGS__));

// The same, switched off at first.
#define HEARTS_HIDDEN_PART(Type, name, ...) \
  HEARTS_EXPOSE(name)                       \
  Type& name = Named(#name, AddInactive<Type>(__VA_ARGS__));

// Lets QML read a member that is a `QObject`, such as an `ObjectList`.
#define HEARTS_EXPOSE(name)                             \
 private:                                               \
  Q_PROPERTY(QObject* name READ name##ForView CONSTANT) \
  QObject* name##ForView() { return &name; }            \
                                                        \
 public:

namespace hearts {

class Component : public QObject, public Owner {
  Q_OBJECT
  Q_PROPERTY(bool active READ IsActive NOTIFY activeChanged)
  Q_PROPERTY(bool activeInHierarchy READ IsEnabled NOTIFY enabledChanged)

 public:
  // Makes a child. Under a running parent it is created and enabled at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return Attach(new T(std::forward<Args>(args)...), /*hidden=*/false);
  }

  template <class T, class... Args>
  T& AddInactive(Args&&... args) {
    return Attach(new T(std::forward<Args>(args)...), /*hidden=*/true);
  }

  void SetActive(bool active);
  // The component's own switch.
  bool IsActive() const { return _active; }
  // Its own switch and that of every ancestor.
  bool IsActiveInHierarchy() const;
  // Between `OnEnabled` and `OnDisabled`.
  bool IsEnabled() const { return _enabled; }

  // Ends the life cycle now; the memory is freed at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return _destroyed; }

  // Owns work that ends when the component is next disabled.
  Owner& WhileEnabled() { return _whileEnabled; }

  Component* Parent() const { return static_cast<Component*>(parent()); }

  // The first active `T` at or below this component.
  template <class T>
  T* Find() {
    if (!_active || _destroyed) return nullptr;
    if (auto* self = dynamic_cast<T*>(this)) return self;
    for (Component* child : _children) {
      if (T* found = child->Find<T>()) return found;
    }
    return nullptr;
  }

 Q_SIGNALS:
  void activeChanged();
  void enabledChanged();
  void ending();

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  virtual void OnDisabled() {}
  // Only for a component that was created.
  virtual void OnDestroyed() {}

  template <class T>
  static T& Named(const char* name, T& component) {
    component.setObjectName(name);
    return component;
  }

 private:
  friend class Stage;

  template <class T>
  T& Attach(T* child, bool hidden) {
    AttachChild(*child, hidden);
    return *child;
  }
  void AttachChild(Component& child, bool hidden);
  bool ShouldBeEnabled() const;
  void FollowSwitches();
  void Enable();
  void Disable();
  void StartIfDue();
  void End();
  std::vector<QPointer<Component>> Children() const;

  std::vector<Component*> _children;
  Owner _whileEnabled;
  bool _isRoot = false;
  bool _active = true;
  bool _created = false;
  bool _enabled = false;
  bool _started = false;
  bool _destroyed = false;
};

}  // namespace hearts
