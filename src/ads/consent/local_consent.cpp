/*
 * Answers the consent service's calls from one stored flag and one status. `Update` sets the
 * status, `Answer` stores the choice, and `CanRequestAds` reads both. Callbacks are put off to a
 * later frame through the owner that asked, whether or not the form was needed. A request that
 * does open the form waits on `_onDismissed`, which a tap on either button raises.
 */
#include "ads/consent/local_consent.h"

#include "platform/core/link.h"
#include "platform/services/device.h"
#include "platform/storage/preferences.h"
#include "ui/localization/localization_manager.h"

namespace hearts {
namespace {

constexpr auto kKeyPersonalised = "consent_personalised_ads";

void AnswerNextFrame(Owner& owner, const ConsentService::Callback& callback,
                     const std::optional<QString>& error = {}) {
  owner.CallNextFrame([callback, error] { callback(error); });
}

}  // namespace

void LocalConsent::OnCreated() {
  Link<ConsentService>::Connect(*this, *this);
  ConsentPanel.ConsentAccept.OnClick.Listen(*this, [this] { Answer(true); });
  ConsentPanel.ConsentDecline.OnClick.Listen(*this, [this] { Answer(false); });
}

// Everyone is asked, wherever they are, except a child: a child cannot consent.
void LocalConsent::Update(Owner& owner, const ConsentRequest& request, Callback updated) {
  _status = request.underAge ? PrivacyOptionsRequirement::NotRequired
                             : PrivacyOptionsRequirement::Required;
  AnswerNextFrame(owner, updated);
}

bool LocalConsent::CanRequestAds() const {
  // The presence of the key counts, not its value: a player who declined has answered too, so
  // advertisements may be requested. An answer kept from an earlier run is enough even while the
  // status is still Unknown.
  return _status == PrivacyOptionsRequirement::NotRequired || Preferences::HasKey(kKeyPersonalised);
}

void LocalConsent::ShowFormIfRequired(Owner& owner, Callback dismissed) {
  if (CanRequestAds()) {
    AnswerNextFrame(owner, dismissed);
  } else {
    ShowForm(owner, std::move(dismissed));
  }
}

void LocalConsent::ShowPrivacyOptionsForm(Owner& owner, Callback dismissed) {
  if (_status == PrivacyOptionsRequirement::Required) {
    ShowForm(owner, std::move(dismissed));
  } else {
    AnswerNextFrame(owner, dismissed, "The privacy options form is not available.");
  }
}

// Afterwards `CanRequestAds` is false and the privacy options report an error until `Update` runs
// again.
void LocalConsent::Reset() {
  Preferences::DeleteKey(kKeyPersonalised);
  _status = PrivacyOptionsRequirement::Unknown;
}

void LocalConsent::ShowForm(Owner& owner, Callback dismissed) {
  QString choice;
  if (Preferences::HasKey(kKeyPersonalised)) {
    choice = Preferences::GetFlag(kKeyPersonalised) ? TextKey("Personalised ads are on.")
                                                    : TextKey("Personalised ads are off.");
  }
  ConsentPanel.SetCurrentChoice(choice);
  ConsentPanel.SetActive(true);
  // Only an answer closes the form.
  Device::Get().OnBackKeyCaptured.Listen(ConsentPanel.WhileEnabled(), [] {});
  _onDismissed.Listen(owner, [&owner, dismissed] { AnswerNextFrame(owner, dismissed); });
}

void LocalConsent::Answer(bool personalised) {
  // Stored before the listeners are told, so that `CanRequestAds` is already true when their
  // callbacks run.
  Preferences::SetFlag(kKeyPersonalised, personalised);
  ConsentPanel.SetActive(false);
  _onDismissed.Raise();
  // Each listener belongs to one showing of the form. If they stayed, the next answer would call
  // the old callbacks again.
  _onDismissed.Clear();
}

}  // namespace hearts
