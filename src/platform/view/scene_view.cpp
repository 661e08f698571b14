#include "platform/view/scene_view.h"

#include <QQmlEngine>
#include <QTimer>

#include "platform/core/run.h"
#include "platform/core/spare_memory.h"
#include "platform/scene/stage.h"

namespace hearts {
namespace {

// By then the renderer has let go of the scene before.
constexpr int kHandBackAfterMs = 500;

}  // namespace

void SceneView::componentComplete() {
  QQuickItem::componentComplete();
  Stage& stage = Run::Current().Scenes();
  stage.OnSceneUnloading.Listen(_listening, [this] { _view.reset(); });
  stage.OnSceneLoaded.Listen(_listening, [this] { ShowScene(); });
  ShowScene();
  // The other scenes' views are compiled on Qt's loader thread meanwhile, so that the first visit
  // to each does not stop the frame for it.
  for (const QUrl& url : stage.Views()) {
    QQmlComponent*& component = _compiled[url];
    if (!component) {
      component = new QQmlComponent(qmlEngine(this), url, QQmlComponent::Asynchronous, this);
    }
  }
}

void SceneView::geometryChange(const QRectF& geometry, const QRectF& old) {
  QQuickItem::geometryChange(geometry, old);
  if (_view) _view->setSize(geometry.size());
}

void SceneView::ShowScene() {
  Scene* scene = Run::Current().Scenes().CurrentScene();
  if (!scene || scene->ViewUrl().isEmpty()) return;

  QQmlComponent*& component = _compiled[scene->ViewUrl()];
  // One that is still on its way is waited for.
  if (component && component->isLoading()) delete std::exchange(component, nullptr);
  if (!component) component = new QQmlComponent(qmlEngine(this), scene->ViewUrl(), this);
  if (component->isError()) {
    qCritical("%s", qUtf8Printable(component->errorString()));
    return;
  }
  QQmlEngine::setObjectOwnership(scene, QQmlEngine::CppOwnership);
  _view.reset(qobject_cast<QQuickItem*>(component->createWithInitialProperties({
      {"scene", QVariant::fromValue<QObject*>(scene)},
      {"parent", QVariant::fromValue<QQuickItem*>(this)},
      {"width", width()},
      {"height", height()},
  })));
  if (!_view) qCritical("%s", qUtf8Printable(component->errorString()));
  QTimer::singleShot(kHandBackAfterMs, this, &SpareMemory::HandBack);
}

}  // namespace hearts
