// The emoji panel's list: what may be sent to the chosen seat, cheapest first. A tap pays and
// sends.
#pragma once

#include "foundation/content/emoji_data.h"
#include "ui/lists/item_list_controller.h"

namespace hearts {

class EmojiItemView : public Button {
  Q_OBJECT

 public:
  using Callback = std::function<void(const EmojiDataGameObject&)>;

  EmojiItemView();

  HEARTS_PART(Picture, emojiImage)
  HEARTS_PART(Element, PriceContainer)
  HEARTS_PART(Label, PriceText)
  HEARTS_PART(Picture, CurrencyIconImage)
  HEARTS_PROPERTY(QString, emojiName, EmojiName)
  HEARTS_PROPERTY(bool, pricedInGems, PricedInGems, false)
  // False while the cell holds its place and waits for its turn to pop in.
  HEARTS_PROPERTY(bool, appeared, Appeared, false)

  // An emoji without a preview picture hides the cell.
  void SetData(const EmojiDataGameObject& emoji, Callback onClicked);
  void Clicked() const;

 private:
  EmojiDataGameObject _dataGameObject;
  Callback _onClickedAction;
};

class EmojiListController : public ItemListController<EmojiDataGameObject, EmojiItemView> {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(Element, LoadingPanel)
  HEARTS_HIDDEN_PART(Element, NoResultPanel)
  HEARTS_PROPERTY(int, shownCount, ShownCount, 0)

  void LoadData();
  void OnClicked(const EmojiDataGameObject& emoji);

  // The cells that are shown, in order.
  std::vector<EmojiItemView*> ItemList;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ManageVisibleItems();
  void NoResultFound(bool nothing) { NoResultPanel.SetActive(nothing); }
  Task ApplyEffect();
  static void PlaySelectedEmotes(const EmojiDataGameObject& emoji);

  int _noDataFoundCount = 0;
  Handle _waitingForList;
  Handle _poppingIn;
};

}  // namespace hearts
