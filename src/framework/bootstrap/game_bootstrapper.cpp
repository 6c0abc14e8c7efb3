/*
 * Runs start-up as two routines. The first loads the managers, waits until none of them reports
 * WaitForMe and ends in LateInitialization; Splash answers that state and starts the second, which
 * does the same for the later managers and ends in InitializationDone. Apart from this, static
 * members keep the loading status and the screen name, and raise an event when they are set.
 */
#include "framework/bootstrap/game_bootstrapper.h"

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "framework/bootstrap/bootstrap_config_scriptable.h"
#include "framework/scenes/scene_loader.h"

namespace Pelorix {

REGISTER_TYPE(GameBootstrapper);

void GameBootstrapper::Describe(Type<GameBootstrapper>& type) {
  type.Base<SingletonBase>()
      .Field("_splash", &GameBootstrapper::_splash)
      .Field("_bootstrapConfig", &GameBootstrapper::_bootstrapConfig);
}

void GameBootstrapper::OnAwake() {
  SetCurrentBootstrapState(BootstrapState::Uninitialized);
  Start(InitializePreTOS());
}

Routine GameBootstrapper::InitializePreTOS() {
  const auto config = BootstrapConfig();
  SetCurrentLoadingStatus(GameLoadingStatus::Splash);
  Application::SetTargetFrameRate(config->TargetFrameRate);
  if (Application::IsDebugBuild()) Scenes::LoadSingle(_splash);
  SetCurrentBootstrapState(BootstrapState::Initializing);
  if (Application::IsDebugBuild()) co_await SceneLoader::LoadScenesAdditive(config->DebugViews);

  SetScreen("Loading Managers");
  co_await SceneLoader::LoadScenesAdditive(config->Managers);
  // Created before the wait, so that a manager inside it that reports WaitForMe on waking is
  // waited for too.
  if (config->GameSpecificWrapper) Instantiate(config->GameSpecificWrapper);
  co_await WaitForManagers();
  SetCurrentBootstrapState(BootstrapState::LateInitialization);

  SceneLoader::Instance()->SetState(SceneLoadingState::TransitioningIn);
  co_await SceneLoader::Instance()->DoTransitionIn(TransitionType::Crossfade);
}

Routine GameBootstrapper::InitializePostTOS() {
  SetScreen("Loading PostTOS Managers");
  co_await SceneLoader::LoadScenesAdditive(BootstrapConfig()->PostTermOfServiceManagers);
  co_await WaitForManagers();
  SetCurrentBootstrapState(BootstrapState::InitializationDone);
}

// Polls once a frame, and takes one frame even when nobody is busy. The reports are cleared at the
// end, so that the next stage starts with an empty list.
Routine GameBootstrapper::WaitForManagers() {
  for (bool waiting = true; waiting;) {
    waiting = !BusyManagers().empty();
    co_await NextFrame();
  }
  _managerStatuses.clear();
}

void GameBootstrapper::UnloadManagers() { Start(UnloadMangersNow()); }

Routine GameBootstrapper::UnloadMangersNow() {
  co_await SceneLoader::UnloadScenes(BootstrapConfig()->Managers);
  co_await SceneLoader::UnloadScenes(BootstrapConfig()->PostTermOfServiceManagers);
}

// The last report of a name wins, so a manager's Done replaces its WaitForMe.
void GameBootstrapper::SetManagerStatus(const std::string& manager, ManagerStatus status) {
  _managerStatuses[manager] = status;
}

std::vector<std::string> GameBootstrapper::BusyManagers() const {
  std::vector<std::string> busy;
  for (const auto& [manager, status] : _managerStatuses) {
    if (status == ManagerStatus::WaitForMe) busy.push_back(manager);
  }
  return busy;
}

// The asset is copied at the first call and every later call shares that copy, so changes made at
// run time leave the asset itself alone.
Shared<BootstrapConfigScriptable> GameBootstrapper::BootstrapConfig() {
  if (!_bootstrapConfigInstance) _bootstrapConfigInstance = Assets::Copy(_bootstrapConfig);
  return _bootstrapConfigInstance;
}

void GameBootstrapper::SetCurrentBootstrapState(BootstrapState state) {
  // The new state is stored before the event goes out, so listeners can already read it. Setting
  // the same state again raises nothing.
  if (std::exchange(_currentBootstrapState, state) != state) OnBootstrapStateChanged.Raise(state);
}

void GameBootstrapper::SetCurrentLoadingStatus(GameLoadingStatus status) {
  if (std::exchange(_currentLoadingStatus, status) == status) return;
  // These are points in time, not durations. If Splash is set at 1.5 s and NextScene at 4 s,
  // TimeInPresplash is 1.5 and TimeInSplash is 4, so the splash itself took 2.5 s.
  const auto now = static_cast<float>(Clock::RealSeconds());
  if (status == GameLoadingStatus::Splash) TimeInPresplash = now;
  if (status == GameLoadingStatus::NextScene) TimeInSplash = now;
  if (status == GameLoadingStatus::Done) TimeInNextScene = now;
  OnGameLoadingStatusChanged.Raise();
}

void GameBootstrapper::SetScreen(std::string screenName) {
  _screenName = ScreenNameUnderPopup = screenName;
  OnScreenChanged.Raise(std::move(screenName));
}

// Leaves ScreenNameUnderPopup alone, for the way back. A popup that is already listed is shown
// again but keeps its place.
void GameBootstrapper::SetPopupScreen(std::string screenName) {
  _screenName = screenName;
  if (std::ranges::find(PopupScreens, screenName) == PopupScreens.end()) PopupScreens.push_back(screenName);
  OnScreenChanged.Raise(std::move(screenName));
}

// With A and then B open over Menu, closing B shows A, and closing A after that shows Menu.
// Closing A first only takes it off the list, and B stays the current screen.
void GameBootstrapper::PopupScreenClosed(const std::string& screenName) {
  std::erase(PopupScreens, screenName);
  if (screenName != _screenName) return;
  if (PopupScreens.empty()) return SetScreen(ScreenNameUnderPopup);
  SetPopupScreen(PopupScreens.back());
}

}  // namespace Pelorix
