/*
 * Tests the rules of dialogs and toasts on the model alone, by clicking the buttons directly. A
 * message shown goes to a box of SceneOverlays, which is used again for later messages, so much of
 * what is checked is that nothing of the previous message remains. Actions add their word to ran,
 * which shows which of them ran and how often.
 */
#include "foundation/scenes/advertising.h"
#include "platform/core/time.h"
#include "support/test_run.h"
#include "ui/messages/scene_overlays.h"

namespace hearts {
namespace {

class MessagesTest : public RunTest {
 protected:
  Action Note(const char* what) {
    return [this, what] { ran += what; };
  }
  DialogueBox& Dialog(int index = 0) { return overlays.dialogs.MessagePanels[index]; }

  SceneOverlays& overlays = Add<SceneOverlays>();
  QString ran;
};

TEST_F(MessagesTest, AConfirmationIsAnsweredOnceHoweverOftenItIsTapped) {
  // Shown first so that box 0 exists: the pointers below are to its buttons and stay good because
  // each later message uses the same box.
  AskToConfirm("", "", {});
  const std::vector<std::pair<Button*, QString>> cases{{&Dialog().PositiveButton, "yes"},
                                                       {&Dialog().NegativeButton, "no"},
                                                       {&Dialog().ClosePanelBtn, "no"}};
  for (const auto& [button, expected] : cases) {
    ran.clear();
    AskToConfirm("Title", "Sure?", Note("yes"), Note("no"));
    // Neither this click beside the dialog nor the click after the answer may add to ran.
    Dialog().OverlayPanel.Click();
    button->Click();
    Dialog().PositiveButton.Click();
    EXPECT_EQ(ran, expected);
  }
  EXPECT_EQ(overlays.dialogs.MessagePanels.Count(), 1);
}

TEST_F(MessagesTest, AMessageShownByAnAnswerStaysOpen) {
  // The answer shows a new message in the box that is just closing. The wait shows that the end of
  // the first closing does not take the second message with it.
  AskToConfirm(
      "First", "", [] { ShowInformation("Second", ""); }, Note("no"));
  Dialog().PositiveButton.Click();
  Wait(1);
  EXPECT_TRUE(Dialog().IsOpen() && overlays.panels.IsPanelOpen());
  EXPECT_EQ(Dialog()._titleText.Text(), "Second");
  EXPECT_FALSE(Dialog().PositiveButton.IsActive());
  // The no of the first message must be gone, so closing the second runs nothing.
  Dialog().ClosePanelBtn.Click();
  EXPECT_EQ(ran, "");
}

TEST_F(MessagesTest, TheNeutralButtonIsOptionalButItsActionRunsOnAnyClose) {
  LowCurrencyInformPanelMessage record;
  record.neutralAction = Note("neutral");
  // An unknown picture falls back to the default one.
  record.image_url = "not in the catalogue";
  ShowMessage(record);
  EXPECT_FALSE(Dialog().NeutralButton.IsActive());
  EXPECT_EQ(Dialog()._imageForMessage.Source(), DialogueBox::DefaultSprite);
  // The button is hidden, but closing the dialog still runs its action.
  Dialog().ClosePanelBtn.Click();

  record.DontShowNeutralBtn = false;
  ShowMessage(record);
  EXPECT_EQ(Dialog()._neutralButtonText.Text(), "Buy More");
  Dialog().NeutralButton.Click();
  EXPECT_EQ(ran, "neutralneutral");
}

TEST_F(MessagesTest, ARequiredUpdateCannotBeDismissedAndLeavesNoTrace) {
  UpdatePanelMessage update;
  update.useOnlyGivenButtonClicks = true;
  update.positiveAction = Note("store");
  ShowMessage(update);
  // The update stays open, so each click runs the action again. Closing by code is refused as
  // well, and a message shown meanwhile does not take over the box.
  Dialog().NeutralButton.Click();
  Dialog().NeutralButton.Click();
  Dialog().CloseThePanel(true);
  ShowInformation("", "");
  EXPECT_EQ(ran, "storestore");
  EXPECT_TRUE(Dialog().IsOpen());
  EXPECT_FALSE(Dialog().ClosePanelBtn.IsActive());

  // Switched off directly, the box is free again, and the restrictions of the update must not
  // carry over.
  Dialog().SetActive(false);
  ShowInformation("", "");
  EXPECT_TRUE(Dialog().ClosePanelBtn.IsActive());
  Dialog().NeutralButton.Click();
  EXPECT_FALSE(Dialog().IsOpen());
}

TEST_F(MessagesTest, AnOfferClosesOnlyForTheRewardThatItAskedFor) {
  AdConfirmativePanelMessage offer;
  offer.closeButtonAction = Note("declined");
  ShowMessage(offer);
  const auto& result = Advertising::OnRewardAdsViewedSuccessfully();
  Dialog().RewardVideoButton.Click();
  // The failed video uses up the request. The success that follows belongs to no request of this
  // dialog and leaves it open.
  result.Raise(false);
  result.Raise(true);
  EXPECT_TRUE(Dialog().IsOpen());

  Dialog().RewardVideoButton.Click();
  result.Raise(true);
  EXPECT_FALSE(Dialog().IsActive());
  // Closing on the reward is no refusal, so the declined action stays out.
  EXPECT_EQ(ran, "");

  ShowMessage(offer);
  Dialog().ClosePanelBtn.Click();
  EXPECT_EQ(ran, "declined");
}

TEST_F(MessagesTest, ToastsTakeTurnsAndExpireInGameTime) {
  const auto& toasts = overlays.toasts.toasts;
  Time::SetScale(1.5);
  ShowToast("one", ToastType::time);
  ShowToast("two");
  ShowToast("three");
  // Three toasts share two boxes: the third takes over the first box, which is already closing.
  ASSERT_EQ(toasts.Count(), 2);
  // At scale 1.5 these are 2.85 s of game time: the second toast is gone and the third still
  // stands, without the icon of the first.
  Wait(1.9);
  EXPECT_TRUE(toasts[0].IsOpen()) << "it was taken again while it was closing";
  EXPECT_EQ(toasts[0]._messageText.Text(), "three");
  EXPECT_FALSE(toasts[0]._icon.IsActive() || toasts[1].IsActive() || overlays.panels.IsPanelOpen());
  Wait(0.5);
  EXPECT_FALSE(toasts[0].IsActive());
}

}  // namespace
}  // namespace hearts
