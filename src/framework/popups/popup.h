#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class Text;

class IPopup {
 public:
  virtual ~IPopup() = default;
  virtual void Initialize() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

// The root of every dialog. Open one through a PopupOpener and close it with Destroy. It takes one click:
// after that both of its buttons are dead, so each must close it or have an action that does.
class Popup : public Component, public IPopup {
 public:
  NESTED_ENUM(TYPE, QUEUABLE, STACKABLE);

  static inline Event<Ref<Popup>> OnPopupOpened;
  static inline Event<Ref<Popup>> OnPopupHidden;
  static inline Event<Ref<Popup>> OnPopupClosed;

  static void Describe(Type<Popup>& type);

  // A derived popup's overrides call these.
  void Initialize() override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  virtual void NegativeButtonClicked();
  virtual void PositiveButtonClicked();

  void SetType(TYPE type) { _type = type; }
  bool IsStackable() const { return _type == TYPE::STACKABLE; }
  bool IsQueueable() const { return _type == TYPE::QUEUABLE; }
  bool Initialized() const { return _initialized; }
  // Milliseconds since 1970 at its creation, moved on where that is needed to make it unique.
  int64_t Id() const { return _id; }

  Ref<Button> NegativeButton;
  Ref<Button> PositiveButton;
  Ref<Text> TitleLabel;
  std::function<void()> NegativeButtonAction;
  std::function<void()> PositiveButtonAction;

 protected:
  void Wake() override;
  void Enabling() override;

 private:
  void Answer(bool& pressed, std::function<void()> action, bool destroys);
  void RemoveButtonListeners();

  TYPE _type = TYPE::QUEUABLE;
  int64_t _id = 0;
  bool _initialized = false;
  bool _negativeButtonDestroys = true;
  bool _positiveButtonDestroys = true;
  bool negativeButtonPressed = false;
  bool positiveButtonPressed = false;
};

}  // namespace Pelorix
