#include "framework/bootstrap/generic_manager.h"

#include "framework/bootstrap/game_bootstrapper.h"

namespace Pelorix {
namespace {

void Report(const ManagerBase& manager, ManagerStatus status) {
  // A manager can also be used on its own, without a start-up to hold up.
  if (!GameBootstrapper::InstanceExists()) return;
  GameBootstrapper::Instance()->SetManagerStatus(TypeName(typeid(manager)), status);
}

}  // namespace

void ManagerBase::Wake() {
  if (GetBaseInstance() != this) return DestroyComponentNow();
  Owner().KeepAcrossScenes();
  OnAwake();
}

void ManagerBase::OnAwake() {
  StartInitialization();
  Start(InitializeManager());
}

Routine ManagerBase::InitializeManager() {
  EndInitialization();
  co_return;
}

void ManagerBase::StartInitialization() { Report(*this, ManagerStatus::WaitForMe); }

void ManagerBase::EndInitialization() {
  Report(*this, ManagerStatus::Done);
  InitializationDone();
}

}  // namespace Pelorix
