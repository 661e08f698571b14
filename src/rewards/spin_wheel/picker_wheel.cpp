/*
 * Draws a prize by weight first and then turns the wheel so that it comes to rest on that prize;
 * the animation has no say in the result. SetPieces numbers and weighs the pieces before it draws
 * them, as a view's angle depends on its number. Spin starts a tween that calls TurnTo with each
 * new angle, and Stop hands the prize to the callback once the tween is done.
 */
#include "rewards/spin_wheel/picker_wheel.h"

#include <algorithm>

#include "foundation/images/images.h"
#include "foundation/text/number_formatter.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

constexpr QSizeF kPieceMaxSize(144, 213);
constexpr QSizeF kPieceMinSize(81, 146);
// Times the spin duration of 8 this is 5760 degrees, exactly 16 turns. It has to stay a multiple
// of 360, or the wheel would rest on another piece than the one drawn.
constexpr double kDegreesPerSecond = 720;
// The share of a piece's width in which the pointer may come to rest.
constexpr double kRestingShare = 0.75;

constexpr double kTickVolume = 0.5;
// At full speed several pieces pass in a frame, and a tick for each would be a buzz.
constexpr double kTickGapSeconds = 0.05;
constexpr double kFlickDegrees = -24;
constexpr double kFlickSeconds = 0.3;

}  // namespace

void PickerWheel::SetPieces(std::vector<WheelPiece> pieces) {
  _wheelPieces = std::move(pieces);
  CalculateWeightsAndIndices();
  Generate();
}

void PickerWheel::Generate() {
  _wheelPieceItemViews.DestroyAll();
  const int count = Saturate<int>(_wheelPieces.size());
  if (count == 0) return;
  if (count < piecesMin || count > piecesMax) {
    qCritical("[ PickerWheelwheel ]  pieces length must be between %d and %d", piecesMin,
              piecesMax);
  }
  if (_nonZeroChancesIndices.empty()) qCritical("You can't set all pieces chance to zero");

  // Whole degrees: 8 pieces get 45 each, while 7 get 51 and leave 3 degrees over. Above 360 pieces
  // the angle would be 0, and TurnTo divides by it.
  SetPieceAngle(360 / count);
  // 2 pieces give 0 and the largest size, 12 give 1 and the smallest, and 7 give 0.5, which is
  // 112.5 by 179.5.
  const double crowding = std::clamp(1.0 * (count - piecesMin) / (piecesMax - piecesMin), 0.0, 1.0);
  SetPieceSize(Lerp(kPieceMaxSize, kPieceMinSize, crowding));
  for (WheelPiece& piece : _wheelPieces) DrawPiece(piece);
}

void PickerWheel::DrawPiece(WheelPiece& piece) {
  piece.Icon =
      Images::GetImage(CurrencyNames::GetCurrencyImageName(piece.amount, piece.CurrencyType));
  auto& view = Add<WheelPieceItemView>();
  view.SetData(piece.Icon, NumberFormatter::FormatNumberToMillion(piece.amount, 999, true));
  view.SetRotation(PieceAngle() * piece.Index);
  _wheelPieceItemViews.Append(view);
}

void PickerWheel::CalculateWeightsAndIndices() {
  _accumulatedWeight = 0;
  _nonZeroChancesIndices.clear();
  int index = 0;
  for (WheelPiece& piece : _wheelPieces) {
    piece.Index = index++;
    if (piece.chance > 0) {
      _accumulatedWeight += piece.chance;
      _nonZeroChancesIndices.push_back(piece.Index);
    }
    // Running totals: chances of 10, 0 and 30 give weights of 10, 10 and 40. A draw of 25 finds
    // the third piece. The second shares its total with the first, which the search meets sooner.
    piece._weight = _accumulatedWeight;
  }
}

int PickerWheel::GetRandomPieceIndex() const {
  if (_nonZeroChancesIndices.empty()) return 0;
  Random& random = Random::Play();
  const auto drawn = std::ranges::lower_bound(_wheelPieces, random.Real(0, _accumulatedWeight), {},
                                              &WheelPiece::_weight);
  if (drawn != _wheelPieces.end() && drawn->chance > 0) return drawn->Index;
  // Reached when the draw is 0 and the wheel begins with a piece of no chance, whose weight is 0
  // as well.
  const int other = random.Range(0, Saturate<int>(_nonZeroChancesIndices.size()));
  return _nonZeroChancesIndices[static_cast<std::size_t>(other)];
}

void PickerWheel::Spin() {
  if (IsSpinning() || _wheelPieces.empty()) return;
  const int prizeIndex = GetRandomPieceIndex();
  const double leeway = kRestingShare * PieceAngle() / 2;
  // Piece 2 of 8 lies at 90 degrees, so turning the wheel to -90 brings it to the pointer. The
  // leeway of 16.875 stays inside its half width of 22.5.
  const double stopAngle = Random::Decoration().Real(-leeway, leeway) - PieceAngle() * prizeIndex;

  // Drops whole turns left from the last spin, which looks the same: 5670 becomes 270. Without
  // this the next spin would have hardly any way to go.
  wheelCircle.SetRotation(std::fmod(wheelCircle.Rotation(), 360));
  _spin = Tween::Between(wheelCircle.Rotation(), stopAngle + spinDuration * kDegreesPerSecond,
                         spinDuration, [this](double degrees) { TurnTo(degrees); })
              .Eased(Ease::InOutQuart)
              .Then([this, prizeIndex] { Stop(prizeIndex); })
              .Start(*this);
  if (const Action started = std::exchange(_onSpinStartEvent, {})) started();
}

void PickerWheel::TurnTo(double degrees) {
  const auto pieceAtPointer = [this] {
    // Pieces are centred on their angles, hence the half piece. With 45 degrees each and the wheel
    // at 100, this gives -77.5, then 282.5 around, which is piece 6.
    const double fromFirstEdge = PieceAngle() / 2.0 - wheelCircle.Rotation();
    const double around = fromFirstEdge - 360 * std::floor(fromFirstEdge / 360);
    // The cap gives the degrees left over by the whole-number angle to the last piece.
    return std::min(Saturate<int>(around / PieceAngle()), _wheelPieceItemViews.Count() - 1);
  };
  const int before = pieceAtPointer();
  wheelCircle.SetRotation(degrees);
  if (pieceAtPointer() != before && Time::RealSeconds() >= _nextTickSeconds) Tick();
}

void PickerWheel::Tick() {
  _nextTickSeconds = Time::RealSeconds() + kTickGapSeconds;
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlayClip("WheelTick", kTickVolume);
  SetBlink(!Blink());
  pointer.SetRotation(kFlickDegrees);
  // An earlier flick may still be running and would pull the pointer against the new one.
  _flick.Stop();
  _flick = pointer.RotateTo(0, kFlickSeconds).Eased(Ease::OutBack).Start(*this);
}

void PickerWheel::Stop(int prizeIndex) {
  // From here IsSpinning is false, which the callback needs in order to set new pieces or refresh
  // the buttons.
  _spin.Stop();
  // A copy, as the callback may hand over new pieces.
  const WheelPiece prize = _wheelPieces.at(static_cast<std::size_t>(prizeIndex));
  if (const auto ended = std::exchange(_onSpinEndEvent, {})) ended(prize);
}

}  // namespace hearts
