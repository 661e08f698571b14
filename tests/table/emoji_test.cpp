/*
 * Tests the emoji sent to the seats of a table, at two levels. EmojiScreen taps its way through a
 * real view in a window, with the built-in content installed, and checks prices, places and
 * pictures. EmojiRules works on the TableEmoji model alone, with emoji made up in the tests, and
 * checks order, timing, offsets and opacity. In both, time passes only in frames, so an emoji can
 * be looked at just before and just after a step.
 */
#include <QLineF>

#include "economy/wallet/currency.h"
#include "foundation/content/addressable_downloader.h"
#include "foundation/reports/reports_log.h"
#include "foundation/state/orvek_constants.h"
#include "platform/core/link.h"
#include "platform/services/built_in_content.h"
#include "support/source_tree.h"
#include "support/test_run.h"
#include "support/test_screen.h"
#include "table/emoji/table_emoji.h"
#include "ui/messages/scene_overlays.h"

namespace hearts {

class EmojiScene : public Scene {
  Q_OBJECT

 public:
  EmojiScene() : Scene(QUrl::fromLocalFile(SourcePath("tests/table/EmojiScene.qml"))) {}

  HEARTS_PART(SceneOverlays, overlays)
  HEARTS_PART(TableEmoji, emoji)
};

namespace {

using testing::ElementsAre;

constexpr auto kLowCurrency = "You only have sufficient coin for the current game.";

class EmojiScreen : public testing::Test, public TestScreen {
 protected:
  EmojiScreen() {
    Link<ContentService>::Install<BuiltInContent>();
    hearts::Run::Current().Scenes().Persistent().Add<AddressableDownloader>();
    emoji = &LoadScene<EmojiScene>().emoji;
    // Before the list is there, as when a saved game resumes.
    emoji->controller.SetEmojiCanPlayStatus(true);
    Wait(0.5);
  }

  void Open(int seat) {
    // Each seat has a button of its own, named by its number. The wait gives the panel time to
    // open before the caller taps in it.
    Tap(QString("EmojiSendButton%1").arg(seat));
    Wait(1.2);
  }

  QPointF SeatAt(int seat) const {
    // A button without a canvas rectangle counts as an empty one, whose centre is (0, 0).
    return emoji->seats.SeatButton(seat).CanvasRect().value_or(QRectF()).center();
  }

  static void SetBalance(int coins, int gems) {
    Currency::SetCurrencyValue(ECurrency::coin, coins);
    Currency::SetCurrencyValue(ECurrency::gem, gems);
  }

  static std::pair<std::int64_t, std::int64_t> Balance() {
    return {Currency::GetCurrencyValue(ECurrency::coin),
            Currency::GetCurrencyValue(ECurrency::gem)};
  }

