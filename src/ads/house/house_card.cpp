/*
 * Fills the card with the next tip and runs its count-down. `Open` sets everything up before the
 * card becomes active; a tween then drives the progress and the seconds left, and its end enables
 * the close button and raises the reward on a rewarded card. The tween is bound to the time the
 * card is enabled, so leaving a rewarded card early forgoes the reward. The place in the list of
 * tips is kept in the preferences and so carries over to the next run.
 */
#include "ads/house/house_card.h"

#include <array>
#include <cmath>

#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

constexpr auto kKeyNextTip = "house_card_next_tip";
constexpr double kPlainSeconds = 3;
constexpr double kRewardedSeconds = 5;

struct HouseTip {
  QString title;
  QString text;
  // Rank and suit of each card, as in "Qs" for the queen of spades. The tip is about the middle
  // one.
  std::array<std::string_view, 5> cards;
};

const std::array kTips{
    HouseTip{TextKey("Guard the queen"),
             TextKey("The queen of spades costs 13 points. Keep her only with plenty of low spades "
                     "to hide behind."),
             {"3s", "5s", "Qs", "7s", "9s"}},
    HouseTip{
        TextKey("Empty a suit"),
        TextKey("Pass away a short suit. When it is led, you are free to throw your worst card."),
        {"4s", "8s", "Kd", "3h", "6h"}},
    HouseTip{
        TextKey("Duck under"),
        TextKey(
            "Play your highest card that still loses the trick, and save the low ones for later."),
        {"2c", "5c", "9c", "Kc", "Ac"}},
    HouseTip{TextKey("Smoke her out"),
             TextKey("No high spades in your hand? Keep leading spades until someone has to play "
                     "the queen."),
             {"2s", "4s", "Js", "8s", "Ts"}},
    HouseTip{
        TextKey("Shoot the moon"),
        TextKey(
            "Take every heart and the queen of spades: you score 0 and everyone else scores 26."),
        {"Jh", "Qh", "Ah", "Kh", "Qs"}},
    HouseTip{TextKey("Keep a stopper"),
             TextKey("Hold on to one high heart. A single trick with points stops a rival from "
                     "shooting the moon."),
             {"2h", "4h", "Kh", "5d", "7c"}},
};

// The faces are numbered suit by suit, from the ace up.
Sprite FaceOf(std::string_view card) {
  // The order of both strings is the numbering of the image files, so neither can change without
  // them. "Qs" gives 0 * 13 + 11 = 11, and "Kd" gives 3 * 13 + 12 = 51. Both characters must occur
  // in the strings, because a failed search is not caught.
  constexpr std::string_view kRanks = "A23456789TJQK";
  constexpr std::string_view kSuits = "shcd";
  return QString("Images/cards/0/%1")
      .arg(kSuits.find(card[1]) * kRanks.size() + kRanks.find(card[0]));
}

}  // namespace

void HouseCard::Open(bool rewarded) {
  const double seconds = rewarded ? kRewardedSeconds : kPlainSeconds;
  const auto count = [this, seconds](double progress) {
    SetProgress(progress);
    // Rounded up, so that 0 appears only when the count-down is over. Halfway through 5 seconds,
    // 2.5 are left and the card says 3.
    SetSecondsLeft(static_cast<int>(std::ceil(seconds * (1 - progress))));
  };

  ShowNextTip();
  SetRewarded(rewarded);
  AdClose.SetInteractable(rewarded);
  // Replaces the final values of the previous showing before the card can be seen.
  count(0);
  SetActive(true);
  // Goes through the button instead of hiding the card, because `HouseAds::Present` waits for that
  // click to finish the advertisement.
  Device::Get().OnBackKeyCaptured.Listen(WhileEnabled(), [this] { AdClose.Click(); });
  // With any easing but a linear one, the seconds shown would not pass at an even pace.
  Tween(seconds, count)
      .Eased(Ease::Linear)
      .Unscaled()
      .Then([this] { CountDownEnded(); })
      .Start(WhileEnabled());
}

void HouseCard::ShowNextTip() {
  // The stored number may be one past the last tip, and the remainder brings it back to the start.
  // With six tips, a stored 5 shows the last one and stores 6; next time 6 % 6 = 0 shows the first
  // and stores 1. The remainder also keeps the index in range if the list gets shorter.
  const std::size_t index =
      static_cast<std::size_t>(Preferences::GetInt(kKeyNextTip)) % kTips.size();
  Preferences::SetInt(kKeyNextTip, static_cast<int>(index) + 1);

  const HouseTip& next = kTips.at(index);
  QStringList faces;
  for (const std::string_view card : next.cards) faces.append(FaceOf(card));
  SetTitle(next.title);
  SetTip(next.text);
  SetCards(faces);
}

void HouseCard::CountDownEnded() {
  AdClose.SetInteractable(true);
  if (Rewarded()) OnRewardEarned.Raise();
}

}  // namespace hearts
