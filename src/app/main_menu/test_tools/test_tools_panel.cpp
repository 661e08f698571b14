/*
 * Gives a tester direct control over coins, gems, experience and statistics. CustomCoinsXp turns
 * slider positions into a grant, and CustomLevel turns a level into the experience at which it
 * begins. Both write straight to Profile or Currency, while the statistics methods go through
 * AchievementDataHandler.
 */
#include "app/main_menu/test_tools/test_tools_panel.h"

#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/scenes/orvek_util.h"
#include "platform/core/numbers.h"
#include "rewards/achievements/achievement_data_handler.h"

namespace hearts {
namespace {

constexpr int kStep = 1000;
constexpr int kLargestAmount = 10'000;
constexpr int kLargestMultiplier = 100;
constexpr std::int64_t kXpInLevel31 = 360'001;

// The labels and the grant both read a slider through this, so the amount shown is the amount
// given.
std::int64_t WholeValue(const Slider& slider) { return Saturate<std::int64_t>(slider.Value()); }

}  // namespace

CustomCoinsXp::CustomCoinsXp(ValueType type) : Type(type) {
  MySlider.SetMaximum(kLargestAmount);
  MySlider.SetValue(kStep);
  SliderMultiplier.SetMinimum(1);
  SliderMultiplier.SetMaximum(kLargestMultiplier);
  SliderMultiplier.SetValue(1);
  SliderMultiplier.SetActive(type == ValueType::Xp);
  TxtMultiplier.SetActive(type == ValueType::Xp);
}

void CustomCoinsXp::OnStarted() {
  // Fills the labels once by hand, because the sliders got their values in the constructor, before
  // these listeners existed.
  UpdateValues();
  MySlider.OnValueChanged.Listen(*this, [this](double) { UpdateValues(); });
  SliderMultiplier.OnValueChanged.Listen(*this, [this](double) { UpdateValues(); });
  BtnGet.OnClick.Listen(*this, [this] { BtnGetClicked(); });
}

void CustomCoinsXp::UpdateValues() {
  TxtValue.SetText(QString::number(WholeValue(MySlider)));
  TxtMultiplier.SetText('*' + QString::number(WholeValue(SliderMultiplier)));
}

void CustomCoinsXp::BtnGetClicked() const {
  const std::int64_t amount = WholeValue(MySlider);
  if (Type == ValueType::Xp) {
    // With both sliders at their maximum this grants 10,000 * 100 = 1,000,000 points.
    Profile::IncreasePlayerStats(EPlayerStats::xp, amount * WholeValue(SliderMultiplier));
  } else {
    Currency::IncreaseCurrency(ECurrency::coin, amount);
  }
}

void CustomLevel::OnStarted() {
  // The level at the start is the floor for the down button; it is not read again when the player
  // gains levels.
  _minLvl = Profile::GetPlayerTotalStats(EPlayerStats::level);
  Choose(_minLvl);
  BtnLevel.OnClick.Listen(*this, [this] { SetLevel(); });
  BtnLevelUp.OnClick.Listen(*this, [this] { Choose(_level + 1); });
  BtnLevelDown.OnClick.Listen(*this, [this] { Choose(_level - 1); });
}

void CustomLevel::Choose(std::int64_t level) {
  // Only the lower end is limited here; SetLevel turns away levels beyond the table.
  _level = std::max(level, _minLvl);
  TxtLvl.SetText(QString::number(_level));
}

void CustomLevel::SetLevel() const {
  const auto levelEnds = Profile::GetXPForLevel();
  // Entry 0 is the end of level 1, where level 2 begins, so level 5 reads entry 3. Level 1 gives
  // -1 and changes nothing.
  const std::int64_t entry = _level - 2;
  if (entry < 0 || entry >= std::ssize(levelEnds)) return;
  Profile::SetPlayerStats(EPlayerStats::xp, levelEnds[static_cast<std::size_t>(entry)]);
}

void TestOptions::OnCreated() {
  // Replaces the player's experience rather than adding to it.
  if (Run::Current().Config().testMode) Profile::SetPlayerStats(EPlayerStats::xp, kXpInLevel31);
}

void GameTestForAchievementAndLevel::KeyPressed(int key) {
  // The arrow keys change the wallet directly through Currency; X alone goes through
  // AchievementDataHandler.
  switch (key) {
    case Qt::Key_X:
      IncreaseXp();
      break;
    case Qt::Key_Right:
      Currency::IncreaseCurrency(ECurrency::coin, kStep);
      break;
    case Qt::Key_Left:
      Currency::DecreaseCurrency(ECurrency::coin, kStep);
      break;
    case Qt::Key_Up:
      Currency::IncreaseCurrency(ECurrency::gem, 1);
      break;
    case Qt::Key_Down:
      Currency::DecreaseCurrency(ECurrency::gem, 1);
      break;
    default:
      break;
  }
}

void GameTestForAchievementAndLevel::IncreaseXp() {
  AchievementDataHandler::IncreaseStatsValue(EPlayerStats::xp, kStep);
}

void GameTestForAchievementAndLevel::IncreaseWin() {
  IncreasePlayed();
  AchievementDataHandler::IncreaseStatsValue(EPlayerStats::games_won, 1);
}

void GameTestForAchievementAndLevel::IncreasePlayed() {
  AchievementDataHandler::IncreaseStatsValue(EPlayerStats::games_started, 1);
}

void GameTestForAchievementAndLevel::IncreaseCoinsWin(int value) {
  AchievementDataHandler::IncreaseStatsValue(EPlayerStats::coins_won, value);
  AchievementDataHandler::IncrementCurrencyValue(ECurrency::coin, value);
}

void GameTestForAchievementAndLevel::ExitGame() { OrvekUtil::LoadMainScene(GameActionsEnum::none); }

}  // namespace hearts
