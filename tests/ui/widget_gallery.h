// Every widget on one screen, for developers.
#pragma once

#include "platform/scene/stage.h"
#include "support/source_tree.h"
#include "ui/audio/audio_slider.h"
#include "ui/audio/audio_switches.h"
#include "ui/effects/on_touch_particle.h"
#include "ui/haptics/haptic_check_panel.h"
#include "ui/haptics/haptic_feedback_controller.h"
#include "ui/haptics/toggle_haptic_feature.h"
#include "ui/lists/scroll_preview.h"
#include "ui/lists/scroll_snap_rect.h"
#include "ui/widgets/customizable_dialogue_box.h"
#include "ui/widgets/number_data_updater.h"
#include "ui/widgets/progress_indicator.h"

namespace hearts {

// Drops its number on losing focus, so a number on screen tells which item is in the middle.
class ViewTestItem : public ViewItem {
  Q_OBJECT

 public:
  HEARTS_PROPERTY(QString, number, Number)

  void OutOfFocus() override { SetNumber({}); }
};

// Six numbers, every third in an item of its own kind.
class PreviewTest : public IScrollPreivew {
  Q_OBJECT

 public:
  PreviewTest() {
    WidthOfTheItem = 110;
    ScaleFactorForUnFocusItem = 0.75;
  }

  // Counts from 0, while the item shows one more: index 5 reads "6". It stays -1 until an item has
  // come into focus.
  int shownIndex = -1;

 private:
  void OnEnabled() override { Init(_plain, 0); }
  int GetTotalDataCount() const override { return 6; }
  void ItemIsInFocus(ViewItem& item, int index) override {
    shownIndex = index;
    // The cast is unchecked. It holds because both templates below make a ViewTestItem; a template
    // of another type would break it.
    static_cast<ViewTestItem&>(item).SetNumber(QString::number(index + 1));
  }
  const ViewItemTemplate* GetItemToPreview(int index) const override {
    // Indexes 0 and 3 get the special kind, the other four the plain one. The pointers lead to
    // members, so they last as long as this object.
    return index % 3 == 0 ? &_special : &_plain;
  }

  ViewItemTemplate _plain = ViewItemTemplate::Of<ViewTestItem>();
  ViewItemTemplate _special = ViewItemTemplate::Of<ViewTestItem>("special");
};

class WidgetGallery : public Scene {
  Q_OBJECT

 public:
  // The layout is read from the source tree by path, so the tree has to be present at run time.
  WidgetGallery() : Scene(QUrl::fromLocalFile(SourcePath("tests/ui/WidgetGallery.qml"))) {}

  HEARTS_PART(MainAudioManager, audio)
  HEARTS_PART(HapticFeedbackController, haptics)
  HEARTS_PART(onTouchParticle, sparkles)
  HEARTS_PART(ScrollSnapRect, Tables, 170)
  HEARTS_PART(PreviewTest, Carousel)
  HEARTS_PART(Button, AddButton)
  HEARTS_PART(NumberDataUpdater, Counter)
  HEARTS_PART(ProgressIndicator, Progress)
  HEARTS_PART(CustomizableDialogueBox, Bubble)
  HEARTS_PART(ToggleSound, SoundSwitch)
  HEARTS_PART(ToggleMusic, MusicSwitch)
  HEARTS_PART(ToggleHapticFeature, HapticSwitch)
  HEARTS_HIDDEN_PART(Element, Effects)
  HEARTS_PART(AudioSlider, Audition)
  HEARTS_PART(HapticCheckPanel, HapticCheck)

 protected:
  // Fills the parts with fixed data that the tests rely on: seven cards named Table0 to Table6,
  // and a button that brings 5432 to the counter and the progress bar.
  void OnStarted() override {
    for (int index = 0; index < 7; ++index) {
      auto& card = Tables.Add<Button>();
      card.setObjectName(QString("Table%1").arg(index));
      // `card` is a reference, so the capture refers to the button itself and stays good after the
      // loop's pass has ended.
      card.OnClick.Listen(card, [this, &card] { Tables.NeedsScrollToCenter(card); });
      Tables.Cards.Append(card);
    }
    // Comes after the loop, as card 2 must exist before the list can jump to it; the screen tests
    // expect to find it centred.
    Tables.JumpTo(2);
    Counter.ShowValueInShortFormat = true;
    Progress.SetProgressValues(8000, 0);
    AddButton.OnClick.Listen(*this, [this] {
      Counter.SetValue(5432);
      Progress.SetProgressValues(8000, 5432);
    });
    Bubble.SetDialogueMessage("Mirrored, and still readable");
    Bubble.SetDialogueBoxRotation({0, 1, 0});
    // `front()` needs at least one entry in the manager's list.
    Audition.SetData(audio.AudioDataList.front());
  }
};

}  // namespace hearts
