/*
 * Works the gallery scene in a window by taps, drags and typing, and checks the models as well as
 * what can be seen and tapped. Pictures of the states are taken on the way. Several tests set the
 * time scale to 0, to show that panels, dialogs and the loading dots run in real time and answer
 * while the game stands still. The waits give an animation its time before the next check.
 */
#include "ui/gallery.h"

#include "platform/core/time.h"
#include "ui/localization/localization_manager.h"
#include "ui/messages/message_panels_handler.h"

namespace hearts {
namespace {

TEST_F(GalleryTest, ControlsPassGesturesToTheirModels) {
  int clicks = 0;
  QString entered;
  gallery.PlayButton.OnClick.Listen(gallery, [&] { ++clicks; });
  gallery.Name.OnEndEdit.Listen(gallery, [&](const QString& text) { entered = text; });

  Tap("PlayButton");
  Tap("Sound");
  Drag("Speed", {30, 0});
  Tap("Name");
  // The newline ends the edit and is not part of the text. The tag has to arrive as it was typed.
  Type("<b>Ada\n");
  Wait(0.5);
  Picture("kit-controls");

  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(gallery.Sound.On());
  EXPECT_GT(gallery.Speed.Value(), 0.5);
  EXPECT_EQ(entered, "<b>Ada");
}

TEST_F(GalleryTest, AChangeOfLanguageRedrawsEveryLabel) {
  // Shown before the language changes, so a toast that is already up has to be translated too.
  ShowToast("No Internet Connection", ToastType::noInternet);
  Wait(0.5);
  Tap("LanguageRussian");
  Wait(0.1);
  Picture("kit-russian");
  EXPECT_EQ(TextOf("PlayButton"), "ДА");
  EXPECT_EQ(TextOf("Status"), "Загрузка");
  EXPECT_TRUE(Sees("Нет подключения к интернету"));
  // No text on screen is still an English key that has a Russian translation of its own.
  const LanguageScript& russian = LocalizationManager::CurrentLanguage();
  for (const SeenItem& item : See()) {
    // A text that is no key, such as a finished translation, is passed over. One that is a key
    // passes only if its translation is the same word.
    if (russian.Find(item.text))
      EXPECT_EQ(russian.text(item.text), item.text) << qPrintable(item.name);
  }

  // The 150 takes the place of xx in the translated sentence.
  AskToConfirm(Tr("New Game"),
               Tr("You will lose xx coins. <br> Do you want to start new game ?", 150), {});
  Wait(0.6);
  Picture("kit-russian-confirm");
  EXPECT_EQ(TextOf("NegativeButton"), "НЕТ");
}

TEST_F(GalleryTest, AWrappingTextWithoutAHeightGrowsInsteadOfShrinking) {
  const QRectF text = RectOf("The lowest score wins");
  // Measured against the width: a text 200 wide has to be more than 50 high, which a single line
  // would not reach.
  EXPECT_GT(text.height(), text.width() / 4) << "two lines at full size";
}

TEST_F(GalleryTest, APanelCoversTheSceneScrollsAndClosesAtTimeScaleZero) {
  Time::SetScale(0);
  gallery.Sample.Open();
  Wait(0.6);
  Picture("kit-panel");
  EXPECT_FALSE(CanTap("PlayButton"));
  // Dragging up by 120 scrolls the first row out of sight.
  Drag("Row2", {0, -120});
  Wait(1);
  EXPECT_FALSE(Sees("Row0"));

  Tap("_closeButton");
  Wait(0.3);
  EXPECT_TRUE(CanTap("PlayButton"));

  // The second opening starts at the top again: Row0 is back although it was scrolled away before.
  gallery.Sample.Open();
  Wait(0.6);
  EXPECT_TRUE(Sees("Row0")) << "its content is made anew";
  // The corner lies outside the panel, on the dimmed room, and the Sample part is set to close on
  // a tap there.
  TapAt({2, 2});
  Wait(0.3);
  EXPECT_FALSE(gallery.Sample.IsActive());
}

TEST_F(GalleryTest, ThePanelOpenedLastIsInFrontWhereverItWasDeclared) {
  gallery.Sample.Open();
  AskToConfirm("New game", "Your stake for this game will be lost. Start a new one?", {});
  Wait(0.6);
  Picture("kit-confirm");
  EXPECT_TRUE(CanTap("PositiveButton"));

  // Brings the panel that was opened first in front of the dialog, whose button is then covered.
  gallery.Sample.BringToFront();
  EXPECT_FALSE(CanTap("PositiveButton"));
}

TEST_F(GalleryTest, AnAdvertisementOfferShowsItsPictureAndOneButton) {
  AdConfirmativePanelMessage offer;
  offer.title = "Not enough coins";
  offer.message = "Watch a short video to get 500 coins.";
  offer.image = "Images/catalogue/coin_multiple";
  ShowMessage(offer);
  Wait(0.6);
  Picture("kit-offer");
  EXPECT_TRUE(CanTap("RewardVideoButton"));
  // Accepting goes through the video button alone, so neither of the usual buttons may be there.
  EXPECT_FALSE(Sees("PositiveButton") || Sees("NeutralButton"));
}

TEST_F(GalleryTest, AToastTakesNoTouchesButTheLoadingCoverDoes) {
  ShowToast("No Internet Connection", ToastType::noInternet);
  Wait(0.5);
  Picture("kit-toast");
  // The toast is visible, yet a tap still reaches the button of the scene.
  EXPECT_TRUE(Sees("Toast") && CanTap("PlayButton"));
  Wait(3);
  EXPECT_FALSE(Sees("Toast"));

  // The dots count in real time, so they go on while the game stands still.
  Time::SetScale(0);
  gallery.overlays.messages.ShowLoadingPanel(true, "Loading");
  Wait(0.7);
  Picture("kit-loading");
  EXPECT_FALSE(CanTap("PlayButton"));
  const Label& dots =
      gallery.overlays.messages.LoadingPanelScript.LoadingAnimationScript._loadingDotText;
  // Keeps the text of this moment, since the label itself changes during the wait.
  const QString before = dots.Text();
  Wait(0.2);
  EXPECT_NE(dots.Text(), before);

  // Unlike the toast, this panel is still up after 5 s and waits for its button. The loading cover
  // is not switched off by the test, yet the scene can be tapped at the end, so it has to go along
  // with this panel.
  gallery.overlays.messages.ShowNoInternetPanel(true);
  Wait(5);
  Picture("kit-no-internet");
  Tap("_closeButton");
  EXPECT_TRUE(CanTap("PlayButton"));
}

// Opened as a screen opens it, and closed by a finger on its button or on the dimmed room behind.
TEST_F(GalleryTest, EveryPanelMotionComesAndGoesUnderTheFingerAtTimeScaleZero) {
  Time::SetScale(0);
  for (PanelWithDotWeen* panel : gallery.Motions.Items()) {
    const QString name = panel->objectName();
    const bool animated = name != "noAction";
    // Each panel is opened twice, so the second round also shows that closing left it fit to open
    // again.
    for (const bool onTheRoom : {false, true}) {
      SCOPED_TRACE(qPrintable(name + (onTheRoom ? " on the room" : " on its button")));
      panel->Open();
      // Still in the middle of the motion, but the scene behind is already covered.
      Wait(0.1);
      EXPECT_FALSE(CanTap("PlayButton"));
      if (animated && !onTheRoom) Picture("kit-motion-" + name);
      Wait(0.3);
      EXPECT_TRUE(CanTap(name) && CanTap("_closeButton"));

      if (onTheRoom) {
        TapAt({2, 2});
      } else {
        Tap("_closeButton");
      }
      // Checked right after the tap, without a wait. An animated panel is still active and still
      // covers the scene; the one with noAction is gone at once, and the button behind it is live.
      EXPECT_EQ(panel->IsActive(), animated) << "it animates out";
      EXPECT_EQ(CanTap("PlayButton"), !animated) << "nothing behind it is live while it goes";
      Wait(0.3);
      EXPECT_FALSE(panel->IsActive());
      EXPECT_TRUE(CanTap("PlayButton"));
    }
  }
}

TEST_F(GalleryTest, EveryKindOfDialogAnswersTheFingerAtTimeScaleZero) {
  QString ran;
  // Makes an action that adds its word to ran. Words are joined and not replaced, so an action
  // that runs twice can be told from one that runs once.
  const auto note = [&ran](const char* what) { return [&ran, what] { ran += what; }; };
  InformativePanelMessage information;
  information.DontShowNeutralBtn = false;
  information.neutralAction = note("ok");
  LowCurrencyInformPanelMessage lowCurrency;
  lowCurrency.DontShowNeutralBtn = false;
  lowCurrency.neutralAction = note("buy");
  ConfirmativePanelMessage confirmation;
  confirmation.positiveAction = note("yes");
  confirmation.negativeAction = note("no");
  UpdatePanelMessage update;
  update.positiveButtonText = "Update";
  update.negativeButtonText = "Later";
  update.positiveAction = note("store");
  update.negativeAction = note("later");
  UpdatePanelMessage requiredUpdate;
  // These two settings make an update that can't be put off: neither the room behind nor the
  // Escape key is a way out.
  requiredUpdate.useOnlyGivenButtonClicks = true;
  requiredUpdate.canCloseWithEscapeButton = false;
  requiredUpdate.positiveButtonText = "Update";
  requiredUpdate.positiveAction = note("store");
  AnnouncementPanelMessage announcement;
  announcement.DontShowNeutralBtn = false;
  announcement.announcementSeen = note("seen");
  AdConfirmativePanelMessage offer;
  offer.closeButtonAction = note("declined");
  PanelMessageDto plain;
  // The plain message has no action of its own and closes on a tap beside it, so nothing is
  // expected in ran.
  plain.canCloseWithOverlayPanel = true;

  struct Case {
    const char* picture;
    PanelMessage record;
    // Where the finger lands; empty for the dimmed room.
    QString tap;
    QString ran;
  };
  std::vector<Case> cases{
      {"information", information, "OK", "ok"},
      {"low-currency", lowCurrency, "Buy More", "buy"},
      {"confirmation", confirmation, "YES", "yes"},
      {"confirmation-closed", confirmation, "ClosePanelBtn", "no"},
      {"update", update, "Later", "later"},
      {"required-update", requiredUpdate, "Update", "store"},
      {"announcement", announcement, "Ok", "seenseen"},
      {"offer", offer, "ClosePanelBtn", "declined"},
      {"plain", plain, "", ""},
  };
  Time::SetScale(0);
  for (auto& [picture, record, tap, expected] : cases) {
    SCOPED_TRACE(picture);
    const auto title = QString("Title of ") + picture;
    // One function serves all the kinds, because each can be taken as a PanelMessageDto. It
    // changes the record in place, and the title, different for each case, later tells whether
    // this dialog is still on screen.
    std::visit(
        [&title](PanelMessageDto& kind) {
          kind.title = title;
          kind.message = "Tapped by a finger, with the game standing still.";
        },
        record);
    ran.clear();
    ShowMessage(record);
    Wait(0.6);
    Picture(QString("kit-dialog-") + picture);
    EXPECT_TRUE(Sees(title));
    EXPECT_FALSE(CanTap("PlayButton"));

    if (tap.isEmpty()) {
      TapAt({2, 2});
    } else {
      Tap(tap);
    }
    Wait(0.6);
    EXPECT_EQ(ran, expected);
    // Only the required update remains after its button was tapped; the ordinary one closes like
    // the other kinds.
    const bool stays = std::holds_alternative<UpdatePanelMessage>(record) &&
                       std::get<UpdatePanelMessage>(record).useOnlyGivenButtonClicks;
    EXPECT_EQ(Sees(title), stays);
    if (stays) {
      EXPECT_FALSE(Sees("ClosePanelBtn"));
      // The tap on the room must do nothing, and the second tap on Update runs the action again:
      // store and store make storestore.
      TapAt({2, 2});
      Tap("Update");
      Wait(0.6);
      EXPECT_EQ(ran, "storestore") << "only its one button answers";
      // No touch closes this dialog, so it is switched off directly. Otherwise it would cover the
      // scene in the next case.
      gallery.overlays.dialogs.MessagePanels[0].SetActive(false);
    }
    EXPECT_TRUE(CanTap("PlayButton"));
  }
}

// A missing face is a QML warning, which fails the test.
TEST_F(GalleryTest, EveryCardOfEveryDesignIsDrawn) {
  gallery.Cards.SetActive(true);
  Frame();
  Picture("kit-cards");
  EXPECT_TRUE(Sees("Cards"));

  gallery.SetCardsGreyed(true);
  Frame();
  Picture("kit-cards-greyed");
  // Put away first, so that the cards and the backs do not share a picture.
  gallery.Cards.SetActive(false);
  gallery.Backs.SetActive(true);
  Frame();
  Picture("kit-backs");
  EXPECT_TRUE(Sees("Backs"));
}

}  // namespace
}  // namespace hearts
