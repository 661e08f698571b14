#include "platform/view/scene_view.h"

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QTimer>

#include "platform/core/run.h"
#include "platform/core/spare_memory.h"
#include "platform/scene/stage.h"
#include "platform/view/picture_provider.h"

namespace hearts {
namespace {

// Of each frame behind the cover, in real seconds: about half a frame at 60 a second, which leaves
// room for the cover's own frame.
constexpr double kSliceSeconds = 0.008;
// By then the renderer has let go of the scene before.
constexpr int kHandBackAfterMs = 500;

}  // namespace

// Makes views in slices of real time, as the run counts it, at the end of each frame. On a clock
// that moves only between frames no time passes within one, so there a view is made in one go.
class SceneView::Slices : public QQmlIncubationController {
 public:
  void MakeFor(double seconds) {
    const Clock& clock = Run::Current().Calendar();
    const double until = clock.RealSeconds() + seconds;
    while (incubatingObjectCount() > 0 && clock.RealSeconds() < until) incubateFor(1);
  }

  // The same for the pictures that the view has asked for, which workers rasterise meanwhile. True
  // once they are all drawn.
  static bool DrawFor(PictureProvider& pictures, double seconds) {
    const Clock& clock = Run::Current().Calendar();
    const double until = clock.RealSeconds() + seconds;
    while (!pictures.WaitUntilDrawn(std::chrono::milliseconds(1))) {
      if (clock.RealSeconds() >= until) return false;
    }
    return true;
  }

 protected:
  void incubatingObjectCountChanged(int count) override {
    if (count > 0) Run::Current().Loop().RequestFrame();
  }
};

SceneView::SceneView() : _slices(std::make_unique<Slices>()) {}

SceneView::~SceneView() { _making.clear(); }

void SceneView::componentComplete() {
  QQuickItem::componentComplete();
  qmlEngine(this)->setIncubationController(_slices.get());
  Stage& stage = Run::Current().Scenes();
  stage.OnSceneUnloading.Listen(_listening, [this] { Unload(); });
  stage.OnSceneLoaded.Listen(_listening, [this] { ShowScene(); });
  Run::Current().Loop().OnFrameEnding.Listen(_listening, [this] { MakeMore(); });
  ShowScene();
  // From the next frame on, while the first picture is drawn, the other scenes' views are compiled
  // on Qt's loader thread, so that the first visit to each does not stop the frame for it.
  _listening.CallNextFrame([this] { CompileOtherViews(); });
}

void SceneView::CompileOtherViews() {
  for (const QUrl& url : Run::Current().Scenes().Views()) {
    QQmlComponent*& component = _compiled[url];
    if (!component) {
      component = new QQmlComponent(qmlEngine(this), url, QQmlComponent::Asynchronous, this);
    }
  }
}

void SceneView::Unload() {
  _making.clear();
  LetGo();
}

void SceneView::ShowScene() {
  Stage& stage = Run::Current().Scenes();
  Scene* scene = stage.CurrentScene();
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
  const bool covered = stage.LoadedCovered();
  _making.setInitialProperties(PropertiesOfView({
      {"scene", QVariant::fromValue<QObject*>(scene)},
      {"visible", !covered},
  }));
  component->create(_making);
  // Behind a cover the first slice comes at the end of this frame.
  stage.SetViewInTheMaking(covered);
  if (!covered) {
    _making.forceCompletion();
    MakeMore();
  }
}

void SceneView::MakeMore() {
  if (_making.isLoading()) _slices->MakeFor(kSliceSeconds);
  if (_making.isNull() || _making.isLoading()) return;

  if (_making.isReady()) {
    // Behind the cover the pictures that it has asked for are waited for too, rather than by the
    // first frame that shows it.
    const bool covered = Run::Current().Scenes().ViewInTheMaking();
    auto* pictures =
        dynamic_cast<PictureProvider*>(qmlEngine(this)->imageProvider(PictureProvider::kName));
    if (covered && pictures && !Slices::DrawFor(*pictures, kSliceSeconds)) {
      Run::Current().Loop().RequestFrame();
      return;
    }
    if (QQuickItem* view = Hold(_making.object(), _making.errors())) view->setVisible(true);
    QTimer::singleShot(kHandBackAfterMs, this, &SpareMemory::HandBack);
  } else {
    Hold(nullptr, _making.errors());
  }
  _making.clear();
  Run::Current().Scenes().SetViewInTheMaking(false);
}

}  // namespace hearts