  TableEmoji* emoji = nullptr;
};

TEST_F(EmojiScreen, EveryPackagedEmojiReachesItsSeatAtItsPriceAndThenLeavesTheTableAtRest) {
  int sent = 0;
  // Adds 1 for each SEND_EMOJI event and 0 for other events. The count also picks the next seat
  // below.
  ReportsLog::OnAnalyticsLog().Listen(*emoji, [&sent](auto name) { sent += name == "SEND_EMOJI"; });
  const EmojiList list = emoji->controller.GetDownloadedEmojiData();
  ASSERT_GE(list.size(), 12U);
  for (const EmojiDataGameObject& each : list) {
    SCOPED_TRACE(each.emojiID.toStdString());
    // Seat 0 is the player's own. The other emoji go round the table: with 0, 1, 2 and 3 sent, the
    // seat is 1, 2, 3 and 1 again.
    const int seat = each.ForSelfOnly ? 0 : 1 + sent % 3;
    // Set afresh for each emoji, so that its price is the drop from 100 in one currency while the
    // other stays at 100.
    SetBalance(100, 100);
    Open(seat);
    Tap("Emoji_" + each.emojiID);
    EXPECT_FALSE(EmojiPlayController::EmojiPanelIsOpen());
    const auto [coins, gems] = Balance();
    EXPECT_EQ(each.currencyIsGem ? gems : coins, 100 - each.Price);
    EXPECT_EQ(each.currencyIsGem ? coins : gems, 100);

    Wait(1.4);
    Picture("emoji_" + each.emojiID);
    ASSERT_EQ(emoji->player.playing.Count(), 1);
    // An emoji can have parts elsewhere, so it is enough that one clearly visible part is within
    // 70 units of the seat's centre.
    EXPECT_TRUE(std::ranges::any_of(emoji->player.playing[0].parts.Items(), [&](EmojiPart* part) {
      const QPointF centre = part->CanvasRect().value_or(QRectF()).center();
      return part->Opacity() > 0.5 && QLineF(centre, SeatAt(seat)).length() < 70;
    }));
    // With the 1.4 s above, the waits come to 0.1 s more than the emoji's duration.
    Wait(each.EmojiDuration - 1.3);
    EXPECT_TRUE(emoji->player.playing.IsEmpty());
    // No next frame is due, so nothing of the emoji is still animating.
    EXPECT_FALSE(hearts::Run::Current().Loop().SecondsUntilNextFrame());
  }
  EXPECT_EQ(sent, std::ssize(list));
}

TEST_F(EmojiScreen, SelfOnlyEmojiShowAtTheOwnSeatFromTheFirstOpening) {
  // Going back to seat 0 after seat 2 shows that the list follows the seat at each opening.
  for (const int seat : {0, 2, 0}) {
    Open(seat);
    Picture(seat == 0 ? "emoji_panel_own" : "emoji_panel");
    EXPECT_TRUE(EmojiPlayController::EmojiPanelIsOpen());
    EXPECT_EQ(Sees("Emoji_crown"), seat == 0);
    Tap("_closeButton");
    Wait(0.5);
    EXPECT_FALSE(EmojiPlayController::EmojiPanelIsOpen());
  }
  emoji->controller.SetEmojiCanPlayStatus(false);
  EXPECT_FALSE(Sees("EmojiSendButton0"));
}

TEST_F(EmojiScreen, ACoinEmojiMustLeaveTheStakeCoveredAndAGemEmojiNeedNot) {
  // Snowballs cost 30 coins and 500 must remain. From 529 that would leave 499, so the emoji is
  // refused and nothing is paid; from 530 it leaves exactly 500 and is played.
  OrvekConstants::CoinsPerPoint() = 500;
  SetBalance(529, 0);
  Open(1);
  Tap("Emoji_snowballs");
  Wait(1);
  Picture("emoji_low_currency");
  EXPECT_TRUE(Sees(kLowCurrency));
  EXPECT_EQ(Balance().first, 529);
  EXPECT_TRUE(emoji->player.playing.IsEmpty());
  // A tap in the corner puts the message away. The emoji panel is still open behind it, so the
  // next tap needs no Open.
  TapAt({4, 4});
  Wait(1);

  SetBalance(530, 0);
  Tap("Emoji_snowballs");
  Wait(1);
  EXPECT_EQ(Balance().first, 500);

  // No coins at all: a gem emoji is not held to the stake, and its one gem may be the last.
  SetBalance(0, 1);
  Open(2);
  Tap("Emoji_bomb");
  EXPECT_EQ(Balance().second, 0);
  // The snowballs at seat 1 are still playing, and an emoji for seat 2 does not replace them.
  EXPECT_EQ(emoji->player.playing.Count(), 2);
}

class EmojiRules : public RunTest {
 protected:
  // The members below are made before this body runs, so the first frame already includes the
  // emoji part.
  EmojiRules() { Frame(); }

  QStringList Shown() const {
    QStringList names;
    for (const auto* cell : emoji.player.EmojiPanel.list.ItemList) names << cell->EmojiName();
    return names;
  }

