/*
 * Shows and hides the broken-heart picture and the shoot-the-moon notice, and words the latter for
 * the player or a bot.
 */
#include "table/banners/table_banners.h"

namespace hearts {

void TableBanners::ShowBrokenHeart(bool show) {
  if (!show) {
    Trophy.Hide();
    return;
  }
  Trophy.DeclarePanelForAnimationText(Tr("Hearts may now be led"));
  Trophy.WinnerTrophyIndianGessel(WinnerTrophyGessel::CardType::Heart);
}

void TableBanners::ShowShootMoon(bool show) {
  if (show) {
    // The shooter scores nothing while the others get 26, so the lowest score finds him. The
    // scores must be in by then.
    NameTheShooter(
        **std::ranges::min_element(_engine.Seats.GetPlayers(), {}, &PlayerHearts::ScoredHand));
  }
  ShootTheMoonShown.SetActive(show);
}

void TableBanners::NameTheShooter(const PlayerHearts& shooter) {
  if (shooter.Id == kHumanSeat) {
    MoonShooterText.SetLocalizedText("You took every point: 26 for everyone else");
  } else {
    MoonShooterText.SetLocalizedText("xx took every point: 26 for everyone else",
                                     shooter.PlayerName());
  }
}

}  // namespace hearts
