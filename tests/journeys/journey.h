// The fixture of the journeys: the whole app on a data folder of its own, played as a player would.
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "driver/driver.h"
#include "support/printers.h"

namespace hearts {

class Journey : public testing::Test, private QTemporaryDir, public Driver {
 protected:
  // The framework has a private function of this name.
  using Run = hearts::Run;

  Journey()
      : Driver({.dataDir = path(), .seed = 1}, QDateTime({2025, 3, 3}, {12, 0}), DefaultSize()) {}

  // Launches the app, accepts whatever it asks, and arrives in the main menu with nothing open.
  void StartToMenu();
  // The same, but leaves open whatever the menu greets the player with.
  void StartToMenuPopUps();
  // Collects the rewards that are put before the player, and closes every other panel.
  void ClearPopUps();
  // From the menu: centres the card, taps it, and arrives in the game scene. Card 0 is free.
  void EnterTable(int index);
  // Brings the card to the middle of the list.
  void CentreTable(int index);
  void StartToPrivacyPanel();
  // After `Launch`: the same, until the app leaves the splash scene.
  void PassTheGates();

 private:
  void AnswerGatesUntil(const std::function<bool()>& arrived);
};

}  // namespace hearts
