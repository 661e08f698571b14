// The choice of card backs and card faces: a carousel for each, which stores the design on show.
#pragma once

#include <QStringList>

#include "ui/lists/scroll_preview.h"
#include "ui/panels/panel_with_dot_ween.h"

namespace hearts {

// A fan of cards in one design.
class CardDesignPreview : public ViewItem {
  Q_OBJECT

 public:
  // From the back of the fan to its front.
  HEARTS_PROPERTY(QStringList, cards, Cards)

  void OutOfFocus() override {}
};

class CardDesignChooser : public IScrollPreivew {
  Q_OBJECT

 public:
  // The preview itself, a tap on which steps to the next design.
  HEARTS_PART(Button, CardsHolderPanel)
  HEARTS_PROPERTY(int, totalBackCards, TotalBackCards, 0)
  HEARTS_PROPERTY(int, currentSelectedCard, CurrentSelectedCard, 0)

  void ChangeSelectedCard();
  void SetSelectedCard() const;

 protected:
  CardDesignChooser(QString preferenceKey, int designCount);

  void OnStarted() override;

 private:
  virtual int StoredDesign() const = 0;
  virtual QStringList PreviewOf(int design) const = 0;

  int GetTotalDataCount() const override { return TotalBackCards(); }
  void ItemIsInFocus(ViewItem& focusedItem, int design) override;
  const ViewItemTemplate* GetItemToPreview(int /*design*/) const override { return &_fan; }

  QString _preferenceKey;
  ViewItemTemplate _fan = ViewItemTemplate::Of<CardDesignPreview>();
};

class CardBackSelectionButtonScript : public CardDesignChooser {
  Q_OBJECT

 public:
  CardBackSelectionButtonScript();

 private:
  int StoredDesign() const override;
  QStringList PreviewOf(int design) const override;
};

class CardFrontSelectionButtonScript : public CardDesignChooser {
  Q_OBJECT

 public:
  CardFrontSelectionButtonScript();

 private:
  int StoredDesign() const override;
  QStringList PreviewOf(int design) const override;
};

// The choosers stand beside their panel, so that they start with the menu.
class CardDesigns : public Component {
  Q_OBJECT

 public:
  CardDesigns() {
    CardDesignsButton.OnClick.Listen(*this, [this] { CardDesignsPanel.Open(); });
  }

  HEARTS_PART(Button, CardDesignsButton)
  HEARTS_HIDDEN_PART(PanelWithDotWeen, CardDesignsPanel,
                     PanelOptions{.CanCloseWithOverlayPanel = true})
  HEARTS_PART(CardFrontSelectionButtonScript, CardFaces)
  HEARTS_PART(CardBackSelectionButtonScript, CardBacks)
};

}  // namespace hearts