  TableEmoji& emoji = Add<TableEmoji>();
  ObjectList<PlayedEmoji>& playing = emoji.player.playing;
};

TEST_F(EmojiRules, AnOpenPanelWaitsForTheListAndShowsCoinsFirstByPriceAndName) {
  emoji.controller.SetEmojiCanPlayStatus(true);
  // A download that brought no list: the seat buttons stay hidden although playing is allowed, and
  // a panel opened anyway shows that it is loading.
  emoji.controller.AllAssetsDownloaded(std::nullopt);
  EXPECT_FALSE(emoji.seats.SeatButton(1).IsActive());
  emoji.controller.OpenEmojiPanel({}, {1, 1}, false);
  EXPECT_TRUE(emoji.player.EmojiPanel.list.LoadingPanel.IsActive());

  const auto priced = [](const char* name, int price, bool gems, const char* preview = "picture") {
    return EmojiDataGameObject{name, name, preview, false, true, price, gems};
  };
  // The list fills the panel that is already open. The emoji without a preview is left out,
  // although it is the cheapest. Coins come before gems whatever the price, then 10 before 20,
  // then a before b at the same price.
  emoji.controller.AllAssetsDownloaded(
      EmojiList{priced("gem", 1, true), priced("dear", 20, false), priced("b", 10, false),
                priced("unseen", 0, false, ""), priced("a", 10, false)});
  EXPECT_FALSE(emoji.player.EmojiPanel.list.LoadingPanel.IsActive());
  EXPECT_THAT(Shown(), ElementsAre("a", "b", "dear", "gem"));
}

TEST_F(EmojiRules, ATwoStepEmojiPlaysOnlyWhereItLandsAndLastsFiveSeconds) {
  // One key at 1 s with opacity 0: the layer fades evenly from 1 to 0 in its first second.
  const EmojiLayer fading{.picture = "a", .keys = {{.at = 1, .opacity = 0, .ease = "linear"}}};
  emoji.player.EmojiToPlay(
      {.emojiID = "x", .DurationOfTwoStep = 1, .DistanceFromPlayer = {0, 0.5}, .layers = {fading}},
      {0, 500}, {300, 100});
  Wait(1);
  // The target is (300, 100), and the distance of 0.5 puts the emoji 36 units above it: 100 - 36 =
  // 64. The opacity is still 1 because the layers start only on landing, after the 1 s of flight.
  EXPECT_EQ(playing[0].Offset(), QPointF(300, 64));
  EXPECT_EQ(playing[0].parts[0].Opacity(), 1);
  Wait(0.5);
  EXPECT_NEAR(playing[0].parts[0].Opacity(), 0.5, 0.02);
  // This makes 4.9 s since the start, with the flight counted in; the next wait makes 5.1 s, past
  // the end.
  Wait(3.4);
  EXPECT_EQ(playing.Count(), 1);
  Wait(0.2);
  EXPECT_EQ(playing.Count(), 0);
}

TEST_F(EmojiRules, MovingPartsKeepTheirOwnSeatAndANewEmojiReplacesOnlyThatSeats) {
  const EmojiLayer ball{
      .picture = "ball", .keys = {{.scale = 0.5}}, .moving = EmojiFlight{1, 0.5, "splat"}};
  const EmojiDataGameObject thrown{.emojiID = "x", .IsOneStepEmoji = true, .layers = {ball}};
  emoji.player.EmojiToPlay(thrown, {10, 10}, {110, 10});
  emoji.player.EmojiToPlay(thrown, {10, 10}, {10, 310});
  Wait(1.6);
  ASSERT_EQ(playing.Count(), 2);
  // With a moving part the emoji itself stays at its start, and the part travels by the
  // difference: 110 - 10 = 100 across and 0 down. On arrival the ball has become the splat at full
  // scale.
  EXPECT_EQ(playing[0].Offset(), QPointF(10, 10));
  EXPECT_EQ(playing[0].parts[0].Offset(), QPointF(100, 0));
  EXPECT_EQ(playing[0].parts[0].Source(), "splat");
  EXPECT_EQ(playing[0].parts[0].Scale(), 1);

  // It is now the turn of the seat at (110, 10). An emoji there is dimmed to 0.4, even one that
  // starts after the turn has changed.
  EmojiController::PlayerTurnChanged({110, 10});
  emoji.player.EmojiToPlay(thrown, {10, 10}, {110, 10});
  // The new emoji takes the place of the old one at its seat and is added at the end, so index 0
  // is now the one at (10, 310).
  ASSERT_EQ(playing.Count(), 2);
  EXPECT_EQ(playing[1].parts[0].Source(), "ball");
  EXPECT_EQ(playing[1].Opacity(), 0.4);
  EmojiController::PlayerTurnChanged({10, 310});
  EXPECT_EQ(playing[1].Opacity(), 1);

  EmojiController::DestroyLastPlayedEmoji();
  ASSERT_EQ(playing.Count(), 1);
  // The one left is at (10, 310), whose turn it is.
  EXPECT_EQ(playing[0].Opacity(), 0.4);
}

}  // namespace
}  // namespace hearts

#include "emoji_test.moc"
