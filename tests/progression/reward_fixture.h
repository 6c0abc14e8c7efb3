#pragma once

#include "engine/platform/clock.h"
#include "engine/ui/ui_inspector.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "playtest/bot/bot.h"

// What the tests of chests, quests and prizes share.
namespace Pelorix::Rewards {

inline constexpr double kDaySeconds = 86400;

inline int Coins() { return *Wallet().GetCurrencyAmount(CurrencyIds::Coin); }
inline int Gems() { return *Wallet().GetCurrencyAmount(CurrencyIds::Gem); }
inline void SetGems(int amount) {
  Wallet().SetCurrency(CurrencyIds::Gem, amount, std::nullopt, "test", "test");
}
inline bool Shows(std::string_view text) { return UiInspector::ShowsText(text); }
inline bool HasPopup() { return static_cast<bool>(PopupManager::Instance()->GetActivePopup()); }

// The rewards granted from now on with this `from` tag.
inline Shared<std::vector<RewardIds>> WatchGrants(const std::string& source) {
  const auto grants = MakeShared<std::vector<RewardIds>>();
  InventoryManager::OnRewardGiven.SubscribeForever(
      [=](const Shared<RewardConfigScriptable>& reward, const std::string& from, const std::string&) {
        if (from == source) grants->push_back(reward->id);
      });
  return grants;
}

// Taps through the reward popup and whatever follows it.
inline void CollectRewards() {
  Bot bot;
  for (int turn = 0; turn < 200 && HasPopup(); ++turn) bot.TakeTurn();
  EXPECT_FALSE(HasPopup());
}

// From now on no opener that exists gives a popup, but for that of a new level, whose popup is its grant.
inline void EmptyEveryOpener() {
  for (const auto& opener : Scenes::FindAll<PopupOpener>()) {
    if (&opener->Owner() != &Profile().Owner()) opener->popupGameobject = opener->popupPortraitPrefab = {};
  }
}

// Puts a popup over whatever is showing, and takes it away again.
inline void Interrupt() {
  const Ref<Popup> other = PopupManager::Instance()->ShowPopup(Template("popups/player_level"), true, false);
  Playtest::Wait(0.5);
  other->Destroy();
  Playtest::Step();
}

}  // namespace Pelorix::Rewards
