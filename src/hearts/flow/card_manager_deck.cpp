/*
 * Builds the deck and deals it. CreateShuffleAndDistributeCards resets table and players, fills
 * `ShuffleDeckCard` in dealing order, stacks it at the dealer and starts SpreadCard, which takes
 * cards off the front until EndTheDeal sorts, lays out and saves the hands. ReDistribute enters
 * the same path with the collected hands in that list. FollowLayout puts things back in place when
 * the table's layout changes, depending on the phase.
 */
#include "economy/profile/profile.h"
#include "foundation/reports/print_log.h"
#include "foundation/state/constant.h"
#include "hearts/cards/utility_vantle.h"
#include "hearts/flow/timings.h"
#include "hearts/hearts_engine.h"
#include "hearts/rules/rules.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

constexpr int kDealtCardOrder = 55;

bool IsFirstGame() {
  // The game being played may already be counted as started, hence up to 1.
  return Profile::GetPlayerTotalStats(EPlayerStats::games_completed) == 0 &&
         Profile::GetPlayerTotalStats(EPlayerStats::games_started) <= 1;
}

CardValues FirstGameDeck(int round) {
  const std::array decks{&Constant::Deck1, &Constant::Deck2, &Constant::Deck3, &Constant::Deck4,
                         &Constant::Deck5};
  CardValues deck;
  // Round 3 takes Deck3, and rounds after the fifth go back to Deck1. Rounds count from 1; with 0
  // or less `at` throws.
  const int number = round <= std::ssize(decks) ? round : 1;
  for (const int index : *decks.at(static_cast<std::size_t>(number - 1))) deck.push_back({index});
  return deck;
}

void ReturnToDeck(Card& card) {
  card.SetActive(true);
  // Place also ends any move or resize left from the last round, which would otherwise pull the
  // card away from the deck.
  card.Place({}, 1);
  card.SetRotation(0);
  card.SetOpacity(1);
  card.SetFace(false);
  card.SetCardGlow(false);
  card.SetTouchable(false);
  card.ResetColor();
}

}  // namespace

void CardManagerHearts::CreateNewDeck() {
  // NewDeck's order matters, because GetCardOfIndex uses a card's Index as its position in this
  // list.
  for (const CardValue value : NewDeck()) _engine.CardObjects.Append(_engine.Add<Card>(value));
}

Card& CardManagerHearts::GetCardOfIndex(int cardIndex) const {
  return _engine.CardObjects[cardIndex];
}

void CardManagerHearts::CreateShuffleAndDistributeCards() {
  // Set before any card moves, as FollowLayout leaves the hands alone in this phase.
  _engine.Enter(GamePhase::dealing);
  _engine.Table().ResetForDeal();
  for (PlayerHearts* player : _engine.Seats.GetPlayers()) player->ResetPlayers();
  for (const CardValue value : ShuffleTheDeck()) {
    ShuffleDeckCard.push_back(&GetCardOfIndex(value.Index));
    ReturnToDeck(*ShuffleDeckCard.back());
  }
  ArrangeTheShuffleDeckCards();
  _engine.Flow().StartTask(SpreadCard());
}

void CardManagerHearts::ReDistribute() {
  // Has to be set before the deal, or a first game would get its fixed deck once more.
  _redistributeCalled = true;
  Preferences::SetInt("vantlefirstthrow", 1);
  // The hands are collected as they lie, and shuffled from that order.
  for (const PlayerHearts* player : _engine.Seats.GetPlayers()) {
    std::ranges::copy(player->CardList, std::back_inserter(ShuffleDeckCard));
  }
  CreateShuffleAndDistributeCards();
}

CardValues CardManagerHearts::ShuffleTheDeck() {
  const int round = _engine.Game.GetGameRoundCount();
  if (!_redistributeCalled && IsFirstGame()) {
    PrintLog::Log("First Game ************");
    PrintLog::Log(QString("round: %1").arg(round));
    return FirstGameDeck(round);
  }
  // The list holds cards here after ReDistribute; a finished deal has emptied it, which leads to a
  // new deck.
  CardValues deck = ShuffleDeckCard.empty() ? NewDeck() : ValuesOf(ShuffleDeckCard);
  ShuffleDeckCard.clear();
  Shuffle(deck, Random::Play());
  return deck;
}

