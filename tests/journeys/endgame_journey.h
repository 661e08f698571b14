// The fixture of the journeys that begin a few cards from the end of a round.
#pragma once

#include "economy/wallet/currency.h"
#include "hearts/endgame.h"
#include "journeys/table_journey.h"
#include "platform/storage/preferences.h"

namespace hearts {

class EndgameJourney : public TableJourney {
 protected:
  static std::int64_t Coins() { return Currency::GetCurrencyValue(ECurrency::coin); }

  // The human is sure to take both tricks, and with them every point.
  static SaveStateHearts MoonEndgame() {
    return Endgame({{"AS AH", "2S 2H", "3S 3H", "4S 4H"}}, {{22, 0, 0, 0}}, {{9, 4, 6, 7}});
  }

  void Resume(const SaveStateHearts& state) {
    Preferences::SetString(OrvekConstants::Key::KEY_GAME_SAVED_DATA, Json::Text(state));
    KillAndResume();
  }

  QStringList TextsOf(const QString& name) const {
    QStringList texts;
    for (const SeenItem& item : See()) {
      if (item.name == name) texts.append(item.text);
    }
    return texts;
  }

  // Plays on until the text or the item shows.
  void PlayUntilSeen(const QString& target) {
    while (true) {
      Await(target, [&] { return Engine().Phase() == GamePhase::humanTurn || Sees(target); });
      if (Sees(target)) return;
      PlayLegalCard();
    }
  }
};

}  // namespace hearts
