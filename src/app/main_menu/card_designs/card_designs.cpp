/*
 * Runs the two design carousels of the main menu and stores their choice as a number in the
 * preferences. The base class does the work, while the subclasses supply the preference key, the
 * number of designs, the stored choice and the pictures. A new design arrives through
 * ItemIsInFocus, which updates the current selection at once and the preferences a moment later.
 */
#include "app/main_menu/card_designs/card_designs.h"

#include "foundation/state/constant.h"
#include "foundation/state/orvek_constants.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr int kBackDesigns = 6;
constexpr int kFaceDesigns = 3;
// One card of each suit, since designs differ in their colours.
constexpr std::array kCardsInFan{39, 26, 13, 0};
// In canvas units; wider than the carousel's window, so that one fan shows at a time.
constexpr double kFanPitch = 400;
constexpr double kPressSeconds = 0.2;

}  // namespace

CardDesignChooser::CardDesignChooser(QString preferenceKey, int designCount)
    : _preferenceKey(std::move(preferenceKey)) {
  SetTotalBackCards(designCount);
  WidthOfTheItem = kFanPitch;
  Loop = true;
}

void CardDesignChooser::OnStarted() {
  // Read here and not in the constructor, where a call to StoredDesign could not reach the
  // subclass. It is set before Init, so that focus on the same design counts as no change.
  SetCurrentSelectedCard(StoredDesign());
  SetSelectedCard();
  Init(_fan, CurrentSelectedCard());
  CardsHolderPanel.OnClick.Listen(*this, [this] { ChangeSelectedCard(); });
}

void CardDesignChooser::ChangeSelectedCard() {
  // Wraps from the last design to the first: with 6 backs, 5 leads to (5 + 1) % 6 = 0.
  const int next = (CurrentSelectedCard() + 1) % TotalBackCards();
  MoveToNextItem();
  // A carousel that is still sliding does not move, yet every tap counts.
  if (CurrentSelectedCard() != next) Init(_fan, next);
}

void CardDesignChooser::SetSelectedCard() const {
  Preferences::SetInt(_preferenceKey, CurrentSelectedCard());
}

void CardDesignChooser::ItemIsInFocus(ViewItem& focusedItem, int design) {
  // The cast holds because GetItemToPreview offers only _fan, a template of CardDesignPreview.
  static_cast<CardDesignPreview&>(focusedItem).SetCards(PreviewOf(design));
  if (design == CurrentSelectedCard()) return;
  SetCurrentSelectedCard(design);
  // Stores whatever is selected when the delay ends, so after quick taps an earlier call cannot
  // bring back an older design.
  CallAfter(
      kPressSeconds, [this] { SetSelectedCard(); }, Timebase::real);
}

CardBackSelectionButtonScript::CardBackSelectionButtonScript()
    : CardDesignChooser(OrvekConstants::Key::KEY_BACK_CARD_NUM, kBackDesigns) {}

int CardBackSelectionButtonScript::StoredDesign() const { return Constant::CardBackSelectedInt(); }

QStringList CardBackSelectionButtonScript::PreviewOf(int design) const {
  return QStringList(std::ssize(kCardsInFan), QString("Images/CardsBack/%1").arg(design));
}

CardFrontSelectionButtonScript::CardFrontSelectionButtonScript()
    : CardDesignChooser(OrvekConstants::Key::KEY_FRONT_CARD_NUM, kFaceDesigns) {}

int CardFrontSelectionButtonScript::StoredDesign() const {
  return Constant::CardFrontSelectedInt();
}

QStringList CardFrontSelectionButtonScript::PreviewOf(int design) const {
  QStringList faces;
  for (const int card : kCardsInFan) faces << QString("Images/cards/%1/%2").arg(design).arg(card);
  return faces;
}

}  // namespace hearts
