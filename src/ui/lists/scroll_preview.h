// A carousel: three pooled items stand left, in the middle and right, and slide one place along as
// the two buttons walk through a list of any length. The subclass supplies the list.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene/elements.h"
#include "platform/scene/object_list.h"

namespace hearts {

class ViewItem : public Element {
  Q_OBJECT

 public:
  // Items with equal identifiers are interchangeable.
  HEARTS_PROPERTY(QString, identifier, Identifier, "preview_item")

  // The item has left the middle, or the carousel was switched off.
  virtual void OutOfFocus() = 0;
};

struct ViewItemTemplate {
  template <class Item>
  static ViewItemTemplate Of(const QString& identifier = "preview_item") {
    return {identifier, [](Component& parent) -> ViewItem& { return parent.AddInactive<Item>(); }};
  }

  QString identifier;
  std::function<ViewItem&(Component& parent)> make;
};

class IScrollPreivew : public Element {
  Q_OBJECT

 public:
  IScrollPreivew();

  HEARTS_PART(Button, NextButton)
  HEARTS_PART(Button, PreviousButton)
  // Every item made so far; those in the pool are inactive.
  ObjectList<ViewItem> Items;
  HEARTS_EXPOSE(Items)

  void Init(const ViewItemTemplate& prefabToUse, int startingDataIndex);
  void MoveToNextItem() { MoveItemsToLeft(true); }
  void MoveToPreviousItem() { MoveItemsToLeft(false); }
  void ShowNextPreviewButton(bool show) { ShowButton(NextButton, show); }
  void ShowPreviousPreviewButton(bool show) { ShowButton(PreviousButton, show); }
  void ShowBothPreviewButtons(bool show);

  // In canvas units; `YOffSet` lifts the middle item, and the outer ones twice as far.
  double WidthOfTheItem = 5;
  double GapBetweenTheItems = 0;
  double YOffSet = 0;
  bool Loop = false;
  // At an end, disables the button instead of hiding it.
  bool ChangePreviewButtonInteraction = false;
  Ease ItemEase = Ease::OutQuad;
  bool UseScaling = true;
  double ScaleFactorForFocusItem = 1;
  double ScaleFactorForUnFocusItem = 1;

 protected:
  virtual int GetTotalDataCount() const = 0;
  virtual void ItemIsInFocus(ViewItem& focusedItem, int currentDataIndex) = 0;
  // Null leaves the item in the middle as it is.
  virtual const ViewItemTemplate* GetItemToPreview(int dataIndex) const = 0;

  void OnDisabled() override;

 private:
  enum Slot { leftSlot, centreSlot, rightSlot };

  QPointF PositionOf(Slot slot) const;
  ViewItem& GetUnUsedPreviewItem(const ViewItemTemplate& wanted);
  void FillSlot(Slot slot, const ViewItemTemplate& wanted);
  void InformFocusItem();
  void MoveItemsToLeft(bool left);
  void Slide(Slot slot, double scale);
  void ShowButton(Button& button, bool show) const;

  std::array<ViewItem*, 3> _previewItems{};
  std::vector<ViewItem*> _unUsedItems;
  int _currentDataIndex = 0;
  int _itemsNamed = 0;
  Owner _tweens;
  Handle _moving;
};

}  // namespace hearts