void CardManagerHearts::ArrangeTheShuffleDeckCards() {
  const Seat dealer = DealerOf(_engine.Game.GetGameRoundCount());
  const QPointF place =
      UtilityVantle::GetCardDistributionPosition(dealer, _engine.Table().SeatPosition(dealer));
  int order = kCardsInDeck;
  for (Card* card : ShuffleDeckCard) {
    card->SetPosition(place);
    // The orders count down, so the front card, which is dealt first, lies on top.
    card->SetSortingOrder(order--);
  }
}

Task CardManagerHearts::SpreadCard() {
  GameTable& table = _engine.Table();
  table.Show(TablePart::topPanel, false);
  table.Show(TablePart::emojiButtons, false);
  co_await Seconds(timing::kBeforeDeal);

  table.Show(TablePart::turnBanner, false);
  const Seat dealer = DealerOf(_engine.Game.GetGameRoundCount());
  // Counting from 1 gives the first card to the seat after the dealer and the fourth to the
  // dealer.
  for (int count = 1; count <= kCardsInDeck; ++count) {
    co_await Seconds(timing::kBetweenDealtCards);
    Card& card = *ShuffleDeckCard.front();
    // A dealt card must leave the list, or FollowLayout would move it back to the dealer's deck.
    ShuffleDeckCard.erase(ShuffleDeckCard.begin());
    DealTo(_engine.Seats[SeatAfter(dealer, count)], card);
    if (count % 2 == 0) MainAudioManager::Play(SoundToPlayEnum::CardSpread);
  }
  co_await Seconds(timing::kAfterDeal);
  EndTheDeal();
}

void CardManagerHearts::DealTo(PlayerHearts& player, Card& card) {
  // 55 is above the orders of the waiting deck, so a card in flight is drawn over it.
  card.SetSortingOrder(kDealtCardOrder);
  card.SetTouchable(true);
  player.AddCards({&card});
  if (player.Id == kHumanSeat) {
    // The card has already been added, so its slot is the size less 1.
    _engine.Table().ArrangePlayerCard(card, static_cast<int>(player.CardList.size()) - 1);
    return;
  }

  constexpr double kScatter = 0.2;
  constexpr double kDealtScale = 0.3;
  QPointF pile = _engine.Table().SeatPosition(player.Id);
  // Up to 0.2 units either way makes the pile look untidy. It draws on Decoration() and not on
  // Play(), which shuffles the deck.
  pile.rx() += Random::Decoration().Real(-kScatter, kScatter);
  pile.ry() += Random::Decoration().Real(-kScatter, kScatter);
  card.RotateToDestination(180, pile, std::nullopt, timing::kCardMove, [this, &player] {
    if (player.CountCardAndArrangeThem()) _engine.Seats.ArrangePlayerCards(player.Id);
  });
  // Comes after RotateToDestination, because starting a move stops a running resize.
  card.Resize(kDealtScale, timing::kCardMove);
}

void CardManagerHearts::EndTheDeal() {
  // Sorted before the layout, which would otherwise show the hands in dealing order.
  for (PlayerHearts* player : _engine.Seats.GetPlayers()) player->SortPlayerCard();
  _engine.Seats.ArrangePlayersCards();
  _engine.Game.cardSpread = true;
  _engine.Game.canPassCard = true;
  PrintLog::Log(QString("humanId == %1").arg(kHumanSeat));
  _engine.Game.OfferRedistribution();
  // Saved once the hands are sorted and the flags set, so the save is made from a finished deal.
  _engine.Saves.SaveHeartsGame();
  _engine.Table().Show(TablePart::topPanel, true);
}

void CardManagerHearts::FollowLayout() {
  const GamePhase phase = _engine.Phase();
  // Runs in every phase; outside a deal the list is normally empty and nothing moves.
  ArrangeTheShuffleDeckCards();
  // The deal ends by laying out the hands, and a gather has its own course.
  if (phase == GamePhase::dealing) return;
  _engine.Seats.ArrangePlayersCards();
  if (phase == GamePhase::gathering) return;
  for (Card* card : CurrentThrownCards) {
    // Each card of the trick goes to the spot of the seat that played it, so a new layout keeps
    // them matched.
    card->SetPosition(_engine.Table().TrickSpot(card->ParentListIndex));
  }
  if (phase == GamePhase::humanTurn) GlowCardAllowedToTouch();
}

}  // namespace hearts
