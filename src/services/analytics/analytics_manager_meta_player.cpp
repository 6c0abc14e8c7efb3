/*
 * Reports changes to what the player owns and has reached: currencies, items, shards, rewards,
 * profile data, progression, tutorial steps and purchases. Handlers take the stump for their
 * event, fill in its keys and hand it to Send with the origin they were given. Those that get an
 * amount of change return early when it is zero, so a notification without an effect leaves no
 * event. The unnamed parameters are old values, which the events do not carry.
 */
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/progression_ids.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "menus/shop/purchase.h"
#include "services/analytics/analytics_events_meta.h"
#include "services/analytics/analytics_manager_meta.h"
#include "services/sessions/session_manager.h"

namespace Pelorix {

using Stumps = AnalyticsEventsMetaStumps;

namespace {

// Takes the stump by value and returns the filled copy. A new amount of 150 after a change of 50
// becomes Current 150 and Change 50.
AnalyticsValues Changed(AnalyticsValues stump, int current, int change) {
  stump["Current"] = current;
  stump["Change"] = change;
  return stump;
}

// Writes the keys that the start and the end of a purchase have in common, so that the two events
// can be matched by Id.
AnalyticsValues Bought(AnalyticsValues stump, const Purchase& purchase) {
  stump["Id"] = purchase.Id;
  stump["CurrencyUsed"] = EnumName(purchase.CurrencyType());
  return stump;
}

}  // namespace

void AnalyticsManagerMeta::OnCurrencyChanged(CurrencyIds id, int newAmount, int change, int,
                                             std::optional<int> cap, Tag from, Tag fromId) const {
  if (change == 0) return;
  AnalyticsValues values = Changed(Stumps::CurrencyChangedStump(), newAmount, change);
  values["Type"] = EnumName(id);
  // Without a cap the key is left as the stump has it, so "no limit" is not sent as a number made
  // up here.
  if (cap) values["MaxValue"] = *cap;
  Send(AnalyticsEventsMeta::CurrencyChanged, values, from, fromId);
}

// Current holds the item's new level, so Change counts levels here, not pieces.
void AnalyticsManagerMeta::OnInventoryChanged(ItemIds item, int change, int, int newLevel, Tag from,
                                              Tag fromId, ItemTypes itemType) const {
  if (change == 0) return;
  AnalyticsValues values = Changed(Stumps::InventoryItemChangedStump(), newLevel, change);
  values["Id"] = EnumName(item);
  values["ItemType"] = EnumName(itemType);
  Send(AnalyticsEventsMeta::InventoryItemChanged, values, from, fromId);
}

void AnalyticsManagerMeta::OnShardCountChanged(ShardIds shard, int change, int, int newCount, Tag from,
                                               Tag fromId) const {
  if (change == 0) return;
  AnalyticsValues values = Changed(Stumps::InventoryShardChangedStump(), newCount, change);
  values["Id"] = EnumName(shard);
  Send(AnalyticsEventsMeta::InventoryShardChanged, values, from, fromId);
}

// Has no amount to test, so every reward given is reported. The reward is dereferenced at once and
// must not be null.
void AnalyticsManagerMeta::OnRewardGiven(const Shared<RewardConfigScriptable>& reward, Tag from,
                                         Tag fromId) const {
  AnalyticsValues values = Stumps::RewardGainedStump();
  values["RewardID"] = EnumName(reward->id);
  values["Payload"] = reward->ToPayloadString(valueDelim, itemDelim);
  Send(AnalyticsEventsMeta::RewardGained, values, from, fromId);
}

// Serves experience, level, trophies, stage and stars alike. The id comes as text because
// SubscribeToProfile has already turned the enum value into its name.
void AnalyticsManagerMeta::OnPlayerProfileDataChanged(const std::string& id, int newValue, int change,
                                                      Tag from, Tag fromId) const {
  if (change == 0) return;
  AnalyticsValues values = Changed(Stumps::PlayerProfileChangedStump(), newValue, change);
  values["Id"] = id;
  Send(AnalyticsEventsMeta::PlayerProfileChanged, values, from, fromId);
}

void AnalyticsManagerMeta::OnProgressionUpdated(ProgressionIds id, int newValue, int change, int, Tag from,
                                                Tag fromId) const {
  if (change == 0) return;
  AnalyticsValues values = Changed(Stumps::PlayerProgressionChangedStump(), newValue, change);
  values["Id"] = EnumName(id);
  Send(AnalyticsEventsMeta::PlayerProgressionChanged, values, from, fromId);
}

void AnalyticsManagerMeta::OnTutorialStepUpdated(TutorialStepIds currentStep, TutorialStepIds previousStep,
                                                 Tag from, Tag fromId) const {
  // There is no amount of change here, so the two steps are compared instead to leave out a repeat
  // of the same step.
  if (currentStep == previousStep) return;
  AnalyticsValues values = Stumps::TutorialStepUpdatedStump();
  values["CurrentStep"] = EnumName(currentStep);
  values["PreviousStep"] = EnumName(previousStep);
  Send(AnalyticsEventsMeta::TutorialStepUpdated, values, from, fromId);
}

// Reads the session save data, which InitializeManager has fetched before it subscribes this
// handler. Price and payload are sent only here; the end of the purchase carries the outcome
// instead.
void AnalyticsManagerMeta::OnIapPurchaseStarted(const Shared<Purchase>& purchase, Tag from,
                                                Tag fromId) const {
  AnalyticsValues values = Bought(Stumps::IapPurchaseStartedStump(), *purchase);
  values["PriceX100"] = purchase->PriceInt100();
  values["Payload"] = purchase->ToPayloadString(valueDelim, itemDelim);
  // Reports expect the game's version under this key.
  values["RemoteEnvironment"] = _sessionDataObject->CurrentVersion;
  Send(AnalyticsEventsMeta::IapPurchaseStarted, values, from, fromId);
}

// Called by the two lambdas in SubscribeToEvents, which tell success from failure.
void AnalyticsManagerMeta::OnIapPurchaseEnded(const Purchase& purchase, bool success,
                                              const std::string& error, const std::string& errorCode,
                                              Tag from, Tag fromId) const {
  AnalyticsValues values = Bought(Stumps::IapPurchaseEndedStump(), purchase);
  values["Success"] = int{success};
  // The short code goes under FailureReason and the message under FailureInfo. Both parameters are
  // strings, so swapping them would still compile.
  values["FailureReason"] = errorCode;
  values["FailureInfo"] = error;
  Send(AnalyticsEventsMeta::IapPurchaseEnded, values, from, fromId);
}

}  // namespace Pelorix
