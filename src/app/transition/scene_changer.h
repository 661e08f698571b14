// Changes the scene behind a fade to near black. It lives for the whole run.
#pragma once

#include "platform/scene/elements.h"
#include "platform/scene/singleton.h"

namespace hearts {

class SceneChanger : public Component, public Singleton<SceneChanger> {
  Q_OBJECT

 public:
  // Takes every touch while it is active.
  HEARTS_HIDDEN_PART(Element, FadingImage)

  // A second request during the fade only changes the destination.
  void ChangeSceneTo(const QString& sceneName);
  Task FadeOut();

 private:
  Task FadeIn();

  QString _sceneToLoad;
  Handle _fadeIn;
  // A scene was loaded behind the fade, and its fade-out is still owed.
  bool _isSceneSmoothlyChanging = false;
};

// Lifts the fade from the scene that it is a part of.
class ResumeScene : public Component {
  Q_OBJECT

 protected:
  void OnEnabled() override;
};

}  // namespace hearts
