/*
 * Shows one banner at a time, built from a label, a coloured image and sometimes an icon. Each
 * message goes through the private Show, which refuses while the tween runs and otherwise resets
 * what an earlier message left behind. A perk message then chains its tweens: scaling up leads to
 * ShrinkAway, and scaling down leads to Hide.
 */
#include "fishing/hud/ui_message.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/config/fishing_spot_scriptable.h"
#include "framework/localization/localization_manager.h"
#include "framework/tweens/tween_object.h"

namespace Pelorix {

namespace {

using Tag = TweenAnimation::TYPE;

// A perk without a case of its own gets the coin text. That would include None, which
// ShowIslandPerkText turns away before asking.
const char* PerkKey(IslandPerk perk) {
  switch (perk) {
    case IslandPerk::PowerupBooster:
      return "loc_islandboostpowerup";
    case IslandPerk::LureBooster:
      return "loc_islandboostlure";
    case IslandPerk::WeightBooster:
      return "loc_islandboostweight";
    case IslandPerk::HPBooster:
      return "loc_islandboosthp";
    case IslandPerk::RodBooster:
      return "loc_islandboostrod";
    default:
      return "loc_islandboostcoin";
  }
}

}  // namespace

REGISTER_TYPE(UIMessage);

void UIMessage::Describe(Type<UIMessage>& type) {
  type.Field("_image", &UIMessage::_image)
      .Field("_icon", &UIMessage::_icon)
      .Field("_label", &UIMessage::_label)
      .Field("_tweenObject", &UIMessage::_tweenObject)
      .Field("_warningColor", &UIMessage::_warningColor)
      .Field("_inventoryFullColor", &UIMessage::_inventoryFullColor);
}

void UIMessage::ShowWarningText(const std::string& text) { Show(text, _warningColor, Tag::SCALE_UP); }

void UIMessage::ShowInventoryFullText() {
  Show(Localize("loc_inventoryfull"), _inventoryFullColor, Tag::PULSE);
}

void UIMessage::ShowIslandPerkText(const IslandBooster& booster) {
  if (booster.IslandPerk == IslandPerk::None) return;
  const std::string text = Localize("loc_islandboost") + ":\n" + Localize(PerkKey(booster.IslandPerk));
  // A dropped message must stop here, or its icon and its follow-up would land on the banner that
  // is still animating.
  if (!Show(text, _inventoryFullColor, Tag::SCALE_UP)) return;
  _icon->SetSprite(booster.Icon);
  _icon->Owner().SetActive(true);
  // Set after Show, which clears the action.
  _tweenObject->OnCompleteAction = [self = Ref<UIMessage>(this)](TweenObject&) { self->ShrinkAway(); };
}

void UIMessage::Hide() {
  _tweenObject->StopAnimation();
  _label->Owner().SetActive(false);
  _image->Owner().SetActive(false);
  _icon->Owner().SetActive(false);
}

bool UIMessage::Show(const std::string& text, const Color& color, Tag entrance) {
  if (_tweenObject->Animating()) return false;
  _label->SetText(text);
  _label->Owner().SetActive(true);
  _image->SetColor(color);
  _image->Owner().SetActive(true);
  _icon->Owner().SetActive(false);
  // A finished perk message leaves Hide as the action, which would otherwise take down the next
  // warning as soon as it had scaled up.
  _tweenObject->OnCompleteAction = nullptr;
  _tweenObject->Animate(entrance);
  return true;
}

void UIMessage::ShrinkAway() {
  _tweenObject->OnCompleteAction = [self = Ref<UIMessage>(this)](TweenObject&) { self->Hide(); };
  _tweenObject->Animate(Tag::SCALE_DOWN);
}

}  // namespace Pelorix
