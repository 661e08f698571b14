/*
 * Derives each component's enabled state from its own switch and its parent's state, and runs the
 * life-cycle hooks when that state changes. Attaching, switching and ending first set a flag, then
 * call `FollowSwitches`, which carries the change down the tree, parent before children. First
 * starts and the freeing of memory are left to the stage's queues.
 */
#include "platform/scene/component.h"

#include "platform/core/run.h"
#include "platform/scene/stage.h"

namespace hearts {

void Component::AttachChild(Component& child, bool hidden) {
  child.setParent(this);
  _children.push_back(&child);
  if (hidden) child._active = false;
  child.FollowSwitches();
}

void Component::SetActive(bool active) {
  if (_active == active || _destroyed) return;
  _active = active;
  FollowSwitches();
  Q_EMIT activeChanged();
}

bool Component::IsActiveInHierarchy() const {
  return _active && !_destroyed && (!Parent() || Parent()->IsActiveInHierarchy());
}

bool Component::ShouldBeEnabled() const {
  return _active && !_destroyed && (Parent() ? Parent()->_enabled : _isRoot);
}

// Any hook may flip a switch again, so each step asks anew what is wanted.
void Component::FollowSwitches() {
  if (_enabled == ShouldBeEnabled()) return;
  if (_enabled) {
    Disable();
  } else {
    Enable();
  }
  // `Children` returns a copy made of guarded pointers, since a hook may add, remove or delete
  // children during the loop.
  for (const auto& child : Children()) {
    if (child) child->FollowSwitches();
  }
  Q_EMIT enabledChanged();
}

void Component::Enable() {
  if (!std::exchange(_created, true)) OnCreated();
  // `OnCreated` may have switched the component off, destroyed it or already enabled it.
  if (_enabled || !ShouldBeEnabled()) return;
  _enabled = true;
  if (!_started) Run::Current().Scenes().StartLater(*this);
  OnEnabled();
}

void Component::Disable() {
  _enabled = false;
  _whileEnabled.StopAll();
  OnDisabled();
}

void Component::StartIfDue() {
  // A component disabled before its turn stays unstarted, and `Enable` queues it again.
  if (_enabled && !std::exchange(_started, true)) OnStarted();
}

void Component::Destroy() {
  if (_destroyed) return;
  End();
  if (Parent()) std::erase(Parent()->_children, this);
  Run::Current().Scenes().DeleteLater(*this);
}

void Component::End() {
  if (std::exchange(_destroyed, true)) return;
  Q_EMIT ending();
  FollowSwitches();
  if (_created) OnDestroyed();
  for (const auto& child : Children()) {
    if (child) child->End();
  }
  _whileEnabled.StopAll();
  StopAll();
}

std::vector<QPointer<Component>> Component::Children() const {
  return {_children.begin(), _children.end()};
}

}  // namespace hearts
