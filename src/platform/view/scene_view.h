// Shows the stage's scene. The view is made after the scene's components have started and is gone
// before they are destroyed, so no binding ever sees a dead component.
#pragma once

#include <QHash>
#include <QQmlComponent>
#include <QQuickItem>
#include <memory>

#include "platform/core/owner.h"

namespace hearts {

class SceneView : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& geometry, const QRectF& old) override;

 private:
  void ShowScene();

  // Compiled once and kept, so that a later visit to a scene is quick.
  QHash<QUrl, QQmlComponent*> _compiled;
  std::unique_ptr<QQuickItem> _view;
  Owner _listening;
};

}  // namespace hearts
