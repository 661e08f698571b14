/*
 * Joins the game engine to the table's parts. Requests from the engine pass straight on to the
 * camera, layout, touch handling, bots or interface, while one listener tells the engine and touch
 * about a refitted camera and another lets the trophy banner shift the camera. Nothing is kept
 * here but a reference to the table, so each answer is read afresh from the part that holds it.
 */
#include "table/table_director.h"

#include "table/card_table.h"
#include "ui/panels/panels_handler_event.h"

namespace hearts {

// Both listeners are in place before the engine starts, so a refit or a trophy move during the
// start is not missed.
void TableDirector::OnStarted() {
  _table.camera.OnFitted.Listen(*this, [this] {
    _table.engine.FollowLayout();
    _table.touch.MarkPicksAgain();
  });
  _table.ui.Banners.Trophy.OnCameraMoved.Listen(*this, [&camera = _table.camera](QPointF place) {
    // A camera that moves right makes the table slide left, so x changes sign. World y points up
    // and canvas y down, so y keeps its sign: a place of (1, 2) at 50 canvas units each gives an
    // offset of (-50, 100).
    camera.SetOffset(QPointF(-place.x(), place.y()) * camera.Unit());
  });
  _table.engine.Start(*this);
}

const std::vector<BotProfile>& TableDirector::BotProfileList() const {
  return _table.bots.BotProfileList();
}

std::vector<BotProfile> TableDirector::GetBotsList(int numberOfBots) {
  return _table.bots.GetBotsList(numberOfBots);
}

QPointF TableDirector::SeatPosition(Seat seat) const { return _table.camera.SeatPosition(seat); }

// The badge is laid out on the canvas, so its centre is converted to world units to match the
// other positions. Without a rectangle for the badge, the seat itself stands in.
QPointF TableDirector::PointsPosition(Seat seat) const {
  const auto badge = _table.engine.Seats[seat].HandTextPanel.CanvasRect();
  return badge ? _table.camera.ToWorld(badge->center()) : SeatPosition(seat);
}

void TableDirector::ArrangePlayerCard(Card& card, int slot) {
  _table.layout.ArrangePlayerCard(card, slot);
}

// The human's hand can be touched, so the positions that the layout works out for it are handed on
// to touch. The other hands need only the layout.
void TableDirector::ArrangePlayerCards(Seat seat, const Cards& hand) {
  if (seat == kHumanSeat) {
    _table.touch.SetCardsPositions(_table.layout.RearrangePlayerCard(hand));
  } else {
    _table.layout.ArrangeOtherPlayerCards(hand, seat);
  }
}

// Each case returns, so nothing falls through. There is no default, which lets a compiler that
// checks enum switches point out a part added without a case.
void TableDirector::Show(TablePart part, bool shown) {
  UIManagerHearts& ui = _table.ui;
  switch (part) {
    case TablePart::topPanel:
      return ui.ShowTopPanel(shown);
    case TablePart::emojiButtons:
      return _table.emoji.controller.SetEmojiCanPlayStatus(shown);
    case TablePart::loadingPanel:
      return ui.ShowLoadingSavedGamePanel(shown);
    case TablePart::redistributionPanel:
      return ui.ShowRedistributionPanel(shown);
    case TablePart::passIndicator:
      return ui.ShowPassIndicator(shown);
    case TablePart::passButton:
      return ui.passBtn.SetActive(shown);
    case TablePart::thrownHistory:
      return ui.OfferThrownCardHistory(shown);
    case TablePart::skipButton:
      return ui.ShowSkipButton(shown);
    case TablePart::heartBrokenMark:
      return ui.HeartBrokenHolder.SetActive(shown);
    case TablePart::queenMark:
      return ui.QueeenOfSpadeHolder.SetActive(shown);
    case TablePart::heartBrokenBanner:
      return ui.Banners.ShowBrokenHeart(shown);
    case TablePart::queenBanner:
      return ui.Banners.QueenOfSpadesShown.SetActive(shown);
    case TablePart::moonBanner:
      return ui.Banners.ShowShootMoon(shown);
    case TablePart::nextRoundButton:
      return ui.WinnerPanel.ContinueToNextRound.SetActive(shown);
    case TablePart::turnBanner:
      return ui.TurnBanner.SetNotificationPanel(shown);
    case TablePart::scoreBoard:
      return ui.WinnerPanel.ShowWinnerPanel(shown);
  }
}

void TableDirector::UpdateRound(int roundNumber) { _table.ui.UpdateRound(roundNumber); }

void TableDirector::SetNotificationMessage(const QString& message) {
  _table.ui.TurnBanner.SetNotificationMessage(message);
}

void TableDirector::ResetForDeal() {
  _table.touch.Reset();
  _table.layout.Reset();
  ResetThrownCardsHistory();
}

void TableDirector::UpdateThrownCardHistory(int cardIndex, bool replayed) {
  _table.ui._thrownCardHistoryPanel.UpdateThrownCard(cardIndex, replayed);
  _table.seats.Refresh();
}

// ResetForDeal ends here too, so a new deal also gives the panel its touch back.
void TableDirector::ResetThrownCardsHistory() {
  _table.ui._thrownCardHistoryPanel.ResetThrownCardsHistory();
  _table.ui._thrownCardHistoryPanel.ResumeGameTouch();
}

// Puts away what could cover the scores before their animation begins. The emoji and the top panel
// are not brought back here; that takes a later Show for each.
void TableDirector::AnimateScoreCall() {
  if (_table.ui.ViewScoreButton) _table.ui.ViewScoreBoard(false);
  _table.emoji.controller.SetEmojiCanPlayStatus(false);
  PanelsHandlerEvent::OnForceCLoseAllPanels().Raise();
  _table.ui.ShowTopPanel(false);
  _table.ui.WinnerPanel.AnimateScore();
}

void TableDirector::ShowResults(const std::array<Seat, kSeatCount>& seatsByRank) {
  _table.ui.ShowTopPanel(false);
  _table.ui.RankPanel.UpdateResultPlayerListAccordingToRank(seatsByRank);
}

}  // namespace hearts
