// The pace of the game, in seconds of game time unless the name says real.
#pragma once

namespace hearts::timing {

inline constexpr double kBeforeDeal = 0.3;
inline constexpr double kBetweenDealtCards = 0.05;
inline constexpr double kAfterDeal = 1.5;

// A pass to a bot waits this long before and after its cards move, 1 second in all; a pass to the
// human waits once.
inline constexpr double kPassStep = 0.5;
inline constexpr double kBeforeFirstLead = 1;

inline constexpr double kCardMove = 0.8;
inline constexpr double kCardRotation = 0.4;
inline constexpr double kHalfFlip = 0.1;
inline constexpr double kThrow = 0.45;

inline constexpr double kWinnerHighlight = 0.8;
inline constexpr double kTrickFade = 0.5;
inline constexpr double kTrickConverge = 0.4;
// Shorter than kTrickConverge, so the flight starts 0.1 seconds before the cards would have come
// together.
inline constexpr double kBeforeTrickFlight = 0.3;
inline constexpr double kTrickFlight = 0.4;
// About 0.13 seconds, added after the flight.
inline constexpr double kTrickShrink = kTrickFlight / 3;
// Covers both halves, 0.15 seconds growing and 0.15 shrinking back.
inline constexpr double kPointsPulse = 0.3;
inline constexpr double kAfterTrick = 0.5;

inline constexpr double kBannerReal = 3;
inline constexpr int kAdToOpenReal = 5;

inline constexpr double kBeforeLoading = 0.3;
inline constexpr double kAfterLoading = 1.5;

}  // namespace hearts::timing
