#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "progression/chests/timed_chest.h"

namespace Pelorix {

class Button;
class Image;
class Text;

// What a tap on a chest opens. Its one button starts the unlock, opens the chest for gems, or claims it.
class TimedChestUnlockingPopup : public Component {
 public:
  static void Describe(Type<TimedChestUnlockingPopup>& type);

  // The slot must hold a chest. `onClose` runs whenever the popup is hidden.
  void Setup(int slot, std::function<void()> onClose, const std::string& from, const std::string& fromId);
  void OnClickButton();
  void OnClickClose();

 private:
  void Enabling() override;
  void Disabling() override;
  static std::string TitleOf(ShardPackIds pack);
  static bool CanStartUnlocking(TimedChestStatus status);
  void SetStatus(TimedChestStatus status) const;
  void Refresh() const;
  Routine KeepRefreshing();
  Routine ScaleDownAndUp();
  void SetButtonsScale(float scale) const;
  void SetButtonsInteractable(bool interactable) const;
  void OpenForGems();

  Ref<Image> _chestImage;
  Ref<Button> _button;
  Ref<Text> _buttonText;
  Ref<Button> _buttonGems;
  Ref<Text> _buttonTextGems;
  Ref<Text> _timerText;
  // Lies over the timer when there is no time left to show.
  Ref<SceneObject> _readyView;
  Ref<Text> _title;
  std::string _from;
  std::string _fromId;
  int slotId = 0;
  std::function<void()> closeAction;
  // The old button is on its way out, and keeps its label.
  bool _shrinking = false;
};

}  // namespace Pelorix
