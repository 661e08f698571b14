// What the table shows of a seat besides its name and points: the player's portrait and chosen
// name, each total, and whose turn it is.
#pragma once

#include "economy/profile/profile_views.h"
#include "hearts/hearts_engine.h"

namespace hearts {

class TableSeats : public Component {
  Q_OBJECT

 public:
  static constexpr Seat kNobody = -1;

  explicit TableSeats(HeartsEngine& engine) : _engine(engine) {}

  HEARTS_PART(ProfileNameScript, ChosenName)
  // The seat that is to act, whose card is on its way, or that takes the trick.
  HEARTS_PROPERTY(int, activeSeat, ActiveSeat, kNobody)

  void Refresh();

 protected:
  void OnStarted() override;

 private:
  Seat SeatInTurn() const;

  HeartsEngine& _engine;
};

}  // namespace hearts
