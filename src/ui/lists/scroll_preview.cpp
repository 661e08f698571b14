/*
 * Keeps three items in slots and moves them through the data one step at a time. `Init()` fills
 * the slots and must have succeeded before a step has an effect. A step changes the index, rotates
 * the slots so that the items swap roles, binds the new middle item and then slides two items
 * while the third is placed at once. An item that no longer fits its slot goes to a pool, which is
 * searched by identifier before a new one is made.
 */
#include "ui/lists/scroll_preview.h"

#include <algorithm>

#include "foundation/reports/print_log.h"

namespace hearts {
namespace {

constexpr double kSlideSeconds = 0.25;

}  // namespace

IScrollPreivew::IScrollPreivew() {
  NextButton.OnClick.Listen(*this, [this] { MoveToNextItem(); });
  PreviousButton.OnClick.Listen(*this, [this] { MoveToPreviousItem(); });
}

void IScrollPreivew::Init(const ViewItemTemplate& prefabToUse, int startingDataIndex) {
  if (GetTotalDataCount() <= 0) {
    PrintLog::Warning("No data given  to show for preview. so halting");
    return;
  }
  if (!prefabToUse.make) {
    PrintLog::Error("A valid default item template is needed to show the preview.");
    return;
  }
  _tweens.StopAll();
  for (const Slot slot : {leftSlot, centreSlot, rightSlot}) {
    FillSlot(slot, prefabToUse);
    _previewItems[slot]->SetOffset(PositionOf(slot));
    if (UseScaling) _previewItems[slot]->SetScale(ScaleFactorForUnFocusItem);
  }
  _currentDataIndex = std::clamp(startingDataIndex, 0, GetTotalDataCount() - 1);
  InformFocusItem();
  // Set last, as `InformFocusItem()` may have put another item in the middle.
  _previewItems[centreSlot]->SetScale(ScaleFactorForFocusItem);
}

void IScrollPreivew::ShowBothPreviewButtons(bool show) {
  ShowNextPreviewButton(show);
  ShowPreviousPreviewButton(show);
}

void IScrollPreivew::OnDisabled() {
  // This reaches pooled and outer items too, so `OutOfFocus()` has to cope with an item that is
  // not in the middle.
  for (ViewItem* item : Items.Items()) item->OutOfFocus();
}

QPointF IScrollPreivew::PositionOf(Slot slot) const {
  const int side = slot - centreSlot;
  // With a width of 5, a gap of 1 and a `YOffSet` of 2, the middle is at (0, -2) and the right at
  // (6, -4).
  return {side * (WidthOfTheItem + GapBetweenTheItems), side == 0 ? -YOffSet : -2 * YOffSet};
}

ViewItem& IScrollPreivew::GetUnUsedPreviewItem(const ViewItemTemplate& wanted) {
  const auto pooled = std::ranges::find(_unUsedItems, wanted.identifier, &ViewItem::Identifier);
  ViewItem& item = pooled != _unUsedItems.end() ? **pooled : Items.Append(wanted.make(*this));
  // Takes a reused item out of the pool; a new one is not in it.
  std::erase(_unUsedItems, &item);
  item.SetIdentifier(wanted.identifier);
  item.setObjectName(QString::number(_itemsNamed++));
  item.SetActive(true);
  return item;
}

void IScrollPreivew::FillSlot(Slot slot, const ViewItemTemplate& wanted) {
  ViewItem* old = _previewItems[slot];
  if (old && old->Identifier() == wanted.identifier) return;
  ViewItem& item = GetUnUsedPreviewItem(wanted);
  _previewItems[slot] = &item;
  if (!old) return;
  // The newcomer takes over place and scale, so the slide that follows starts where the old item
  // stood.
  item.SetOffset(old->Offset());
  item.SetScale(old->Scale());
  old->SetActive(false);
  _unUsedItems.push_back(old);
}

void IScrollPreivew::InformFocusItem() {
  if (const auto* wanted = GetItemToPreview(_currentDataIndex)) {
    FillSlot(centreSlot, *wanted);
    ItemIsInFocus(*_previewItems[centreSlot], _currentDataIndex);
  }
  ShowNextPreviewButton(Loop || _currentDataIndex < GetTotalDataCount() - 1);
  ShowPreviousPreviewButton(Loop || _currentDataIndex > 0);
}

void IScrollPreivew::MoveItemsToLeft(bool left) {
  const int count = GetTotalDataCount();
  // A step asked for during a slide is dropped, not queued.
  if (_moving.IsRunning() || !_previewItems[centreSlot] || count <= 0) return;
  const int index = _currentDataIndex + (left ? 1 : -1);
  if (!Loop && (index < 0 || index >= count)) {
    PrintLog::Log(left ? "Given data is the rightmost data. so halting."
                       : "Given data is the leftmost data. So halting.");
    return;
  }
  // Adding the count first keeps the remainder from being negative: of 5 records, -1 becomes 4 and
  // 5 becomes 0.
  _currentDataIndex = (index + count) % count;
  _tweens.StopAll();
  // Slots holding a, b, c become b, c, a for a move to the left and c, a, b for one to the right.
  std::ranges::rotate(_previewItems, _previewItems.begin() + (left ? 1 : 2));
  InformFocusItem();

  // The item that went round the end is put at its new place without a slide, which would cross
  // the whole row.
  const Slot wrapped = left ? rightSlot : leftSlot;
  const Slot leaving = left ? leftSlot : rightSlot;
  _previewItems[wrapped]->SetOffset(PositionOf(wrapped));
  if (UseScaling) _previewItems[leaving]->OutOfFocus();
  Slide(leaving, ScaleFactorForUnFocusItem);
  Slide(centreSlot, ScaleFactorForFocusItem);
}

void IScrollPreivew::Slide(Slot slot, double scale) {
  ViewItem& item = *_previewItems[slot];
  if (UseScaling) item.ScaleTo(scale, kSlideSeconds).Start(_tweens);
  _moving = item.MoveTo(PositionOf(slot), kSlideSeconds).Eased(ItemEase).Unscaled().Start(_tweens);
}

void IScrollPreivew::ShowButton(Button& button, bool show) const {
  if (ChangePreviewButtonInteraction) {
    button.SetInteractable(show);
  } else if (button.IsActive() != show) {
    button.SetActive(show);
    if (show) button.SetInteractable(true);
  }
}

}  // namespace hearts
