// Writes the game after every step that changes it, and puts a stored game back on the table.
#pragma once

#include "hearts/saved_game/save_state_hearts.h"
#include "platform/core/task.h"

namespace hearts {

class HeartsEngine;

class SaveStateHandlerHearts {
 public:
  explicit SaveStateHandlerHearts(HeartsEngine& engine) : _engine(engine) {}

  static bool IfSaveDataExist();
  static void ClearSavedData();

  SaveStateHearts Snapshot() const;
  // The first save of a game counts it as started. Nothing is saved once the game is over or left.
  void SaveHeartsGame() const;
  // Saves nothing until the player has accepted the stake; then once, if the deal has ended.
  void HoldSaving() { _held = true; }
  void ResumeSaving();

  // A damaged game is deleted, and the player goes to the main menu with nothing charged.
  void PauseAndLoadSavedData();

 private:
  Task LoadSaveDataHearts();
  void RestoreRound(const SaveStateHearts& state);
  void RestoreSeats(const SaveStateHearts& state);
  void RestorePlayedCards(const SaveStateHearts& state);
  void ContinuePlay(bool roundIsFinished);

  HeartsEngine& _engine;
  bool _held = false;
};

}  // namespace hearts
