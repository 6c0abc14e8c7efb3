#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

class Popup;

// Opens a popup, from the template that suits the screen's orientation. Each call gives the popup, or nothing
// when it was not opened.
class PopupOpener : public Component {
 public:
  static void Describe(Type<PopupOpener>& type);

  // A stackable popup is not opened twice; a queueable one is.
  Ref<Popup> OpenPopup() const { return OpenPopup(_stackable); }
  Ref<Popup> OpenPopup(bool checkIfAlreadyOpen) const { return OpenPopup(_stackable, checkIfAlreadyOpen); }
  Ref<Popup> OpenPopup(bool stackable, bool checkIfAlreadyOpen) const;
  // Falls back to the opener's own template.
  Ref<Popup> OpenPopup(const Template& popupLandscape, const Template& popupPortrait, bool stackable,
                       bool checkIfAlreadyOpen) const;
  // When either template is given, the opener takes them and `stackable` as its own first.
  void OpenPopupNoReturn(const Template& popupLandscape, const Template& popupPortrait, bool stackable,
                         bool checkIfAlreadyOpen);

  const Template& GetPopupForCurrentOrientation() const;
  bool Stackable() const { return _stackable; }
  void SetStackable(bool stackable) { _stackable = stackable; }

  // For landscape, and for portrait too when there is no other.
  Template popupGameobject;
  Template popupPortraitPrefab;

 private:
  bool _stackable = false;
};

}  // namespace Pelorix
