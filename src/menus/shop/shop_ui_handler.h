#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gamedata/ids/iap_ids.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class Image;
class Purchase;
class ShopContent;
class ShopTab;
class Sprite;
class UiRect;

// The shop's screen: a button for each entry of the catalogue, in the section that its first payout belongs
// to. In portrait all sections are shown; in landscape one is, under a bar of tabs.
class ShopUIHandler : public Component {
 public:
  NESTED_ENUM(Tabs, Packs, Coins, Gems, Powers);

  // Asks every button whether it can still be bought.
  static inline Event<> OnRefreshShopItems;
  // The section that the shop shows when it next becomes active.
  static inline Tabs targetTab = Tabs::Packs;

  static void Describe(Type<ShopUIHandler>& type);
  // Cheapest first, whatever the currency; those for real money last.
  static void OrderPurchases(std::vector<Shared<Purchase>>& purchases);

  void SelectTab(Tabs tab);
  // Empty for the powers of a shop that has none.
  const Ref<ShopContent>& ContentOf(Tabs tab) const { return SectionOf(tab).content; }

 private:
  struct Section {
    static void Describe(Type<Section>& type);

    Ref<ShopContent> content;
    // Its root has an IAPShopButton.
    Template buttonTemplate;
    Shared<Sprite> buttonBackground;
    // These two are for landscape.
    Ref<ShopTab> tab;
    Ref<Image> badge;

    std::vector<Ref<UiRect>> buttons;
    std::vector<IAPIds> freeIaps;
  };

  void FirstFrame() override;
  void Enabling() override;
  void Init();
  void MenuBecameActive(MenuIds menu);
  void RefreshIAPButtons() { OnRefreshShopItems.Raise(); }
  void RefreshNotificationBadgesOnTabs();
  void InitializeIAPButtons();
  void InitializeIAPButton(const Shared<Purchase>& purchase);
  void SetupIAPButtonLayouts();
  static void OnClickIAP(const Shared<Purchase>& purchase);
  void OnClickFreeIAP(const Shared<Purchase>& purchase);
  static Section ShopUIHandler::* FieldOf(Tabs tab);
  Section& SectionOf(Tabs tab) { return this->*FieldOf(tab); }
  const Section& SectionOf(Tabs tab) const { return this->*FieldOf(tab); }

  Tabs _activeTab = Tabs::Packs;
  bool _portrait = true;
  Ref<SceneObject> _tabs;
  Section _packs;
  Section _coins;
  Section _gems;
  Section _powers;
};

}  // namespace Pelorix
