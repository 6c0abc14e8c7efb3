#pragma once

#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"
#include "framework/bootstrap/generic_manager.h"
#include "framework/notifications/notification_sender.h"
#include "gamedata/ids/iap_ids.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

NAMED_ENUM(BadgeLocation, TrophyRoadButton = 1);

struct BadgeDataObject {
  static void Describe(Type<BadgeDataObject>& type);

  // The rods that have come within reach of an upgrade. Only the keys count.
  OrderedMap<ItemIds, int> inventoryItemBadges;
  // What the navigation bar's bubble says about each menu.
  OrderedMap<MenuIds, std::string> navigationNotifications;
};

// Tells the menus where the player has something to do: a count for each menu's marker, and a text for its
// bubble. A menu that is still locked gets neither.
class BadgeManager : public GenericManager<BadgeManager>, public INotificationSender {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaBadgeDataObject";
  static constexpr const char* kClaimRewardsText = "Claim rewards!";

  static inline Event<> OnBadgeCountChanged;
  static inline Event<> OnNotificationAdded;
  // Whether the trophy road's next step can be claimed.
  static inline Event<bool> OnTrophyBadgeChanged;

  // Asking may store the menu's text, and points the shop at a free pack that is ready.
  int GetBadgeCountForMenu(MenuIds menu);
  const BadgeDataObject& GetBadgeData() const { return *_badgeDataObject; }

  // Replaces the menu's text.
  void AddNavigationNotification(MenuIds newMenu, const std::string& message);
  void RemoveNavigationNotification(MenuIds menu);

  void AddInventoryItemBadge(ItemIds itemId);
  void RemoveInventoryItemBadge(ItemIds itemId);
  bool InventoryItemHasBadge(ItemIds itemId) const {
    return GetBadgeData().inventoryItemBadges.Contains(itemId);
  }

  static bool QuestOpenToClaim();
  bool BigRewardClaimable();
  static bool AllDailyQuestsClaimed();
  bool FreePacksAvailable();

  static bool RequestBadgeStatus(BadgeLocation location);
  static bool UpdateTrophyBadge();
  // The subscription ends with its listener.
  static Subscription SubscribeToBadgeStatus(BadgeLocation location, Component* listener,
                                             std::function<void(bool)> callback);
  static void UnSubscribeFromBadgeStatus(BadgeLocation location, const Component* listener);

 private:
  Routine InitializeManager() override;
  void Enabling() override { AddHandlers(); }
  void Disabling() override { _pollFreePacksRoutine.Stop(); }
  void AddHandlers();
  void Save() const;
  bool AnnounceFreePack();
  Routine PollFreeIapTimers();
  void ShardCountChanged(ShardIds shard, int delta, int oldValue, int newValue, const std::string& from,
                         const std::string& fromId);
  void DailyQuestStatusChanged();
  void DailyQuestsReset();

  // Until the saved one is read, whatever is stored goes here and is forgotten.
  Shared<BadgeDataObject> _badgeDataObject = MakeShared<BadgeDataObject>();
  RoutineHandle _pollFreePacksRoutine;
  IAPIds _latestFreePack{};
};

}  // namespace Pelorix
