/*
 * Setting the data resets the progress, and each arriving particle then credits one burst. The
 * final validation credits whatever the bursts left over. Progress is counted as a positive
 * amount, with the sign kept apart for currencies, and the sounds have their own count.
 */
#include "economy/collection/particle_callback.h"

#include <QtDebug>

#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "ui/audio/main_audio_manager.h"

namespace hearts {
namespace {

// How many particles arrive between two sounds, so that about five are heard; 0 for none.
std::int64_t SoundInterval(int particles, int total) {
  constexpr int kSounds = 5;
  // With 23 particles the interval is 23 / 5 = 4, so sounds fall on arrivals 4, 8, 12, 16 and 20.
  if (particles >= 2 * kSounds) return particles / kSounds;
  if (total >= kSounds) return particles < kSounds ? 1 : 2;
  return total > 0 ? particles / total : 0;
}

}  // namespace

void ParticleCallback::SetParticleCallbackData(ECurrency currency, int totalToIncrease,
                                               int burstToIncrease, int totalParticlesToShow,
                                               bool changePlayerDetails) {
  _currencyToUpdate = currency;
  _changePlayerDetails = changePlayerDetails;
  _valueAddMultiplier = totalToIncrease < 0 ? -1 : 1;
  _rateOfIncrease = burstToIncrease;
  // Widened before `abs`, since the smallest `int` has no positive counterpart in 32 bits.
  _totalToIncrease = std::abs(std::int64_t{totalToIncrease});
  _totalUpdated = _totalSounded = 0;
  _intervalToPlayCollectedSound = SoundInterval(totalParticlesToShow, totalToIncrease);
  qDebug() << "Total particles to show:" << totalParticlesToShow;
}

void ParticleCallback::CallbackForParticle() {
  const std::int64_t next = _totalUpdated + _rateOfIncrease;
  // A burst that would overshoot is skipped: for a total of 10 in bursts of 4, arrivals credit 4
  // and 8, the third nothing, and validation adds the last 2.
  if (next <= _totalToIncrease) CreditUpTo(next);
}

void ParticleCallback::ValidateAllIncrementValue() {
  if (_totalUpdated < _totalToIncrease) CreditUpTo(_totalToIncrease);
}

void ParticleCallback::PlaySoundsOnParticleCollection() {
  ++_totalSounded;
  const std::int64_t interval = _intervalToPlayCollectedSound;
  if (interval <= 0 || _totalSounded % interval != 0) return;
  if (auto* audio = MainAudioManager::GetInstance()) audio->PlayCoinCollectedSound();
}

void ParticleCallback::CreditUpTo(std::int64_t total) {
  // Progress moves forward even when the player's details are left alone, and before the credit,
  // so a listener that calls back in sees the new count.
  const std::int64_t step = total - std::exchange(_totalUpdated, total);
  if (!_changePlayerDetails) return;
  if (_currencyToUpdate == ECurrency::none) {
    Profile::IncreasePlayerStats(EPlayerStats::xp, step);
  } else {
    Currency::IncreaseCurrency(_currencyToUpdate, step * _valueAddMultiplier);
  }
}

}  // namespace hearts
