/*
 * Drops the chosen picture from ten times its size, then plays the blast and shakes the camera.
 * The two stages run as one task, which `Hide` does not stop.
 */
#include "table/banners/winner_trophy_gessel.h"

#include "platform/core/random.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

constexpr double kFallRealSeconds = 0.3;
constexpr double kFallFromScale = 10;
constexpr double kShakeRealSeconds = 0.3;
constexpr double kShakeReach = 0.5;

}  // namespace

void WinnerTrophyGessel::WinnerTrophyIndianGessel(CardType cardType) {
  Hearts.SetActive(cardType == CardType::Heart);
  QueenOfSpade.SetActive(cardType == CardType::QueenOfSpade);
  // Set before the picture is shown, so it never appears at its final size first.
  WinnerTrophy.SetScale(kFallFromScale);
  WinnerTrophy.SetActive(true);
  DeclarePanelForAnimation.SetActive(true);
  StartTask(Fall(cardType));
}

void WinnerTrophyGessel::Hide() {
  for (Element* part : {&WinnerTrophy, &ScreenCracked, &DeclarePanelForAnimation}) {
    part->SetActive(false);
  }
}

Task WinnerTrophyGessel::Fall(CardType cardType) {
  co_await WinnerTrophy.ScaleTo(1, kFallRealSeconds).Eased(Ease::Linear).Unscaled();
  co_await CameraShake(cardType);
}

Task WinnerTrophyGessel::CameraShake(CardType cardType) {
  // If `Hide` came during the fall, the glass stays whole, though the sound and the shake still
  // follow.
  ScreenCracked.SetActive(cardType == CardType::Heart && WinnerTrophy.IsActive());
  MainAudioManager::Play(SoundToPlayEnum::Blast);
  Tween shake(kShakeRealSeconds, [this](double /*progress*/) {
    Random& random = Random::Decoration();
    OnCameraMoved.Raise(
        {random.Real(-kShakeReach, kShakeReach), random.Real(-kShakeReach, kShakeReach)});
  });
  co_await std::move(shake).Unscaled();
  // Each shake step is a random place and not a return, so the camera has to be put back at the
  // origin.
  OnCameraMoved.Raise({});
}

}  // namespace hearts
