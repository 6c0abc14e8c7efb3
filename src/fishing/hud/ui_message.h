#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/tweens/tween_animation.h"

namespace Pelorix {

class Image;
class Rod;
class Text;
class TweenObject;
struct IslandBooster;

// The banner over the player. A message that comes while another still animates is dropped. While the aim's
// line runs up the screen from the player, through where the banner would be, the banner shows under the
// player's feet.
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
  void LateFrame() override;

  // False when the message was dropped.
  bool Show(const std::string& text, const Color& color, TweenAnimation::TYPE entrance);
  void ShrinkAway();

  Ref<Image> _image;
  Ref<Image> _icon;
  Ref<Text> _label;
  Ref<TweenObject> _tweenObject;
  Ref<Rod> _rod;  // Found once it is there.
  Color _warningColor;
  Color _inventoryFullColor;
};

}  // namespace Pelorix
