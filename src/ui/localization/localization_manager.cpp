/*
 * Holds the current language in one shared state, which `Tr`, the labels and QML all read. A
 * change is stored in the preferences and takes effect at once for new lookups, while listeners
 * hear of it in the next frame. Tables are read on first use and then kept, so going back to a
 * language does not read its file again.
 */
#include "ui/localization/localization_manager.h"

#include "foundation/privacy/privacy_policy.h"
#include "foundation/reports/print_log.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"
#include "platform/view/qml_singleton.h"
#include "ui/localization/loc_text.h"

namespace hearts {
namespace {

bool IsLanguage(int index) {
  return index >= 0 && index < std::ssize(LocalizationManager::Languages());
}

struct LanguageState {
  LanguageState() {
    // The stored index may not fit the list, so it is checked before anything uses it.
    // `ChangeLnTo` checks too, which keeps `index` valid for `Current`.
    if (!IsLanguage(index)) index = 0;
  }

  // A table is read when its language is first shown.
  LanguageScript& Current() {
    const auto& properties = LocalizationManager::Languages()[static_cast<std::size_t>(index)];
    const auto loaded = scripts.find(index);
    if (loaded != scripts.end()) return loaded->second;
    const auto table = Assets::Text("languages/" + properties.LocalizeTextAsset + ".csv");
    // A table that cannot be read counts as empty and is kept like any other, so its language
    // shows the keys and the file is not tried again.
    return scripts.try_emplace(index, properties, table.value_or("")).first->second;
  }

  int index = Preferences::GetInt(LocalizationManager::KEY_CURRENT_LANGUAGE_INDEX);
  // A map, because its entries stay in place as others are added: references and pointers to a
  // loaded script remain good.
  std::map<int, LanguageScript> scripts;
  Event<> changed;
  Owner announcement;
};

LanguageState& State() { return PerRun<LanguageState>(); }

}  // namespace

// The result is a plain string in the language of the moment. It does not follow a later change.
QString Tr(const QString& key, const QString& number) {
  return LocalizationManager::CurrentLanguage().text(key, number);
}

QString Tr(const QString& key, std::int64_t number) { return Tr(key, QString::number(number)); }

const std::vector<LanguageProperties>& LocalizationManager::Languages() {
  // The chosen language is stored by its position, so a new one goes at the end.
  static const std::vector<LanguageProperties> kLanguages{
      {"english", "English", "English"},
      {"spanish", "Spanish", "Español"},
      {"german", "German", "Deutsch"},
      {"russian", "Russian", "Русский", "Comfortaa", 92},
  };
  return kLanguages;
}

// The reference is to one language's script, not to whichever is current, so fetch it again after
// a change.
const LanguageScript& LocalizationManager::CurrentLanguage() { return State().Current(); }

int LocalizationManager::CurrentIndex() { return State().index; }

Event<>& LocalizationManager::OnLanguageChanged() { return State().changed; }

void LocalizationManager::OnCreated() {
  Time::SetTargetFrameRate(60);
  // Until the policy is accepted, the device's language replaces the stored one; after that, the
  // player's choice stands.
  if (!PrivacyPolicy::IsPrivacyPolicyAccepted("")) ChangeLanguageToSystemLanguage();
}

void LocalizationManager::ChangeLnTo(int lnIndex) {
  if (!IsLanguage(lnIndex)) {
    PrintLog::Warning("no such language found");
    lnIndex = 0;
  }
  // Stored even if the index is unchanged, so a bad stored value is replaced by the one in use.
  Preferences::SetInt(KEY_CURRENT_LANGUAGE_INDEX, lnIndex);
  // Choosing the current language again raises no event. `ChangeLanguageHandler` relies on this
  // each time it is enabled.
  if (std::exchange(State().index, lnIndex) == lnIndex) return;
  State().announcement.CallNextFrame([] { OnLanguageChanged().Raise(); });
}

void LocalizationManager::ChangeLanguageToSystemLanguage() {
  const auto& languages = Languages();
  const auto found =
      std::ranges::find(languages, Device::Get().systemLanguage, &LanguageProperties::LanguageName);
  // A device language that is not in the list leaves the current one in place.
  if (found != languages.end()) ChangeLnTo(static_cast<int>(found - languages.begin()));
}

std::optional<QString> LocalizationManager::GetCurrentLanguageText(const QString& key) {
  return CurrentLanguage().Find(key);
}

QString LocalizationManager::LocalizeBySplitttingText(const QString& key, const QString& valString,
                                                      const QString& replacingKey) {
  // An empty pattern would match between all the characters, so it is not used for replacing.
  return replacingKey.isEmpty() ? Tr(key) : Tr(key).replace(replacingKey, valString);
}

void LocalizationManager::SetLocTextToTextView(LocText& label, const QString& key) {
  label.SetLocalizedText(key);
}

void LocalizationManager::SetDynamicText(LocText& label, const QString& dynamicValue) {
  // If the label wrote its text, that text is already translated and would not be found as a key.
  // Otherwise the text set from outside is the key.
  label.SetLocalizedText(label.ShowsOwnText() ? label.Key() : label.Text(), dynamicValue);
}

Localization::Localization(Event<>& languageChange) {
  languageChange.Listen(_listening, [this] { Q_EMIT languageChanged(); });
}

Localization* Localization::create(QQmlEngine*, QJSEngine*) {
  return new Localization(LocalizationManager::OnLanguageChanged());
}

// The script belongs to the state's map, so QML must not come to own or delete it.
LanguageScript* Localization::Language() const { return LendToQml(State().Current()); }

}  // namespace hearts
