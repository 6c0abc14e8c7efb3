/*
 * Picks a template by the screen's orientation and hands it to the PopupManager, which must exist
 * by then. The opener's own templates are used unless the caller passes others, and one overload
 * stores those for later calls.
 */
#include "framework/popups/popup_opener.h"

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"

namespace Pelorix {

REGISTER_TYPE(PopupOpener);

void PopupOpener::Describe(Type<PopupOpener>& type) {
  // The cast picks the overload without arguments; the name alone would be ambiguous.
  type.Optional("popupGameobject", &PopupOpener::popupGameobject)
      .Optional("popupPortraitPrefab", &PopupOpener::popupPortraitPrefab)
      .Field("_stackable", &PopupOpener::_stackable)
      .Action("OpenPopup", static_cast<Ref<Popup> (PopupOpener::*)() const>(&PopupOpener::OpenPopup));
}

Ref<Popup> PopupOpener::OpenPopup(bool stackable, bool checkIfAlreadyOpen) const {
  return PopupManager::Instance()->ShowPopup(GetPopupForCurrentOrientation(), stackable, checkIfAlreadyOpen);
}

Ref<Popup> PopupOpener::OpenPopup(const Template& popupLandscape, const Template& popupPortrait,
                                  bool stackable, bool checkIfAlreadyOpen) const {
  const Template& landscape = popupLandscape ? popupLandscape : popupGameobject;
  // A portrait screen without a portrait argument gets the landscape choice, which may itself be
  // the opener's own template.
  const Template& chosen = Screen::IsPortrait() && popupPortrait ? popupPortrait : landscape;
  return PopupManager::Instance()->ShowPopup(chosen, stackable, checkIfAlreadyOpen);
}

void PopupOpener::OpenPopupNoReturn(const Template& popupLandscape, const Template& popupPortrait,
                                    bool stackable, bool checkIfAlreadyOpen) {
  // Both templates are replaced together, so passing just a portrait one empties popupGameobject.
  // With neither given, `stackable` is ignored and the stored setting holds.
  if (popupLandscape || popupPortrait) {
    popupGameobject = popupLandscape;
    popupPortraitPrefab = popupPortrait;
    _stackable = stackable;
  }
  OpenPopup(checkIfAlreadyOpen);
}

// The portrait template is chosen on a portrait screen or when it is the sole one. If both are
// empty the result is empty, and ShowPopup then opens nothing.
const Template& PopupOpener::GetPopupForCurrentOrientation() const {
  return popupPortraitPrefab && (!popupGameobject || Screen::IsPortrait()) ? popupPortraitPrefab
                                                                           : popupGameobject;
}

}  // namespace Pelorix
