/*
 * Shows the final standing by copying each seat's picture, name, rank and score into a fixed set
 * of rows, then sets the headline from the human's rank and opens. The ranks and final scores are
 * read from the engine's players, so they must be settled before the call.
 */
#include "table/scores/results_panel.h"

#include "foundation/state/orvek_constants.h"
#include "table/scores/score_column.h"

namespace hearts {

ResultsPanel::ResultsPanel(HeartsEngine& engine) : _engine(engine) {
  CanCloseWithEscapeButton = false;
  while (Players.Count() < kSeatCount) Players.Append(Add<PlayerResultData>());
}

void ResultsPanel::UpdateResultPlayerListAccordingToRank(
    const std::array<Seat, kSeatCount>& seatsByRank) {
  // The index is the place on the panel, while the seat says whose data goes there.
  for (int index = 0; const Seat seat : seatsByRank) {
    const PlayerHearts& player = _engine.Seats[seat];
    PlayerResultData& row = Players[index++];
    row.PlayerImage.SetSource(player.PlayerImage.Source());
    row.SetValues(ShownNameOf(player), player.Rank, player.finalScore,
                  OrvekConstants::CoinsPerPoint(), seat == kHumanSeat);
  }
  ShowPlace(_engine.Seats.Human().Rank);
  Open();
}

void ResultsPanel::ShowPlace(int rank) {
  const QStringList places{TextKey("First place"), TextKey("Second place"), TextKey("Third place"),
                           TextKey("Fourth place")};
  // This has to come first, as the title, picture and confetti below read it back.
  SetWon(rank == 1);
  ResultTitle.SetLocalizedText(Won() ? TextKey("You Win!") : TextKey("Game Over"));
  // Rank 1 reads entry 0; a rank outside the list gives an empty text.
  PlaceText.SetLocalizedText(places.value(rank - 1));
  PlaceImage.SetSource(Won() ? "Images/icons/trophy" : QString("Images/icons/rank_%1").arg(rank));
  Confetti.SetActive(Won());
}

}  // namespace hearts
