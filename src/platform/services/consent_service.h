// The outside service that asks for, and remembers, the player's consent to advertising. Every
// answer comes in a later frame.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/core/owner.h"

namespace hearts {

enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

struct ConsentRequest {
  bool underAge = false;
  // For testing: answer as for a device in the EEA, wherever this one is.
  bool debugGeographyEea = false;
};

class ConsentService {
 public:
  using Callback = std::function<void(const std::optional<QString>& error)>;

  virtual ~ConsentService() = default;

  virtual void Update(Owner& owner, const ConsentRequest& request, Callback updated) = 0;
  virtual bool CanRequestAds() const = 0;
  // Unknown until an update has been answered.
  virtual PrivacyOptionsRequirement PrivacyOptionsStatus() const = 0;

  virtual void ShowFormIfRequired(Owner& owner, Callback dismissed) = 0;
  virtual void ShowPrivacyOptionsForm(Owner& owner, Callback dismissed) = 0;
  virtual void Reset() = 0;
};

}  // namespace hearts
