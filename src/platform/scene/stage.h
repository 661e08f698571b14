// The stage holds the one loaded scene and the components that live for the whole run.
#pragma once

#include <QHash>
#include <QUrl>
#include <deque>
#include <memory>
#include <optional>

#include "platform/core/frame_loop.h"
#include "platform/scene/component.h"

namespace hearts {

// The root component of a scene. Its QML file receives it as the property `scene`.
class Scene : public Component {
  Q_OBJECT

 public:
  explicit Scene(QUrl view = {}) : _view(std::move(view)) {}

  const QUrl& ViewUrl() const { return _view; }

 private:
  QUrl _view;
};

class Stage {
 public:
  using SceneFactory = std::function<std::unique_ptr<Scene>()>;

  explicit Stage(FrameLoop& loop);

  void Register(const QString& name, SceneFactory factory);
  template <class T>
  void Register(const QString& name) {
    Register(name, [] { return std::make_unique<T>(); });
    if constexpr (requires { T::ViewFile(); }) _views.append(T::ViewFile());
  }
  // The views of the scenes registered with one, which a window may prepare before they are needed.
  const QList<QUrl>& Views() const { return _views; }

  // Changes the scene at the end of the frame; the old one is gone before the new one is made.
  // `covered`: something hides the whole window meanwhile, so the new scene's view may be made over
  // several frames, and shown once it is whole.
  void Load(const QString& name, bool covered = false);
  bool LoadedCovered() const { return _loadedCovered; }
  // Whether the loaded scene's view is still being made, behind the cover.
  bool ViewInTheMaking() const { return _viewInTheMaking; }
  void SetViewInTheMaking(bool making) { _viewInTheMaking = making; }
  Scene* CurrentScene() const { return _scene.get(); }
  const QString& SceneName() const { return _sceneName; }

  // The parent of everything that outlives a scene.
  Component& Persistent() { return _persistent; }

  template <class T>
  T* Find() {
    T* found = _scene ? _scene->Find<T>() : nullptr;
    return found ? found : _persistent.Find<T>();
  }

  Event<> OnSceneUnloading;
  Event<> OnSceneLoaded;

 private:
  friend class Component;
  friend class Run;

  void StartLater(Component& component);
  void DeleteLater(Component& component);
  void StartComponents();
  void EndFrame();
  void Unload();
  void Close();

  FrameLoop& _loop;
  QHash<QString, SceneFactory> _factories;
  QList<QUrl> _views;
  Component _persistent;
  std::unique_ptr<Scene> _scene;
  QString _sceneName;
  std::optional<QString> _sceneToLoad;
  bool _coverToLoad = false;
  bool _loadedCovered = false;
  bool _viewInTheMaking = false;
  std::deque<QPointer<Component>> _toStart;
  std::vector<QPointer<Component>> _toDelete;
  Owner _listening;
};

}  // namespace hearts
