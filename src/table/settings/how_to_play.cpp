/*
 * Holds the lessons and shows them one page at a time. Lessons builds the whole list, and TurnTo
 * copies one entry into the labels, the figures and the page properties. The header's OnEnabled
 * starts at page 0, and the two buttons move by one from the current page. TurnTo also enables or
 * disables those buttons, which keeps their steps inside the list.
 */
#include "table/settings/how_to_play.h"

#include "hearts/rules/vocabulary.h"

namespace hearts {
namespace {

// Title and text are keys, localized only when TurnTo hands them to the labels.
struct Lesson {
  QString title;
  QString text;
  QVariantList figures;
};

// The map's keys are the names by which a figure's parts are read, so they must stay as the header
// lists them.
QVariant Figure(const QString& sprite, const QString& note = {}, bool raised = false) {
  return QVariantMap{{"sprite", "Images/" + sprite}, {"note", note}, {"raised", raised}};
}

// The card's index names its picture, so the files must be numbered as CardValue numbers the
// cards.
QVariant Face(int cardNum, Suit suit, const QString& note = {}, bool raised = false) {
  return Figure(QString("cards/0/%1").arg(CardValue::Of(cardNum, suit).Index), note, raised);
}

QVariant Raised(int cardNum, Suit suit) { return Face(cardNum, suit, {}, /*raised=*/true); }

// The order here is the page order, and the page count comes from the list's size. Raised figures
// pick out the cards that the text is about: under "Follow suit" the king of clubs is raised and
// the ace of diamonds is not, since the ace is off the suit that was led.
std::vector<Lesson> Lessons() {
  using enum Suit;
  constexpr int kAce = CardValue::kAce;
  constexpr int kQueen = CardValue::kQueen;
  constexpr int kKing = CardValue::kKing;
  return {
      {TextKey("Avoid points"),
       TextKey("Every heart you take costs 1 point, and the queen of spades costs 13. The game "
               "ends when someone reaches 50, and the lowest score wins."),
       {Face(4, heart, "+1"), Face(kQueen, spade, "+13", /*raised=*/true),
        Face(kAce, heart, "+1")}},
      {TextKey("Pass three cards"),
       TextKey("Keep your hand or change it for a new deal, then pass three cards: left, right and "
               "across in turn. Every fourth round nobody passes."),
       {Face(3, spade), Raised(kAce, spade), Raised(kKing, heart), Raised(kKing, clubs),
        Face(5, diamond)}},
      {TextKey("Follow suit"),
       TextKey("The two of clubs opens. Follow the suit that was led if you can. Its highest card, "
               "ace high, takes the trick and leads the next."),
       {Face(2, clubs), Face(9, clubs), Raised(kKing, clubs), Face(kAce, diamond)}},
      {TextKey("Break hearts"),
       TextKey("Out of the suit? Play any card, but no points on the first trick. Hearts cannot be "
               "led until one has been played, unless you hold nothing else."),
       {Figure("banners/hearts_broken")}},
      {TextKey("Shoot the moon"),
       TextKey("Take all 13 hearts and the queen of spades in one round: you score nothing, and "
               "everyone else gets 26 points."),
       {Figure("banners/moon")}},
      {TextKey("Play a card"),
       TextKey("The cards that you may play glow. Drag one upwards and let go, or switch on Tap to "
               "throw in the settings."),
       {Face(6, diamond), Raised(10, diamond), Figure("icons/hand")}},
      {TextKey("Watch the table"),
       TextKey("The panel at the top right lists the cards played in this round. Each round played "
               "to its end uses one view. Once no points are left in the hands, Skip ends the "
               "round."),
       {Figure("icons/history")}},
      {TextKey("Win the stake"),
       TextKey("First place wins twice the stake, and second place loses nothing. Third and fourth "
               "lose the stake, and so does leaving early."),
       {Figure("icons/rank_1", "+2×", /*raised=*/true), Figure("icons/rank_2", "0"),
        Figure("icons/rank_3", "-1×"), Figure("icons/rank_4", "-1×")}},
  };
}

}  // namespace

HowToPlay::HowToPlay() : PanelWithDotWeen({.CanCloseWithOverlayPanel = true}) {
  PreviousLesson.OnClick.Listen(*this, [this] { TurnTo(Page() - 1); });
  NextLesson.OnClick.Listen(*this, [this] { TurnTo(Page() + 1); });
}

void HowToPlay::TurnTo(int page) {
  const std::vector<Lesson> lessons = Lessons();
  // A page outside the list makes at() throw. The reference stays valid because the list lives
  // until the function ends.
  const Lesson& lesson = lessons.at(static_cast<std::size_t>(page));
  LessonTitle.SetLocalizedText(lesson.title);
  LessonText.SetLocalizedText(lesson.text);
  SetFigures(lesson.figures);
  SetPageCount(static_cast<int>(lessons.size()));
  SetPage(page);
  PreviousLesson.SetInteractable(page > 0);
  // This reads the page count set above. With 8 lessons, page 7 gives 8 < 8, so the last page has
  // no next.
  NextLesson.SetInteractable(page + 1 < PageCount());
}

}  // namespace hearts
