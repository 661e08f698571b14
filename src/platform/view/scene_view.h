// Shows the stage's scene. The view is made after the scene's components have started and is gone
// before they are destroyed, so no binding ever sees a dead component. A scene that is loaded
// behind a cover gets its view made a slice at a time over the next frames, out of sight, and shown
// once it is whole, so that no one frame both makes it and draws it.
#pragma once

#include <QHash>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <memory>

#include "platform/core/owner.h"
#include "platform/view/view_holder.h"

namespace hearts {

// The base is named in full, so that qmllint finds it.
class SceneView : public hearts::ViewHolder {
  Q_OBJECT
  QML_ELEMENT

 public:
  SceneView();
  ~SceneView() override;

 protected:
  void componentComplete() override;

 private:
  class Slices;

  void ShowScene();
  void CompileOtherViews();
  void Unload();
  // Goes on making the view behind the cover, for a slice of this frame.
  void MakeMore();

  // Compiled once and kept, so that a later visit to a scene is quick.
  QHash<QUrl, QQmlComponent*> _compiled;
  std::unique_ptr<Slices> _slices;
  QQmlIncubator _making{QQmlIncubator::Asynchronous};
  Owner _listening;
};

}  // namespace hearts
