/*
 * Asks a configured address about the player's region and stores the answer under a key whose
 * presence ends later checks. Starting the advertisement manager is separate and does not wait for
 * that answer.
 */
#include "ads/consent/eu_validator.h"

#include "ads/manager/ads_controller.h"
#include "platform/services/http.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

constexpr auto kKeyInEu = "eu_key";
constexpr double kStartDelaySeconds = 2;

}  // namespace

void EUValidator::OnCreated() {
  _isInEu = Preferences::GetFlag(kKeyInEu, true);
  const QString& address = Run::Current().Config().eeaCheckUrl;
  if (Preferences::HasKey(kKeyInEu) || address.isEmpty()) return;

  Http::Send(*this, {.url = address}, [this](const HttpResponse& response) {
    if (response.Succeeded()) ReadAnswer(response.body);
  });
}

// The field is searched for as text, since the answer need not be well-formed JSON as a whole.
void EUValidator::ReadAnswer(const QByteArray& body) {
  const QByteArray field = R"(is_request_in_eea_or_unknown":)";
  const qsizetype position = body.indexOf(field);
  // Nothing is stored without the field, so the next start asks again.
  if (position < 0) return;
  // Only a value beginning with "false" clears the flag; anything else, even an empty value, keeps
  // the player in the EEA.
  _isInEu = !body.sliced(position + field.size()).trimmed().startsWith("false");
  SetEuData();
}

void EUValidator::SetEuData() const { Preferences::SetFlag(kKeyInEu, _isInEu); }

void EUValidator::StartActions() {
  // Stopping the earlier wait keeps Init from being called once for each call.
  _starting.Stop();
  _starting = CallAfter(kStartDelaySeconds, [] {
    if (AdsController* ads = AdsController::GetInstance()) ads->Init();
  });
}

}  // namespace hearts
