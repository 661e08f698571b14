/*
 * Checks single widgets and list helpers without a loaded scene: each test adds what it needs to
 * the run, lets time pass and reads the result. The exact numbers matter, since they pin down step
 * sizes, delays and resting places. Several tests interrupt a movement halfway and expect the
 * later request to win. The snapping list has a fixture of its own, with five cards and the middle
 * one centred.
 */
#include <limits>

#include "platform/core/time.h"
#include "support/test_run.h"
#include "ui/layout/change_height_of_the_panel.h"
#include "ui/lists/item_list_controller.h"
#include "ui/lists/object_pooling.h"
#include "ui/lists/scroll_snap_rect.h"
#include "ui/widgets/button_advance.h"
#include "ui/widgets/number_data_updater.h"
#include "ui/widgets/progress_indicator.h"

namespace hearts {
namespace {

using Widgets = RunTest;

TEST_F(Widgets, ACounterStepsDigitByDigitAndTurnsFromWhereItIs) {
  auto& counter = Add<NumberDataUpdater>();
  // Sets a target and returns the text shown after each of the next frames, joined by spaces.
  const auto count = [&](std::int64_t to, int frames) {
    counter.SetValue(to);
    QStringList shown;
    for (; frames > 0; --frames) {
      Frame();
      shown.append(counter.ValueText.Text());
    }
    return shown.join(' ');
  };
  // Each frame moves by the largest power of ten that fits in what is left: from 0 to 2112 that is
  // 1000 twice, 100, 10 and 1 twice. The seventh frame shows that it then stays put.
  EXPECT_EQ(count(2112, 7), "1000 2000 2100 2110 2111 2112 2112");
  EXPECT_EQ(count(9000, 1), "3112");
  // Turns round from the 3112 on show, not from 9000: 111 remain, taken off as 100, 10 and 1.
  EXPECT_EQ(count(3001, 3), "3012 3002 3001");

  count(std::numeric_limits<std::int64_t>::min(), 200);
  EXPECT_EQ(counter.ValueText.Text(), "0");
  // The digits of this number add up to 88, so from 0 it takes 88 frames, well within the 200. The
  // negative target before it ended at 0.
  count(std::numeric_limits<std::int64_t>::max(), 200);
  EXPECT_EQ(counter.ValueText.Text(), "9223372036854775807");
}

TEST_F(Widgets, ProgressReadsAsAPercentageAndTwoAmounts) {
  // 1 of 200 reads .5% with no leading zero, while 1 of 9998, about 0.01%, reads 0%. An amount
  // beyond its total, 15 of 10, stays at 100% and shows 15 as the total too.
  const struct {
    double total, current;
    QString reading;
  } cases[] = {
      {0, 0, "0% 0 0"},      {10, 15, "100% 15 15"},  {8, 1, "12.5% 1 8"},
      {200, 1, ".5% 1 200"}, {9998, 1, "0% 1 9,998"}, {9999, 9999, "100% 9999 9999"},
  };
  auto& bar = Add<ProgressIndicator>();
  for (const auto& [total, current, reading] : cases) {
    bar.SetProgressValues(total, current);
    EXPECT_EQ(bar.ProgressInPercentText.Text() + ' ' + bar.CurrentValueText.Text() + ' ' +
                  bar.TotalValueText.Text(),
              reading);
  }
}

TEST_F(Widgets, ADelayedButtonWakesOnlyWhenFullyVisibleAndStartsAfreshEachTime) {
  Time::SetScale(0);
  auto& button = Add<ButtonAdvance>();
  button.DelayVisibility = button.DelayInteractableWithVisibility = button.ResetOnEnabled = true;
  button.DelayVisibleTime = 2;
  for (int showing = 0; showing < 2; ++showing) {
    // Restarts a button whose first showing stopped at half opacity; the second must again be
    // invisible after 2 seconds and half visible at 2.55.
    button.SetActive(false);
    button.SetActive(true);
    Wait(2);
    EXPECT_EQ(button.Opacity(), 0);
    Wait(0.55);
    EXPECT_EQ(button.Opacity(), 0.5);
    EXPECT_FALSE(button.Interactable());
  }
  Wait(0.6);
  EXPECT_TRUE(button.Interactable());
}

TEST_F(Widgets, ASecondTapIsIgnoredEvenWhileTheButtonFadesIn) {
  auto& button = Add<ButtonAdvance>();
  button.DisableOnClick = true;
  button.DisableTimeOut = 1;
  int clicks = 0;
  button.OnClick.Listen(owner, [&] { ++clicks; });
  button.DelayTheVisibility();
  Frame();
  // The clicks fall at about 0, 0.6 and 1.2 seconds. With a time-out of 1 second the second is
  // ignored and the third counts, and the running fade must not let the second through.
  for (const int expected : {1, 1, 2}) {
    button.Click();
    EXPECT_EQ(clicks, expected);
    Wait(0.6);
  }
}

TEST_F(Widgets, AListsPoolOnlyGrowsAndItsSizeSettlesSoonAfterItIsShown) {
  // The using-declaration makes the inherited method public here, so that the test can call it.
  struct Numbers : ItemListController<int, Label> {
    using ItemListController::ManageTheList;
  };
  auto& list = Add<Numbers>();
  int viewsWhenBound = 0;
  list.ManageTheList({1, 2, 3}, [&] { viewsWhenBound = list.ViewItemList.Count(); });
  // Read with no wait in between: the callback has already run, and found all three views in
  // place.
  EXPECT_EQ(viewsWhenBound, 3);
  EXPECT_TRUE(list.SizeFitterEnabled());
  Wait(0.2);
  EXPECT_FALSE(list.SizeFitterEnabled());

  list.ManageTheList({});
  // An empty list keeps its three views for later use instead of destroying them.
  EXPECT_EQ(list.ViewItemList.Count(), 3);
  EXPECT_TRUE(list.SizeFitterEnabled());
}

TEST_F(Widgets, AnObjectPoolGivesItsOldestObjectAndMakesOneWhenEmpty) {
  auto& parent = Add<Component>();
  std::queue<Label*> pool;
  ObjectPooling::InitializeObjectPooling(pool, 1, {}, parent);
  const Label* oldest = pool.front();
  // Takes the only pooled object, so the next request finds the queue empty and has to make one.
  Label& first = ObjectPooling::GetItemFromObjectPool(pool, {}, parent);
  Label& second = ObjectPooling::GetItemFromObjectPool(pool, {}, parent);
  EXPECT_EQ(&first, oldest);
  EXPECT_NE(&second, oldest);
  ObjectPooling::ReturnItemItQueue(pool, &first);
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
}

TEST_F(Widgets, APanelThatIsMinimisedWhileItGrowsKeepsItsExtraPartHidden) {
  auto& panel = Add<ChangeHeightOfThePanel>();
  panel.PanelToHideOnMinimize = &panel.Add<Element>();
  panel.MinimizeTheButtonPanel(false);
  Wait(0.15);
  // Interrupts the growth at 0.15 seconds. The extra part must not be shown later on behalf of the
  // movement that was cut off.
  panel.MinimizeTheButtonPanel(true);
  Wait(0.4);
  EXPECT_EQ(panel.Height(), 192);
  EXPECT_FALSE(panel.PanelToHideOnMinimize->IsActive());

  panel.MinimizeTheButtonPanel(false);
  Wait(0.4);
  EXPECT_EQ(panel.Height(), 252);
  EXPECT_TRUE(panel.PanelToHideOnMinimize->IsActive());
}

struct SnappingList : RunTest {
  SnappingList() {
    // `list` is declared further down but initialised before this body runs. The cards have to be
    // appended before Reload can centre card 2.
    for (int card = 0; card < 5; ++card) list.Cards.Append(list.Add<Element>());
    list.Reload(true, 2, false);
    Wait(2);
  }

