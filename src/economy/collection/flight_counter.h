// The counter that a flight lands in. It is shown for as long as any flight holds it, and takes the
// place of the scene's own counter of that currency where there is one.
#pragma once

#include "economy/wallet/currency_names.h"
#include "ui/widgets/number_data_updater.h"

namespace hearts {

// What a flight carries: a currency, or else experience.
using Cargo = std::optional<ECurrency>;
inline constexpr std::nullopt_t kExperience = std::nullopt;

// Also names its picture in the catalogue.
inline QString NameOfCargo(Cargo cargo) { return cargo ? NameOf(*cargo) : "xp"; }

class FlightCounter : public NumberDataUpdater {
  Q_OBJECT

 public:
  explicit FlightCounter(Cargo cargo);

  HEARTS_PART(Picture, CurrencyIcon)
  // The scene's counter that it covers, in canvas units; empty where there is none.
  HEARTS_PROPERTY(QRectF, dock, Dock)
  HEARTS_PROPERTY(bool, dockOpensShop, DockOpensShop, false)

  void Hold();
  void Release();
  void Pulse();

 protected:
  void OnEnabled() override;

 private:
  std::int64_t Balance() const;
  void CoverSceneCounter();

  Cargo _cargo;
  int _holders = 0;
  Handle _pulse;
};

}  // namespace hearts
