/*
 * Lists the felts and turns the chosen one into a background and a pattern. The constructor takes
 * the usual felt, so both colours are set before the stored choice is read.
 */
#include "table/settings/table_colors.h"

#include "platform/storage/preferences.h"

namespace hearts {
namespace {

// Counted from 0, so this is the last of the eight felts.
constexpr int kUsualFelt = 7;
constexpr float kPatternAlpha = 0.0844F;

QList<QColor> Felts() {
  return {QColor("#1d5c96"), QColor("#8a2333"), QColor("#5a3a8e"), QColor("#146f78"),
          QColor("#8c5a22"), QColor("#3c4656"), QColor("#5c7326"), QColor("#17724d")};
}

}  // namespace

ResourcesLoad::ResourcesLoad() : ColorsForTheme(Felts()) {}

BackchangeInvokerMainMenu::BackchangeInvokerMainMenu() { Take(Felts().at(kUsualFelt)); }

void BackchangeInvokerMainMenu::OnStarted() {
  const int chosen = Preferences::GetInt(Constant::KEY_BACKGROUND_COLOR, kUsualFelt);
  Take(Constant::ColorListed().value(chosen, Background()));
}

void BackchangeInvokerMainMenu::Take(QColor color) {
  SetBackground(color);
  // Changed only after the background is set, which therefore stays opaque.
  color.setAlphaF(kPatternAlpha);
  SetPattern(color);
}

}  // namespace hearts
