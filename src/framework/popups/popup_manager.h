#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/template.h"
#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

class Camera;
class Canvas;
class Popup;

// Shows popups. Queueable ones come one at a time in the order of asking; a stackable one comes at once and
// hides what is below it until it closes.
class PopupManager : public GenericSingleton<PopupManager> {
 public:
  static inline Event<> OnInitializeCompleted;
  static inline Event<> OnLastPopupClosed;
  // With the name of the popup's template.
  static inline Event<std::string> PopupOpened;
  static inline Event<std::string> PopupClosed;

  static void Describe(Type<PopupManager>& type);

  // Empty for an empty template, or for one that is open when that is checked. A queued popup is inactive
  // until its turn, and can be filled in meanwhile.
  Ref<Popup> ShowPopup(const Template& popupPrefab, bool isStackable, bool checkIfAlreadyOpen);
  Ref<Popup> GetActivePopup() const { return _activeStackedPopup ? _activeStackedPopup : _activeQueuedPopup; }
  bool HasPopupsStackedOrQueued() const { return !PopupStack.empty() || !PopupQueue.empty(); }

  void SetCamera(const Ref<Camera>& cam);
  void ResetCamera();

  Ref<Pelorix::Canvas> Canvas;
  // Samples for the debug view.
  Template PopupPrefab;
  Template PopupStackablePrefab;
  bool ShowOnlyActivePopup = true;

 private:
  void Initialize() override;
  void Enabling() override;

  bool IsOpen(const Template& popupPrefab) const;
  Ref<Popup> Create(const Template& popupPrefab);
  Ref<Popup> Stack(const Template& popupPrefab);
  Ref<Popup> Enqueue(const Template& popupPrefab);
  void OnPopupOpened(const Ref<Popup>& popup);
  void OnPopupClosed(const Ref<Popup>& closedPopup);
  void ShowNext();

  std::vector<Ref<Popup>> PopupQueue;
  std::vector<Ref<Popup>> PopupStack;
  Ref<Popup> _activeQueuedPopup;
  Ref<Popup> _activeStackedPopup;
  OrderedMap<int64_t, Template> _openedPopupPrefabs;
  Ref<Camera> _originalCamera;
};

}  // namespace Pelorix
