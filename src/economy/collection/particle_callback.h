// Credits a total step by step from the events of any particle effect: one step for each particle
// that arrives, and what is missing when the last has.
#pragma once

#include "economy/wallet/currency_names.h"

namespace hearts {

class ParticleCallback {
 public:
  // The currency `none` stands for experience. A negative total takes currency away.
  void SetParticleCallbackData(ECurrency currency, int totalToIncrease, int burstToIncrease,
                               int totalParticlesToShow, bool changePlayerDetails);
  void CallbackForParticle();
  void ValidateAllIncrementValue();
  void PlaySoundsOnParticleCollection();

 private:
  void CreditUpTo(std::int64_t total);

  ECurrency _currencyToUpdate = ECurrency::coin;
  bool _changePlayerDetails = false;
  int _valueAddMultiplier = 1;
  int _rateOfIncrease = 4;
  std::int64_t _totalToIncrease = 0;
  std::int64_t _totalUpdated = 0;
  std::int64_t _intervalToPlayCollectedSound = 0;
  int _totalSounded = 0;
};

}  // namespace hearts
