/*
 * Takes a manager from waking to the end of its initialisation and reports both ends to
 * GameBootstrapper, if there is one. A failure is logged and announced, and then ends the
 * initialisation like a success.
 */
#include "framework/bootstrap/generic_manager.h"

#include <new>
#include <optional>
#include <utility>

#include "engine/core/memory.h"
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
  // A second manager of the same type removes only its component, not the object, and does so
  // before it is counted or reported.
  if (GetBaseInstance() != this) return DestroyComponentNow();
  Owner().KeepAcrossScenes();
  OnAwake();
}

void ManagerBase::OnAwake() {
  // Must come before the routine: a WaitForMe reported after the routine's Done would hold up the
  // start-up for good.
  StartInitialization();
  Start(InitializeWithoutHoldingUp());
}

Routine ManagerBase::InitializeWithoutHoldingUp() {
  std::optional<std::string> fault;
  try {
    co_await InitializeManager();
  } catch (const std::bad_alloc&) {
    // Without the memory that it asked for, the game does not play on.
    EndForWantOfMemory();
  } catch (const std::exception& error) {
    fault = error.what();
  } catch (...) {
    fault = "an error of no known kind";
  }
  if (!fault) co_return;
  const std::string name = TypeName(typeid(*this));
  Log::Error("{} could not initialise: {}", name, *fault);
  OnInitializationFailed.Raise(name);
  // A manager may fail after it has ended its initialisation; then there is nothing left to
  // release.
  if (!_initializationEnded) EndInitialization();
}

Routine ManagerBase::InitializeManager() {
  EndInitialization();
  co_return;
}

ManagerBase::~ManagerBase() {
  // One destroyed halfway gives its count back, or SomeAreInitializing would stay true.
  if (_initializationStarted && !_initializationEnded) --_initializing;
}

void ManagerBase::StartInitialization() {
  if (!std::exchange(_initializationStarted, true)) ++_initializing;
  Report(*this, ManagerStatus::WaitForMe);
}

void ManagerBase::EndInitialization() {
  if (!std::exchange(_initializationEnded, true) && _initializationStarted) --_initializing;
  Report(*this, ManagerStatus::Done);
  // This also runs after a failure, so those waiting in UntilInitialized go on.
  InitializationDone();
}

}  // namespace Pelorix
