/*
 * Parses the text of each configuration entry into the field of `RemoteValues` that carries its
 * key, with the parser chosen by the field's type. `OnStarted` does this once after the cache is
 * in, and the controller's update event repeats it after a fetch. The results sit in per-run
 * state, which lets `Values` be static. `CanRead` applies the same `Parse` to cached texts, so
 * that an unreadable one is turned away before it replaces a default.
 */
#include "foundation/remote_config/remote_config_helper.h"

#include <QHash>
#include <cmath>

#include "foundation/reports/print_log.h"
#include "foundation/state/orvek_constants.h"

namespace hearts {
namespace {

struct RemoteState {
  RemoteValues values;
  Event<> updated;
  Event<GameRatingConditionData> rateConditions;
  Event<bool> rateResetFlag;
};

// The keys whose JSON is parsed by their own readers.
bool HoldsDocument(const QString& key) {
  // `spin_wheel_data` goes into a `QString`, for which `Parse` takes any text, so `CanRead` needs
  // this list to insist on JSON.
  return key == "spin_wheel_data" || key == OrvekConstants::Key::KEY_INTERSTITIAL_REWARDS ||
         key == OrvekConstants::Key::KEY_APP_OPEN_AD_REWARDS;
}

void WarnOfRejected(const QString& key) {
  static const QHash<QString, QString> kWarnings = {
      {"game_rating_conditions", "failed to parse the game rating conditions properly: "},
      {"rate_panel_data", "failed to parse the data, for rate panel ui, properly: "},
      {"banner_ad_rule", "Banner Ad rule conversion issue : "},
  };
  // Rejections of other keys go unlogged.
  if (kWarnings.contains(key)) PrintLog::Warning(kWarnings[key] + "the text is not such a record");
}

void HandOver(const std::optional<GameRatingConditionData>& conditions) {
  // Called after a successful `Parse`, which has filled the optional.
  RemoteConfigHelper::OnRateConditionsParsed().Raise(*conditions);
}

void HandOver(const std::optional<bool>& reset) {
  RemoteConfigHelper::OnRateResetFlagParsed().Raise(*reset);
}

// Takes the types without an event of their own; the two overloads above win for theirs.
void HandOver(const auto& /*valueThatIsOnlyRead*/) {}

}  // namespace

// Numbers have "." as their decimal point on every device.
template <class T>
bool RemoteConfigHelper::Parse(const QString& text, T& value) {
  // Assigns on success alone, which is what keeps the former value when a text is rejected.
  const auto take = [&value](const auto& parsed) {
    if (parsed) value = *parsed;
    return parsed.has_value();
  };
  bool isNumber = false;
  if constexpr (std::is_same_v<T, QString>) {
    return take(std::optional(text));
  } else if constexpr (std::is_same_v<T, int>) {
    // "3.5" fails, and so does "3000000000", which is beyond `int` although the controller passes
    // it on as a whole number.
    const int number = text.toInt(&isNumber);
    return isNumber && take(std::optional(number));
  } else if constexpr (std::is_same_v<T, float>) {
    const float number = text.toFloat(&isNumber);
    // `toFloat` accepts "inf" and "nan", hence the second test.
    return isNumber && std::isfinite(number) && take(std::optional(number));
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::optional<bool>>) {
    return take(ParseBoolean(text));
  } else {
    return take(Json::Parse<typename T::value_type>(text));
  }
}

const RemoteValues& RemoteConfigHelper::Values() { return PerRun<RemoteState>().values; }

Event<>& RemoteConfigHelper::ActionConfigDataUpdated() { return PerRun<RemoteState>().updated; }

Event<GameRatingConditionData>& RemoteConfigHelper::OnRateConditionsParsed() {
  return PerRun<RemoteState>().rateConditions;
}

Event<bool>& RemoteConfigHelper::OnRateResetFlagParsed() {
  return PerRun<RemoteState>().rateResetFlag;
}

void RemoteConfigHelper::UpdateMyConfigData() {
  RemoteValues& values = PerRun<RemoteState>().values;
  values.ForEach([this](const QString& key, auto& value) {
    const auto text = FetchValue(key);
    if (!text) return;
    if (Parse(*text, value)) {
      HandOver(value);
    } else if (!text->isEmpty()) {
      // An empty text for a number or a record is taken as not set and passed over without a
      // warning.
      WarnOfRejected(key);
    }
  });
  // The one record that an empty text withdraws.
  if (FetchValue("shop_ad_reward") == QString()) values.ShopAdReward.reset();
  // Comes last, so that listeners read the complete set, including a withdrawn `ShopAdReward`.
  ActionConfigDataUpdated().Raise();
}

void RemoteConfigHelper::OnStarted() {
  qInfo("RemoteConfigHelper.Start");
  OnRemoteConfigUpdated.Listen(*this, [this] { UpdateMyConfigData(); });
  // This override replaces the base's `OnStarted`, so it has to bring in the cache itself, and
  // before the parse, or the first values would come from the packaged texts.
  CheckAndAssignRemoteData();
  UpdateMyConfigData();
}

bool RemoteConfigHelper::CanRead(const QString& key, const QString& text) const {
  if (HoldsDocument(key)) {
    const auto document = Json::ParseValue(text);
    // Refuses a lone number or string, which is valid JSON but neither an object nor a list.
    return document && document->is_structured();
  }
  // Stays true for a key that has no field, so its cached text is let through.
  bool readable = true;
  // Parses into a temporary set, which leaves `Values` untouched.
  RemoteValues().ForEach([&](const char* each, auto& value) {
    if (key == each) readable = Parse(text, value);
  });
  return readable;
}

}  // namespace hearts
