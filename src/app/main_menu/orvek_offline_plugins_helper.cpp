/*
 * Pays the welcome coins of a first login, keeps the profile's avatar in step with the selected
 * one, and works out which app update is required. The welcome spans two steps: GiveFirstTimeLogin
 * empties the wallet and shows the coins to collect, and SuccessFirstReward clears the noted debt.
 * Until then the amount stays in the preferences, so an interrupted welcome is offered again.
 */
#include "app/main_menu/orvek_offline_plugins_helper.h"

#include "economy/avatars/avatars.h"
#include "economy/collection/reward_collecting_script.h"
#include "economy/profile/profile.h"
#include "economy/wallet/currency.h"
#include "foundation/images/images.h"
#include "foundation/plugins/orvek_offline_plugins.h"
#include "foundation/remote_config/remote_config_helper.h"
#include "foundation/state/orvek_constants.h"
#include "platform/storage/preferences.h"

namespace hearts {
namespace {

using Helper = OrvekOfflinePluginsHelper;

constexpr int kCoinsBeforeWelcome = 0;
constexpr double kPlayerCheckSeconds = 2;

void CopyToProfile(const AvatarData& avatar) { Profile::SetAvatar(avatar.id, avatar.avatarSprite); }

// What the welcome still owes. A first login notes its amount here; one whose wallet has already
// been used is owed nothing.
int PendingWelcome() {
  // A noted amount comes before the first-login flag, which GiveFirstTimeLogin has cleared by the
  // time a welcome is repeated.
  const int pending = Preferences::GetInt(Helper::Key_firstTime_login_to_collect);
  if (pending > 0) return pending;
  if (!Preferences::GetFlag(Helper::Key_firstTime_login, true)) return 0;

  const int coins = Saturate<int>(Currency::GetCurrencyValue(ECurrency::coin));
  if (coins > 0 && !Currency::IsCurrentCurrencySameAsDefault()) {
    // Any increase makes the wallet show its balance.
    Currency::IncreaseCurrency(ECurrency::coin, 0);
    Preferences::DeleteKey(Helper::Key_firstTime_login_to_collect);
    return 0;
  }
  if (coins > 0) Preferences::SetInt(Helper::Key_firstTime_login_to_collect, coins);
  return coins;
}

}  // namespace

void OrvekOfflinePluginsHelper::OnStarted() {
  const auto takeRemoteData = [this] { SetUpdateData(RemoteConfigHelper::Values().AppUpdate); };
  RemoteConfigHelper::ActionConfigDataUpdated().Listen(*this, takeRemoteData);
  // Called once by hand, since the configuration may have been parsed before this listener
  // existed.
  takeRemoteData();

  Profile::OnPlayerInfoUpdated().Listen(*this, [this](const auto&) { RefreshPlayerData(); });
  Avatars::OnAvatarSelected().Listen(*this, CopyToProfile);
  OrvekOfflinePlugins::Init();
  CallAfter(kPlayerCheckSeconds, [this] { RefreshPlayerData(); });
}

// Ends the first login with the menu, even if GiveFirstTimeLogin never ran.
void OrvekOfflinePluginsHelper::OnDestroyed() { Preferences::SetFlag(Key_firstTime_login, false); }

// The hard limit is tested first, so it wins when both versions are newer. With 10 installed, a
// hardUpdateAt of 9 and a currentVersion of 12 ask for a light upgrade. Without data the previous
// type stays.
void OrvekOfflinePluginsHelper::SetUpdateData(const std::optional<UpdateData>& data) {
  _updateData = data;
  if (!data) return;
  if (data->hardUpdateAt > Config::currentversion) {
    _updateTypeRequired = EUpdateType::hardUpgrade;
  } else if (data->currentVersion > Config::currentversion) {
    _updateTypeRequired = EUpdateType::lightUpgrade;
  } else {
    _updateTypeRequired = EUpdateType::noUpgrade;
  }
}

void OrvekOfflinePluginsHelper::RefreshPlayerData() {
  const AvatarData* selected = Avatars::GetSelectedAvatar();
  const bool inStep = selected && !Profile::MySprite().isEmpty() &&
                      selected->id == Profile::GetProfileData().avatar;
  if (inStep) return;
  if (!selected) Avatars::SetDefaultAvatarInUse();
  // Lets the copy below happen once; later choices reach the profile through OnAvatarSelected. The
  // flag drops before the copy, so a profile event raised by it cannot start another.
  if (!std::exchange(_firstTimeCalled, false)) return;
  if (const AvatarData* avatar = Avatars::GetSelectedAvatar()) CopyToProfile(*avatar);
}

void OrvekOfflinePluginsHelper::GiveFirstTimeLogin() {
  // Groups the noted amount, the cleared flag and the emptied wallet, since a wallet emptied
  // without its note would lose the coins.
  const Preferences::Transaction together;
  const int coins = PendingWelcome();
  Preferences::SetFlag(Key_firstTime_login, false);
  if (coins == 0) return;

  // At every showing, so that coins from a flight that a kill cut short are not paid twice.
  Currency::SetCurrencyValue(ECurrency::coin, kCoinsBeforeWelcome);
  if (auto* collector = RewardCollectingScript::GetInstance()) {
    collector->ShowPanelToCollectCurrency(
        coins, ECurrency::coin,
        Images::GetImage(CurrencyNames::GetCurrencyImageName(coins, ECurrency::coin)),
        {*this, [this] { SuccessFirstReward(); }},
        {.titleSprite = Images::GetImage(OrvekConstants::Names::WelcomeSprite)});
  }
}

void OrvekOfflinePluginsHelper::SuccessFirstReward() const {
  // Read before the key is deleted, because listeners are told the amount. Deleting it settles the
  // debt, so the next start finds nothing pending.
  const int collected = Preferences::GetInt(Key_firstTime_login_to_collect);
  if (collected > 0) OnFirstCoinCollected.Raise(collected);
  Preferences::DeleteKey(Key_firstTime_login_to_collect);
}

}  // namespace hearts
