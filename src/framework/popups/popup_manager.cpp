/*
 * Decides which popup is on screen, from a stack that takes precedence and a queue that waits.
 * ShowPopup creates a popup and files it in one of the two. Popup's static events then report
 * back: opening fills the active slot for its type, and closing removes it from the lists and
 * brings up the next. Each created popup is also kept by id with its template, which serves both
 * the check for open templates and the guard against closing twice.
 */
#include "framework/popups/popup_manager.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/highlight/highlighter.h"
#include "framework/popups/popup.h"

namespace Pelorix {
namespace {

// An instance named "Shop(Clone)" is reported as "Shop".
std::string ScreenNameOf(const Popup& popup) { return ReplaceAll(popup.Owner().Name(), "(Clone)", ""); }

}  // namespace

REGISTER_TYPE(PopupManager);

void PopupManager::Describe(Type<PopupManager>& type) {
  type.Base<SingletonBase>()
      .Field("Canvas", &PopupManager::Canvas)
      .Optional("PopupPrefab", &PopupManager::PopupPrefab)
      .Optional("PopupStackablePrefab", &PopupManager::PopupStackablePrefab)
      .Field("ShowOnlyActivePopup", &PopupManager::ShowOnlyActivePopup);
}

void PopupManager::Initialize() {
  GenericSingleton::Initialize();
  OnInitializeCompleted.Raise();
  Listen(Highlighter::OnHighlight, &PopupManager::SetCamera);
  Listen(Highlighter::OnHighlightReset, &PopupManager::ResetCamera);
}

void PopupManager::Enabling() {
  ListenWhileEnabled(Popup::OnPopupOpened, &PopupManager::OnPopupOpened);
  ListenWhileEnabled(Popup::OnPopupClosed, &PopupManager::OnPopupClosed);
  if (Canvas) _originalCamera = Canvas->GetCamera();
}

void PopupManager::SetCamera(const Ref<Camera>& cam) {
  if (Canvas) Canvas->SetCamera(cam);
}
void PopupManager::ResetCamera() {
  if (Canvas) Canvas->SetCamera(_originalCamera);
}

Ref<Popup> PopupManager::ShowPopup(const Template& popupPrefab, bool isStackable, bool checkIfAlreadyOpen) {
  if (!popupPrefab || (checkIfAlreadyOpen && IsOpen(popupPrefab))) return {};
  return isStackable ? Stack(popupPrefab) : Enqueue(popupPrefab);
}

bool PopupManager::IsOpen(const Template& popupPrefab) const {
  // Popups that are still queued or hidden count as open too, since their entry stays until they
  // close.
  return std::ranges::any_of(_openedPopupPrefabs,
                             [&](const auto& open) { return open.second == popupPrefab; });
}

Ref<Popup> PopupManager::Create(const Template& popupPrefab) {
  if (!popupPrefab.Root().Get<Popup>()) throw EngineError(popupPrefab.Name() + " has no Popup on its root");
  const Ref<Popup> popup = Instantiate(popupPrefab, Canvas->Owner())->Get<Popup>();
  // The id is given out here, so this must come before the popup is entered under it.
  popup->Initialize();
  _openedPopupPrefabs[popup->Id()] = popupPrefab;
  return popup;
}

Ref<Popup> PopupManager::Stack(const Template& popupPrefab) {
  // Hiding leaves the active slots and the lists as they are, so the hidden popup can be shown
  // again later.
  if (ShowOnlyActivePopup && _activeQueuedPopup) _activeQueuedPopup->Hide();
  if (ShowOnlyActivePopup && _activeStackedPopup) _activeStackedPopup->Hide();
  const Ref<Popup> popup = Create(popupPrefab);
  // The type must be set before Show, because OnPopupOpened picks the active slot by it.
  popup->SetType(Popup::TYPE::STACKABLE);
  PopupStack.push_back(popup);
  popup->Show();
  return popup;
}

Ref<Popup> PopupManager::Enqueue(const Template& popupPrefab) {
  const Ref<Popup> popup = Create(popupPrefab);
  popup->SetType(Popup::TYPE::QUEUABLE);
  popup->Owner().SetActive(false);
  PopupQueue.push_back(popup);
  // With nothing active, the front of the queue is shown at once, and that is this popup if no
  // other was waiting.
  if (!GetActivePopup()) ShowNext();
  return popup;
}

void PopupManager::OnPopupOpened(const Ref<Popup>& popup) {
  (popup->IsStackable() ? _activeStackedPopup : _activeQueuedPopup) = popup;
  PopupOpened.Raise(ScreenNameOf(*popup));
}

void PopupManager::OnPopupClosed(const Ref<Popup>& closedPopup) {
  // A popup that is closed twice has no entry the second time.
  if (!closedPopup || !_openedPopupPrefabs.Remove(closedPopup->Id())) return;
  // Must be worked out before the slots are cleared below, or the closed popup would no longer
  // count as the active one.
  const bool wasShowing = closedPopup == GetActivePopup();
  std::erase(PopupStack, closedPopup);
  std::erase(PopupQueue, closedPopup);
  if (_activeStackedPopup == closedPopup) _activeStackedPopup = nullptr;
  if (_activeQueuedPopup == closedPopup) _activeQueuedPopup = nullptr;

  PopupClosed.Raise(ScreenNameOf(*closedPopup));
  // Closing a popup that was still waiting leaves the one on screen alone.
  if (wasShowing || !HasPopupsStackedOrQueued()) ShowNext();
}

void PopupManager::ShowNext() {
  // One whose object was destroyed without closing it must not hold up the others.
  std::erase(PopupStack, nullptr);
  std::erase(PopupQueue, nullptr);
  if (!HasPopupsStackedOrQueued()) return OnLastPopupClosed.Raise();
  // The newest stacked popup goes before the whole queue. With A and B queued and C stacked over
  // A, closing C shows A again, and closing A then shows B. A raises PopupOpened a second time.
  const Ref<Popup> next = PopupStack.empty() ? PopupQueue.front() : PopupStack.back();
  next->Show();
}

}  // namespace Pelorix
