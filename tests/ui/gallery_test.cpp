#include "ui/gallery.h"

#include "platform/core/time.h"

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
  Type("<b>Ada\n");
  Wait(0.5);
  Picture("kit-controls");

  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(gallery.Sound.On());
  EXPECT_GT(gallery.Speed.Value(), 0.5);
  EXPECT_EQ(entered, "<b>Ada");
}

TEST_F(GalleryTest, AChangeOfLanguageRedrawsEveryLabel) {
  Tap("LanguageRussian");
  Wait(0.1);
  Picture("kit-russian");
  EXPECT_EQ(TextOf("PlayButton"), "ДА");
  EXPECT_EQ(TextOf("Status"), "Загрузка");
  EXPECT_TRUE(Sees("Нет подключения к интернету"));
}

TEST_F(GalleryTest, AWrappingTextWithoutAHeightGrowsInsteadOfShrinking) {
  const QRectF text = RectOf("The lowest score wins");
  EXPECT_GT(text.height(), text.width() / 4) << "two lines at full size";
}

TEST_F(GalleryTest, APanelCoversTheSceneScrollsAndClosesAtTimeScaleZero) {
  Time::SetScale(0);
  gallery.Sample.Open();
  Wait(0.6);
  Picture("kit-panel");
  EXPECT_FALSE(CanTap("PlayButton"));
  Drag("Row2", {0, -120});
  Wait(1);
  EXPECT_FALSE(Sees("Row0"));

  Tap("_closeButton");
  Wait(0.3);
  EXPECT_TRUE(CanTap("PlayButton"));

  gallery.Sample.Open();
  Wait(0.6);
  EXPECT_TRUE(Sees("Row0")) << "its content is made anew";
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
  EXPECT_FALSE(Sees("PositiveButton") || Sees("NeutralButton"));
}

TEST_F(GalleryTest, AToastTakesNoTouchesButTheLoadingCoverDoes) {
  ShowToast("No Internet Connection", ToastType::noInternet);
  Wait(0.5);
  Picture("kit-toast");
  EXPECT_TRUE(Sees("Toast") && CanTap("PlayButton"));
  Wait(3);
  EXPECT_FALSE(Sees("Toast"));

  gallery.overlays.messages.ShowLoadingPanel(true, "Loading");
  Wait(0.7);
  Picture("kit-loading");
  EXPECT_FALSE(CanTap("PlayButton"));

  gallery.overlays.messages.ShowNoInternetPanel(true);
  Wait(5);
  Picture("kit-no-internet");
  Tap("_closeButton");
  EXPECT_TRUE(CanTap("PlayButton"));
}

// A missing face is a QML warning, which fails the test.
TEST_F(GalleryTest, EveryCardOfEveryDesignIsDrawn) {
  gallery.Cards.SetActive(true);
  Frame();
  Picture("kit-cards");
  EXPECT_TRUE(Sees("Cards"));
}

}  // namespace
}  // namespace hearts
