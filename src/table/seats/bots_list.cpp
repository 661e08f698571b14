#include "table/seats/bots_list.h"

#include "platform/core/random.h"

namespace hearts {
namespace {

// Saved games store a position in this list, so it may only grow at its end.
constexpr std::array kNames{"Mabel", "Otto", "Priya", "Miles", "Coco",
                            "Diego", "Zuri", "Arjun", "Daisy", "Hugo"};

}  // namespace

BotsList::BotsList() {
  for (int index = 0; const char* name : kNames) {
    _profiles.push_back({QString("Images/bots/%1").arg(index), name, index});
    ++index;
  }
}

// No swap aims at the last position, so the draw is not quite even.
std::vector<BotProfile> BotsList::GetBotsList(int numberOfBots) const {
  std::vector<BotProfile> drawn = _profiles;
  const int count = static_cast<int>(drawn.size());
  for (int i = 0; i < count; ++i) {
    std::iter_swap(drawn.begin() + i, drawn.begin() + Random::Play().Range(0, count - 1));
  }
  drawn.resize(static_cast<std::size_t>(std::clamp(numberOfBots, 0, count)));
  return drawn;
}

}  // namespace hearts
