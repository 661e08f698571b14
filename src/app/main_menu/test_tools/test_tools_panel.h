// Lets a tester change the wallet, the experience and the statistics by hand. Only the test mode's
// settings panel leads here.
#pragma once

#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

// Grants the amount on its slider.
class CustomCoinsXp : public Component {
  Q_OBJECT

 public:
  enum class ValueType { Xp, Coin };

  explicit CustomCoinsXp(ValueType type);

  HEARTS_PART(Slider, MySlider)
  HEARTS_PART(Label, TxtValue)
  // For experience only.
  HEARTS_PART(Slider, SliderMultiplier)
  HEARTS_PART(Label, TxtMultiplier)
  HEARTS_PART(Button, BtnGet)

  const ValueType Type;

 protected:
  void OnStarted() override;

 private:
  void UpdateValues();
  void BtnGetClicked() const;
};

// Puts the player at the beginning of a level, no lower than the one they had at first.
class CustomLevel : public Component {
  Q_OBJECT

 public:
  HEARTS_PART(Button, BtnLevel)
  HEARTS_PART(Button, BtnLevelUp)
  HEARTS_PART(Button, BtnLevelDown)
  HEARTS_PART(Label, TxtLvl)

 protected:
  void OnStarted() override;

 private:
  void Choose(std::int64_t level);
  void SetLevel() const;

  std::int64_t _level = 1;
  std::int64_t _minLvl = 1;
};

// In test mode, puts the player one point into level 31 when it is first switched on.
class TestOptions : public Component {
  Q_OBJECT

 protected:
  void OnCreated() override;
};

// Its changes go through the achievement feed, so they unlock what a game would.
class GameTestForAchievementAndLevel : public Component {
  Q_OBJECT

 public:
  // X adds experience, Right and Left add and take coins, Up and Down a gem.
  Q_INVOKABLE static void KeyPressed(int key);
  Q_INVOKABLE static void IncreaseXp();
  Q_INVOKABLE static void IncreaseWin();
  Q_INVOKABLE static void IncreasePlayed();
  Q_INVOKABLE static void IncreaseCoinsWin(int value);
  Q_INVOKABLE static void ExitGame();
};

class TestToolsPanel : public PanelWithDotWeen {
  Q_OBJECT

 public:
  TestToolsPanel() {
    BtnTestOptions.OnClick.Listen(*this, [this] { Options.SetActive(true); });
  }

  HEARTS_PART(CustomCoinsXp, Coins, CustomCoinsXp::ValueType::Coin)
  HEARTS_PART(CustomCoinsXp, Experience, CustomCoinsXp::ValueType::Xp)
  HEARTS_PART(CustomLevel, Level)
  HEARTS_PART(Button, BtnTestOptions)
  HEARTS_HIDDEN_PART(TestOptions, Options)
  HEARTS_PART(GameTestForAchievementAndLevel, Statistics)
};

}  // namespace hearts
