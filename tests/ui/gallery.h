// A scene that shows the kit, for developers and for the tests of its views.
#pragma once

#include <gmock/gmock.h>

#include <array>

#include "support/source_tree.h"
#include "support/test_screen.h"
#include "ui/localization/change_language_handler.h"
#include "ui/messages/scene_overlays.h"

namespace hearts {

// The parts below are the model, and the QML file draws them. A test can use a control from both
// sides: as a member, such as PlayButton, or by its name on screen, with a tap.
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
  HEARTS_PROPERTY(bool, cardsGreyed, CardsGreyed, false)
  HEARTS_HIDDEN_PART(Element, Backs)
  // A panel for each way of coming and going, named after it.
  ObjectList<PanelWithDotWeen> Motions;
  HEARTS_EXPOSE(Motions)

  static constexpr std::array kMotionNames{"popUp",   "popIn",     "slideToRight", "slideToLeft",
                                           "slideUp", "slideDown", "fadeInOut",    "noAction"};

 protected:
  void OnCreated() override {
    for (std::size_t kind = 0; kind < kMotionNames.size(); ++kind) {
      // The place in kMotionNames is the value of the AnimationAction, so the names must keep the
      // order of that enum: popIn, at 1, gets the action with the value 1.
      const auto motion = static_cast<AnimationAction>(kind);
      // Added inactive, so that none covers the scene until a test opens it.
      auto& panel = Motions.Append(AddInactive<PanelWithDotWeen>(PanelOptions{
          .openAnimation = motion, .closeAnimation = motion, .CanCloseWithOverlayPanel = true}));
      // Tests find the panel on screen by this name.
      panel.setObjectName(kMotionNames[kind]);
    }
  }
};

class GalleryTest : public testing::Test, public TestScreen {
 protected:
  // The TestScreen base is made before this member, so the window and the run are there when the
  // scene loads.
  GalleryScene& gallery = LoadScene<GalleryScene>();
};

}  // namespace hearts
