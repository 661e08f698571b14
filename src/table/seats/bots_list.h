// The computer players from whom a table's three opponents are drawn.
#pragma once

#include "hearts/game_table.h"

namespace hearts {

class BotsList : public Component {
  Q_OBJECT

 public:
  BotsList();

  const std::vector<BotProfile>& BotProfileList() const { return _profiles; }
  std::vector<BotProfile> GetBotsList(int numberOfBots) const;

 private:
  std::vector<BotProfile> _profiles;
};

}  // namespace hearts
