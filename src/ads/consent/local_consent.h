// The built-in consent service: a form that asks once whether advertisements may be personalised,
// and the same form again as the privacy options. The answer stays on the device.
#pragma once

#include "platform/scene/elements.h"
#include "platform/services/consent_service.h"

namespace hearts {

class ConsentForm : public Element {
  Q_OBJECT

 public:
  HEARTS_PART(Button, ConsentAccept)
  HEARTS_PART(Button, ConsentDecline)

  // A translation key that states the earlier answer; empty when there is none.
  HEARTS_PROPERTY(QString, currentChoice, CurrentChoice)
};

class LocalConsent : public Component, public ConsentService {
  Q_OBJECT

 public:
  HEARTS_HIDDEN_PART(ConsentForm, ConsentPanel)

  void Update(Owner& owner, const ConsentRequest& request, Callback updated) override;
  bool CanRequestAds() const override;
  PrivacyOptionsRequirement PrivacyOptionsStatus() const override { return _status; }
  void ShowFormIfRequired(Owner& owner, Callback dismissed) override;
  void ShowPrivacyOptionsForm(Owner& owner, Callback dismissed) override;
  void Reset() override;

 protected:
  void OnCreated() override;

 private:
  void ShowForm(Owner& owner, Callback dismissed);
  void Answer(bool personalised);

  PrivacyOptionsRequirement _status = PrivacyOptionsRequirement::Unknown;
  Event<> _onDismissed;
};

}  // namespace hearts
