// The one way to grant coins, gems and experience on screen: as a flight of particles that credit
// the amount as they land, or on a panel from which the player collects it. A flight always credits
// its whole amount and completes; one that is still in the air does so just before its scene ends
// or the app goes to the background. A reward still waiting on the panel when its scene ends is
// credited then, with its callback.
//
//   collector->CollectCurrency(250, ECurrency::coin, {.startingPoint = &coinIcon,
//                                                     .onComplete = {*this, [this] { Next(); }}});
#pragma once

#include <deque>

#include "economy/collection/completion.h"
#include "economy/collection/flight_counter.h"
#include "economy/collection/particles_mover.h"
#include "economy/collection/reward_panel.h"
#include "platform/scene/singleton.h"

namespace hearts {

// A place on the canvas: a point, the centre of an element as it stands now, or none.
struct Anchor {
  Anchor() = default;
  Anchor(QPointF canvasPoint) : point(canvasPoint) {}  // NOLINT(google-explicit-constructor)
  Anchor(const Element* element) {                     // NOLINT(google-explicit-constructor)
    if (const auto rect = element ? element->CanvasRect() : std::nullopt) point = rect->center();
  }

  std::optional<QPointF> point;
};

struct FlightOptions {
  // None stands for the collector's own counter, and for the middle of the screen.
  Anchor destination;
  Anchor startingPoint;
  // Without it the flight is only shown.
  bool updatePlayerCurrency = true;
  // Runs once, after the last portion has been credited.
  Completion onComplete;
  bool showCurrencyUI = true;
  ParticleCollectAnimation animation = ParticleCollectAnimation::spreadAndCollect;
  // Takes every touch while the flight lasts.
  bool showOverlayPanel = true;
  // Credits each portion, and the remainder of a flight that is cut short, in the collector's stead
  // and inside one preference transaction. It must stay valid for as long as the scene does.
  PortionCallback creditPortion;
};

class RewardCollectingScript : public Component, public Singleton<RewardCollectingScript> {
  Q_OBJECT

 public:
  // The size of the amount is granted, whatever its sign.
  void CollectCurrency(std::int64_t coinsToCollect, ECurrency currency, FlightOptions options = {});
  // Between two points, with no overlay.
  void CollectCurrency(int coinsToCollect, ECurrency currency, QPointF destination,
                       QPointF startingPoint, FlightOptions options = {});
  void CollectXp(std::int64_t xpValue, FlightOptions options = {});

  // For both panels, a reward that is still waiting there is credited first, with its callback.
  // `onCollected` runs after the collected reward has landed.
  void ShowPanelToCollectCurrency(std::int64_t rewardAmount, ECurrency currency,
                                  const Sprite& image, const Completion& onCollected = {},
                                  const RewardPresentation& presentation = {},
                                  bool updatePlayerCurrency = true);
  // With `autoCollect` only currencies are granted, between the two anchors, and `onCollected` runs
  // once for each.
  void CollectRewards(const std::vector<RewardData>& rewards, const Completion& onCollected = {},
                      const RewardPresentation& presentation = {}, Anchor destination = {},
                      Anchor startingPoint = {});
  // A grant to try the flight out with.
  void Test() { CollectCurrency(TestingValue, ECurrency::coin, {.animation = CollectAnimation}); }

  int TestingValue = 10;
  ParticleCollectAnimation CollectAnimation = ParticleCollectAnimation::spreadAndCollect;
  // Keeps the panel up until the collected reward has landed.
  bool HideOverlayPanelAfterCollected = false;

  HEARTS_HIDDEN_PART(RewardPanel, RewardCollectingPanel)
  HEARTS_HIDDEN_PART(Element, OverlayPanel)
  HEARTS_HIDDEN_PART(FlightCounter, CoinDefaultReference, ECurrency::coin)
  HEARTS_HIDDEN_PART(FlightCounter, GemDefaultReference, ECurrency::gem)
  HEARTS_HIDDEN_PART(FlightCounter, XpDefaultReference, kExperience)
  // Every particle group made so far; the idle ones are inactive.
  HEARTS_EXPOSE(Movers)
  ObjectList<ParticlesMover> Movers;

 protected:
  void OnCreated() override;

 private:
  struct Grant {
    Cargo cargo;
    std::int64_t amount = 0;
  };
  // What the Collect button will grant.
  struct WaitingReward {
    std::vector<Grant> grants;
    bool isList = false;
    bool credited = true;
    Completion onCollected;
  };

  static std::vector<Grant> SumByKind(const std::vector<RewardData>& rewards);
  void CollectRewardsButtonClicked();
  void CollectInSuccession(const WaitingReward& reward);
  void StartQueuedFlight();
  void SettleWaitingReward();
  void HidePanel();

  void Fly(Grant grant, FlightOptions options);
  void CreditPortion(Grant portion, const PortionCallback& credit);
  void ShowOverlayPanel(bool show);
  void PlayCollectedSound() const;
  FlightCounter* CounterOf(Cargo cargo);
  ParticlesMover& GetParticlesMover();
  void FinishFlights();

  std::optional<WaitingReward> _waiting;
  // The flights of a list set off a frame apart.
  std::deque<Action> _queuedFlights;
  int _totalOverlayCalled = 0;
  bool _sceneIsEnding = false;
};

}  // namespace hearts