  ScrollSnapRect& list = Add<ScrollSnapRect>(200);
};

TEST_F(SnappingList, ADragEndsWithACardInTheMiddle) {
  // Cards rest 300 apart with card 2 at 0, so card 0 rests at 600 and card 4 at -600. A slow drag
  // of 20 falls back and one of 40 moves on a card, except past either end. The last case is a
  // flick: 300 in only 4 frames carries the list from card 0 to card 4.
  const struct {
    int from;
    double distance;
    int frames;
    double restsAt;
  } cases[] = {
      {2, 20, 30, 0},   {2, 40, 30, 300},   {2, -40, 30, -300},
      {0, 40, 30, 600}, {4, -40, 30, -600}, {0, -300, 4, -600},
  };
  for (const auto& [from, distance, frames, restsAt] : cases) {
    list.DirectJumpTo(from);
    list.OnBeginDrag(0);
    for (int frame = 1; frame <= frames; ++frame) {
      Frame();
      // Takes the whole distance since the drag began, not the step since the last frame.
      list.OnDrag(distance * frame / frames);
    }
    list.OnEndDrag(distance);
    Wait(3);
    EXPECT_EQ(list.Position(), restsAt) << "from " << from << " by " << distance;
  }
}

TEST_F(SnappingList, TheLatestMoveWinsAndOnlyTheMiddleCardIsEnlarged) {
  list.SetInitialPositionForFirstLoad(0, 2);
  Wait(0.1);
  // Lands while the first move is still running and replaces it. The index 99 is brought down to
  // the last card, 4, hence -600.
  list.DirectJumpTo(99);
  Wait(2);
  EXPECT_EQ(list.Position(), -600);
  EXPECT_EQ(list.Cards[4].Scale(), 1.25);
  EXPECT_EQ(list.Cards[3].Scale(), 0.85);
  // False, as the card is in the middle already.
  EXPECT_FALSE(list.NeedsScrollToCenter(list.Cards[4]));
}

}  // namespace
}  // namespace hearts
