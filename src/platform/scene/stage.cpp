/*
 * Runs first starts, deletions and scene changes at fixed points of the frame. Components and
 * `Load` only queue work and request a frame; starts run at its beginning and again at its end,
 * followed by deletions and then at most one scene change.
 */
#include "platform/scene/stage.h"

namespace hearts {

Stage::Stage(FrameLoop& loop) : _loop(loop) {
  _persistent._isRoot = _persistent._enabled = true;
  _loop.OnFrameBeginning.Listen(_listening, [this] { StartComponents(); });
  _loop.OnFrameEnding.Listen(_listening, [this] { EndFrame(); });
}

void Stage::Register(const QString& name, SceneFactory factory) {
  _factories.insert(name, std::move(factory));
}

void Stage::Load(const QString& name, bool covered) {
  if (!_factories.contains(name)) {
    qCritical("There is no scene named \"%s\".", qUtf8Printable(name));
    return;
  }
  _sceneToLoad = name;
  _coverToLoad = covered;
  _loop.RequestFrame();
}

void Stage::StartLater(Component& component) {
  _toStart.emplace_back(&component);
  _loop.RequestFrame();
}

void Stage::DeleteLater(Component& component) {
  _toDelete.emplace_back(&component);
  _loop.RequestFrame();
}

void Stage::StartComponents() {
  while (!_toStart.empty()) {
    const QPointer<Component> next = _toStart.front();
    _toStart.pop_front();
    if (next) next->StartIfDue();
  }
}

void Stage::EndFrame() {
  StartComponents();
  // The list is swapped out first, so a destructor that queues another deletion fills a new list
  // for a later frame.
  for (const auto& component : std::exchange(_toDelete, {})) delete component.data();
  if (!_sceneToLoad) return;

  // Cleared before the change, so a `Load` called from a hook of the new scene waits for a later
  // frame's end.
  const QString name = *std::exchange(_sceneToLoad, std::nullopt);
  Unload();
  _sceneName = name;
  _loadedCovered = _coverToLoad;
  _scene = _factories.value(name)();
  _scene->_isRoot = true;
  _scene->FollowSwitches();
  StartComponents();
  OnSceneLoaded.Raise();
}

void Stage::Unload() {
  if (!_scene) return;
  OnSceneUnloading.Raise();
  _viewInTheMaking = false;
  _scene->End();
  _scene.reset();
}

void Stage::Close() {
  Unload();
  _persistent.End();
  _persistent._children.clear();
  // Works on a copy, because each deleted child removes itself from `children()`.
  qDeleteAll(QObjectList(_persistent.children()));
}

}  // namespace hearts
