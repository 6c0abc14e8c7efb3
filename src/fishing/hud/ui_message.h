#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/tweens/tween_animation.h"

namespace Pelorix {

class Image;
class Text;
class TweenObject;
struct IslandBooster;

// The banner over the player. A message that comes while another still animates is dropped. Where it hangs,
// over the head or under the feet, the overlays decide for all that hangs over the player.
class UIMessage : public Component {
 public:
  static void Describe(Type<UIMessage>& type);

  // These two stay until they are replaced or hidden.
  void ShowWarningText(const std::string& text);
  void ShowInventoryFullText();
  // This one goes away by itself.
  void ShowIslandPerkText(const IslandBooster& booster);
  void Hide();

 private:
  void Wake() override { Hide(); }

  // False when the message was dropped.
  bool Show(const std::string& text, const Color& color, TweenAnimation::TYPE entrance);
  void ShrinkAway();

  Ref<Image> _image;
  Ref<Image> _icon;
  Ref<Text> _label;
  Ref<TweenObject> _tweenObject;
  Color _warningColor;
  Color _inventoryFullColor;
};

}  // namespace Pelorix
