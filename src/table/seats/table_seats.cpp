/*
 * Keeps the active seat and the totals in step with the engine. Each phase change recomputes both
 * from the engine's state, so nothing is carried over between phases.
 */
#include "table/seats/table_seats.h"

#include "economy/profile/profile.h"

namespace hearts {

void TableSeats::OnStarted() {
  const Sprite avatar = Profile::MySprite();
  // An empty sprite means that there is no picture to show, so the first avatar stands in.
  _engine.Seats.Human().PlayerImage.SetSource(avatar.isEmpty() ? "Images/avatars/0" : avatar);
  for (PlayerHearts* player : _engine.Seats.GetPlayers()) player->TotalHandText.SetActive(true);
  _engine.OnPhaseChanged.Listen(*this, [this](GamePhase) { Refresh(); });
  Refresh();
}

void TableSeats::Refresh() {
  SetActiveSeat(SeatInTurn());
  const PerSeat<int> totals = _engine.Sheet.Totals();
  for (const Seat seat : kSeats) {
    _engine.Seats[seat].TotalHandText.SetText(QString::number(totals[seat]));
  }
}

Seat TableSeats::SeatInTurn() const {
  switch (_engine.Phase()) {
    case GamePhase::passChoice:
    case GamePhase::humanTurn:
      return kHumanSeat;
    case GamePhase::cardFlying:
      return _engine.Turns.CurrentTurn;
    case GamePhase::gathering:
      return _engine.Deck.WinnerOfTheTrick().ParentListIndex;
    // In the remaining phases no seat is marked.
    default:
      return kNobody;
  }
}

}  // namespace hearts
