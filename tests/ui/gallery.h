// A scene that shows the kit, for developers and for the tests of its views.
#pragma once

#include <gmock/gmock.h>

#include "support/source_tree.h"
#include "support/test_screen.h"
#include "ui/localization/change_language_handler.h"
#include "ui/messages/scene_overlays.h"

namespace hearts {

class GalleryScene : public Scene {
  Q_OBJECT

 public:
  GalleryScene() : Scene(QUrl::fromLocalFile(SourcePath("tests/ui/GalleryScene.qml"))) {}

  HEARTS_PART(SceneOverlays, overlays)
  HEARTS_PART(Button, PlayButton)
  HEARTS_PART(Toggle, Sound)
  HEARTS_PART(Toggle, Music)
  HEARTS_PART(Slider, Speed)
  HEARTS_PART(InputField, Name)
  HEARTS_PART(LocText, Status, "Loading")
  HEARTS_PART(ChangeLanguageHandler, Languages)
  HEARTS_HIDDEN_PART(PanelWithDotWeen, Sample, PanelOptions{.CanCloseWithOverlayPanel = true})
  HEARTS_HIDDEN_PART(Element, Cards)
};

class GalleryTest : public testing::Test, public TestScreen {
 protected:
  GalleryScene& gallery = LoadScene<GalleryScene>();
};

}  // namespace hearts
