// A button that can be dimmed as well as disabled, with an optional picture for each state.
#pragma once

#include "ui/localization/loc_text.h"

namespace hearts {

class ButtonCanvas : public Button {
  Q_OBJECT

 public:
  HEARTS_PART(LocText, _buttonText)
  HEARTS_PART(Picture, Image)

  Button& GetButton() { return *this; }
  LocText& GetText() { return _buttonText; }
  void SetButtonText(const QString& text) { _buttonText.SetText(text); }

  // These listeners come and go without touching those of `OnClick`.
  Handle AddListener(Action onButtonClick) {
    return OnClick.Listen(_listeners, std::move(onButtonClick));
  }
  void RemoveListener(Handle listener) { listener.Stop(); }
  void RemoveAllListeners() { _listeners.StopAll(); }

  void SetInteractive(bool interactive, bool affectOnlyButton = false) {
    SetInteractable(interactive);
    if (!affectOnlyButton) SetOpacity(interactive ? 1 : kDimmedOpacity);
    if (ChangeSpriteForInteractive) {
      Image.SetSource(interactive ? InteractiveONSprite : InteractiveOFFSprite);
    }
  }

  bool ChangeSpriteForInteractive = false;
  Sprite InteractiveONSprite;
  Sprite InteractiveOFFSprite;

 private:
  static constexpr double kDimmedOpacity = 0.4;

  Owner _listeners;
};

}  // namespace hearts
