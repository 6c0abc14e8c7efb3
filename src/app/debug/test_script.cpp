/*
 * Two buttons ask the PopupManager to show its sample prefabs, and a listener gives each popup
 * that opens a pair of button actions that destroy it. The listeners last while the component is
 * enabled and are set up again in Enabling. The label is written when the manager reports that it
 * is initialized, or at once if it already exists.
 */
#include "app/debug/test_script.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"

namespace Pelorix {

REGISTER_TYPE(TestScript);

void TestScript::Describe(Type<TestScript>& type) {
  type.Field("PopupManagerStateText", &TestScript::PopupManagerStateText)
      .Action("ShowPopupClicked", &TestScript::ShowPopupClicked)
      .Action("ShowPopupStackableClicked", &TestScript::ShowPopupStackableClicked);
}

void TestScript::Enabling() {
  ListenWhileEnabled(PopupManager::OnInitializeCompleted, &TestScript::OnInitializeCompleted);
  ListenWhileEnabled(Popup::OnPopupOpened, &TestScript::OnPopupOpened);
  // Its page is mostly opened long after that event.
  if (PopupManager::InstanceExists()) OnInitializeCompleted();
}

void TestScript::OnInitializeCompleted() const {
  PopupManagerStateText->SetText("PopupManager: Initialized");
}

void TestScript::OnPopupOpened(const Ref<Popup>& popup) const {
  // The lambda holds its own copy of the reference, since the parameter may be gone by the time a
  // button is pressed.
  popup->PositiveButtonAction = popup->NegativeButtonAction = [popup] { popup->Destroy(); };
}

void TestScript::ShowPopupClicked() const {
  PopupManager::Instance()->ShowPopup(PopupManager::Instance()->PopupPrefab, false, false);
}

void TestScript::ShowPopupStackableClicked() const {
  PopupManager::Instance()->ShowPopup(PopupManager::Instance()->PopupStackablePrefab, true, false);
}

}  // namespace Pelorix
