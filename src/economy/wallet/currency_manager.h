// The balances behind `Currency`, by identifier. They are stored as 32-bit floats, which hold whole
// numbers exactly up to 16,777,216.
#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/core/event.h"

namespace hearts {

class CurrencyManager {
 public:
  CurrencyManager();

  void IncreaseCurrency(const QString& identifier, std::int64_t amount);
  void DecreaseCurrency(const QString& identifier, std::int64_t amount);
  void SetCurrencyValue(const QString& identifier, std::int64_t amount);
  std::int64_t GetCurrencyValue(const QString& identifier, bool valueToDisplay) const;
  bool IsCurrentCurrencySameAsDefault() const;
  void LoadSavedCurrencyData();

  Event<QString, std::int64_t> OnCurrencyUpdated;

 private:
  std::int64_t Balance(const QString& identifier) const;
  void Change(const QString& identifier, std::int64_t balance, bool endsFirstLogin);
  void Hold(const QString& identifier, float amount);
  void SaveCurrencyData() const;

  // In the order in which they are stored.
  std::vector<QString> _identifiers;
  QHash<QString, float> _amounts;
  bool _isNewUser;
};

}  // namespace hearts
