// What the card table and the card model share: the keys of the table settings, names, a few flags
// that last for a run, and the decks of a player's first game.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/core/run.h"

namespace hearts {

// Keeps constants beside a private `State` that starts each run from the defaults written in it.
// The state accessors return references, so callers read and assign through the same call, as in
// `IsTutorial() = true`. The reward amounts are stored nowhere: each is worked out from the
// player's level when asked for, so the same call can give a larger number after a level-up. A
// caller that shows an amount and grants it later should therefore keep the number it showed.
class Constant {
 public:
  // Preference keys.
  static inline const QString VantleGameSpeed = "vantlespeed";
  // The spelling of these keys is part of the stored data: a setting saved under one string is not
  // found under another.
  static inline const QString Key_AutoPlayVantle = "Vantleautoplay";
  static inline const QString Key_TouchToThrow = "touchtothrowinvantle";
  static inline const QString KEY_BACKGROUND_COLOR = "bgcolormaainmenu";

  static inline const QString spade = "spade";
  static inline const QString heart = "heart";
  static inline const QString clubs = "clubs";
  static inline const QString diamond = "diamond";
  static inline const QString black = "black";
  static inline const QString red = "red";
  static inline const QString card = "card";
  static inline const QString CardGlow = "Images/CardsBack/Card-Glow";
  // The same text as `OrvekConstants::SceneNames::MAIN_SCENE`; the two have to change together.
  static inline const QString MAIN_MENU_SCENE = "Main_Menu_template";

  // Separate from `OrvekConstants::DEFAULT_GAME_SPEED`, which is 1.5 and applies outside the card
  // table.
  static constexpr float DefaultGameSpeed = 1.2F;
  // In world units.
  static constexpr float CardYOffsetForInvalidCard = -0.6F;

  // Card indices, from the top of the deck.
  using FixedDeck = std::array<int, 52>;
  // Each deck holds every index from 0 to 51 once; here 34 is on top and 42 at the bottom. The
  // array type only rejects a list that is too long: a shorter one compiles and is filled up with
  // zeros, which would repeat card 0.
  static constexpr FixedDeck Deck1 = {34, 50, 28, 19, 8,  7,  33, 9,  25, 18, 17, 20, 45,
                                      10, 48, 31, 40, 16, 14, 12, 41, 37, 3,  15, 23, 35,
                                      26, 46, 4,  32, 36, 0,  49, 27, 21, 44, 24, 22, 1,
                                      5,  43, 51, 47, 38, 29, 6,  30, 13, 39, 2,  11, 42};
  static constexpr FixedDeck Deck2 = {40, 4,  12, 51, 8,  47, 9,  48, 10, 43, 7,  42, 1,
                                      29, 23, 38, 14, 33, 19, 36, 24, 3,  18, 35, 25, 20,
                                      17, 31, 28, 16, 39, 34, 32, 22, 45, 21, 37, 0,  46,
                                      15, 50, 41, 26, 11, 49, 2,  30, 5,  44, 13, 27, 6};
  static constexpr FixedDeck Deck3 = {2,  49, 5,  12, 39, 45, 1,  11, 14, 47, 10, 7,  16,
                                      0,  9,  19, 6,  4,  3,  20, 50, 13, 43, 26, 30, 22,
                                      44, 38, 17, 15, 36, 37, 23, 24, 31, 32, 42, 27, 28,
                                      48, 8,  33, 25, 46, 29, 34, 21, 41, 51, 35, 18, 40};
  static constexpr FixedDeck Deck4 = {13, 40, 3,  39, 15, 41, 9,  8,  20, 44, 10, 17, 24,
                                      34, 27, 26, 35, 33, 32, 23, 38, 28, 31, 1,  45, 25,
                                      36, 37, 47, 21, 22, 5,  48, 19, 16, 42, 0,  18, 46,
                                      14, 4,  12, 51, 30, 7,  6,  49, 29, 11, 2,  43, 50};
  static constexpr FixedDeck Deck5 = {10, 28, 46, 50, 17, 18, 20, 32, 43, 16, 48, 15, 24,
                                      11, 5,  40, 19, 41, 33, 0,  42, 47, 35, 6,  30, 49,
                                      37, 44, 39, 27, 22, 26, 36, 8,  31, 23, 34, 9,  25,
                                      12, 13, 7,  51, 14, 1,  21, 29, 45, 2,  38, 3,  4};

  static int CardFrontSelectedInt();
  static int CardBackSelectedInt();
  static QString GetCurrentVersion();

  static bool& FirstInSession() { return PerRun<State>().firstInSession; }
  static bool& VantleSaveDataLoaded() { return PerRun<State>().vantleSaveDataLoaded; }
  static bool& JustRateAsked() { return PerRun<State>().justRateAsked; }
  static bool& OnceRatedInThisSession() { return PerRun<State>().onceRatedInThisSession; }
  // Not the flag of the same name in `OrvekConstants`: each class has its own `State`, so setting
  // one leaves the other as it was. The same holds for `LastScene()`.
  static bool& IsTutorial() { return PerRun<State>().isTutorial; }
  static bool& TestMode() { return PerRun<State>().testMode; }
  static bool& FirstTrumpBreakInGame() { return PerRun<State>().firstTrumpBreakInGame; }
  static QString& LastScene() { return PerRun<State>().lastScene; }
  static QList<QColor>& ColorListed() { return PerRun<State>().colorListed; }

  // Amounts that grow with the player's level.
  static std::int64_t GetLevel();
  // Where `LevelSteps(3)` is 2, a completed round gives 4 XP and a won game 40.
  static std::int64_t RoundCompleteXpValue() { return LevelSteps(3) * 2; }
  static std::int64_t RoundCompleteCoinValue() { return LevelSteps(5) * 5; }
  static std::int64_t GameWinXpValue() { return LevelSteps(3) * 20; }
  // Follows the step of 5 that the round's coins use, while the other XP amounts built on
  // `LevelSteps` use 3.
  static std::int64_t GameLossXpValue() { return LevelSteps(5) * 5; }
  static std::int64_t GameCompleteXpValue() { return LevelSteps(3) * 10; }
  static std::int64_t Win8BidXpValue() { return LevelSteps(3) * 25; }
  // Integer division makes this a staircase: levels 1 and 2 give 1, levels 3 to 5 give 2, level 6
  // gives 3.
  static std::int64_t GamePtsXpFactor() { return GetLevel() / 3 + 1; }
  // Climbs more slowly than the XP factor: level 3 still gives 1, level 4 gives 2 and level 8
  // gives 3.
  static std::int64_t GamePtsCoinFactor() { return GetLevel() / 4 + 1; }

 private:
  struct State {
    bool firstInSession = true;
    bool vantleSaveDataLoaded = false;
    bool justRateAsked = false;
    bool onceRatedInThisSession = false;
    bool isTutorial = false;
    bool testMode = false;
    // Lives as long as the run, not one game, so it keeps its value into the next game unless a
    // caller resets it.
    bool firstTrumpBreakInGame = false;
    QString lastScene = "main";
    QList<QColor> colorListed;
  };

  static std::int64_t LevelSteps(int levelsPerStep);
};

}  // namespace hearts
