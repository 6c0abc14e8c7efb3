/*
 * Drives the popup for one chest slot. Setup binds it to the slot, and a routine then reads the
 * chest from the manager twice a second and redraws the buttons and the timer. A tap is judged by
 * the chest's state at that moment, not by what the buttons last showed. Starting an unlock leaves
 * the popup open and shrinks and regrows the buttons, while the other outcomes close it first. The
 * animation and the refresh share `_shrinking`, which holds back the new look until the buttons
 * are at their smallest.
 */
#include "progression/chests/timed_chest_unlocking_popup.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/popup.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/metapopups/gem_offer.h"
#include "progression/shardpacks/shard_wrapper_scriptable.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"

namespace Pelorix {

constexpr double kRefreshSeconds = 0.5;
constexpr float kShrinkSeconds = 0.25f;

REGISTER_TYPE(TimedChestUnlockingPopup);

void TimedChestUnlockingPopup::Describe(Type<TimedChestUnlockingPopup>& type) {
  using Self = TimedChestUnlockingPopup;
  type.Field("_chestImage", &Self::_chestImage)
      .Field("_button", &Self::_button)
      .Field("_buttonText", &Self::_buttonText)
      .Field("_buttonGems", &Self::_buttonGems)
      .Field("_buttonTextGems", &Self::_buttonTextGems)
      .Field("_timerText", &Self::_timerText)
      .Field("_readyView", &Self::_readyView)
      .Field("_title", &Self::_title)
      .Action("OnClickButton", &Self::OnClickButton)
      .Action("OnClickClose", &Self::OnClickClose);
}

// Being hidden under another popup ends the routines, the button's change among them.
void TimedChestUnlockingPopup::Enabling() {
  // ScaleDownAndUp restores these three at its end, which it does not reach when it is cut short.
  // Without the reset the popup could come back with shrunken, dead buttons and a frozen label.
  _shrinking = false;
  SetButtonsScale(1);
  SetButtonsInteractable(true);
  Start(KeepRefreshing());
}

void TimedChestUnlockingPopup::Disabling() {
  // Empty until Setup has run, and calling an empty std::function throws.
  if (closeAction) closeAction();
}

void TimedChestUnlockingPopup::Setup(int slot, std::function<void()> onClose, const std::string& from,
                                     const std::string& fromId) {
  slotId = slot;
  closeAction = std::move(onClose);
  _from = from;
  _fromId = fromId;
  const ShardPackIds pack = TimedChestManager::Instance()->GetChest(slot)->FirstPack();
  _title->SetText(TitleOf(pack));
  ShowIcon(_chestImage, GameWrapper::Instance()->GetShardPackIconClosedAsync(pack));
  // Draws the new slot at once instead of at the routine's next turn, which may be half a second
  // away.
  Refresh();
}

// Joins the pack's name, its first letter raised, with its kind: "golden" and "Chest" give "Golden
// Chest". A pack without a name shows the kind alone, and the test for that also keeps substr(1)
// from throwing on an empty string.
std::string TimedChestUnlockingPopup::TitleOf(ShardPackIds pack) {
  const auto config = GameWrapper::Instance()->GetShardpackConfig(pack);
  const std::string kind = config ? Config<ShardWrapperScriptable>()->GetShardPackName(config->itemType) : "";
  const std::string name = GameWrapper::Instance()->GetShardPackName(pack);
  return name.empty() ? kind : fmt::format("{}{} {}", ToUpper(name.substr(0, 1)), name.substr(1), kind);
}

// Chests unlock one at a time, so a waiting chest can start only while none is unlocking.
bool TimedChestUnlockingPopup::CanStartUnlocking(TimedChestStatus status) {
  return status == TimedChestStatus::Waiting && !TimedChestManager::Instance()->IsAnyChestUnlocking();
}

// Shows exactly one of the two buttons. The gem button is what remains when the chest can be
// neither claimed nor started, as when it waits while another one unlocks.
void TimedChestUnlockingPopup::SetStatus(TimedChestStatus status) const {
  const bool isClaimable = status == TimedChestStatus::Claimable;
  const bool isFree = isClaimable || CanStartUnlocking(status);
  _readyView->SetActive(isClaimable);
  _button->Owner().SetActive(isFree);
  _buttonGems->Owner().SetActive(!isFree);
  _buttonText->SetKey(isClaimable ? "loc_claim" : "loc_startunlocking");
  _buttonTextGems->SetText(fmt::format("{} {}", Localize("loc_opennow"),
                                       TimedChestManager::Instance()->GetChestUnlockPrice(slotId)));
}

void TimedChestUnlockingPopup::Refresh() const {
  const Shared<TimedChest> chest = TimedChestManager::Instance()->GetChest(slotId);
  // The chest can leave its slot while the popup is open. The last texts then stay as they are.
  if (!chest) return;
  if (!_shrinking) SetStatus(chest->GetStatus());
  const std::string timeLeft = TimedChestManager::Instance()->GetTimeLeftStringForChest(slotId);
  _timerText->SetText(fmt::format("{}: {}", Localize("loc_timeremaining"), timeLeft));
}

Routine TimedChestUnlockingPopup::KeepRefreshing() {
  while (true) {
    Refresh();
    co_await Seconds(kRefreshSeconds);
  }
}

void TimedChestUnlockingPopup::OnClickButton() {
  const Ref<TimedChestManager> chests = TimedChestManager::Instance();
  // Looked up again at the tap, because the last refresh may be up to half a second old.
  const Shared<TimedChest> chest = chests->GetChest(slotId);
  if (chest && CanStartUnlocking(chest->GetStatus())) {
    chests->StartUnlockingChest(slotId, _from, _fromId);
    Start(ScaleDownAndUp());
    return;
  }
  // From here on the popup closes whatever follows, even if the chest has gone.
  OnClickClose();
  if (!chest) return;
  // A chest that became claimable after the last refresh may still show the gem button, yet the
  // fresh status sends it to ClaimChest and not to the gem path.
  if (chest->GetStatus() != TimedChestStatus::Claimable) return OpenForGems();
  chests->ClaimChest(slotId, false, 0, _from, _fromId);
}

void TimedChestUnlockingPopup::OpenForGems() {
  const Ref<TimedChestManager> chests = TimedChestManager::Instance();
  // If the manager refuses the gem claim, the shop opens instead and the claim is not tried.
  if (!chests->CanClaimChestWithGems(slotId)) return GemOffer::OpenGemShop();
  chests->ClaimChestWithGems(slotId, _from, _fromId);
}

void TimedChestUnlockingPopup::OnClickClose() { Owner().Get<Popup>()->Destroy(); }

// The buttons are dead meanwhile, so that a double tap does not spend gems.
Routine TimedChestUnlockingPopup::ScaleDownAndUp() {
  SetButtonsInteractable(false);
  _shrinking = true;
  for (float elapsed = 0; elapsed < 2 * kShrinkSeconds; elapsed += GameTime::Delta()) {
    // Runs once, in the first frame of the second half. The exchange clears the flag before
    // Refresh is called, since Refresh skips the buttons while it is set.
    if (elapsed >= kShrinkSeconds && std::exchange(_shrinking, false)) Refresh();
    // Falls from 1 to 0 and rises again: 0 s gives 1, 0.25 s gives 0, and 0.4 s gives |1.6 - 1| =
    // 0.6.
    SetButtonsScale(std::abs(elapsed / kShrinkSeconds - 1));
    co_await NextFrame();
  }
  // One long frame can jump over the whole second half: 0.2 s plus a delta of 0.4 s ends the loop
  // before the swap. Clearing the flag here lets the next periodic refresh make it.
  _shrinking = false;
  SetButtonsScale(1);
  SetButtonsInteractable(true);
}

void TimedChestUnlockingPopup::SetButtonsScale(float scale) const {
  // Both are scaled, as the one that is visible changes halfway through.
  for (const auto& button : {_button, _buttonGems}) button->Owner().SetLocalScale(Vec3(scale));
}

void TimedChestUnlockingPopup::SetButtonsInteractable(bool interactable) const {
  for (const auto& button : {_button, _buttonGems}) button->SetInteractable(interactable);
}

}  // namespace Pelorix
