#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"
#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

class BootstrapConfigScriptable;

NAMED_ENUM(BootstrapState, None, Uninitialized, Initializing, LateInitialization, InitializationDone);

// The start-up state machine: loads the managers in two stages around the terms of service and waits for
// them. It also knows the name of the screen that the player is looking at.
class GameBootstrapper : public GenericSingleton<GameBootstrapper> {
 public:
  NESTED_ENUM(GameLoadingStatus, PreSplash, Splash, NextScene, Done);

  static inline Event<> OnGameLoadingStatusChanged;
  static inline Event<std::string> OnScreenChanged;
  // The real time at which the loading status left each of these.
  static inline float TimeInPresplash = 0;
  static inline float TimeInSplash = 0;
  static inline float TimeInNextScene = 0;

  static void Describe(Type<GameBootstrapper>& type);

  static GameLoadingStatus CurrentLoadingStatus() { return _currentLoadingStatus; }
  static void SetCurrentLoadingStatus(GameLoadingStatus status);

  static const std::string& ScreenName() { return _screenName; }
  static void SetScreen(std::string screenName);
  static void SetPopupScreen(std::string screenName);
  static void PopupScreenClosed(const std::string& screenName);

  BootstrapState CurrentBootstrapState() const { return _currentBootstrapState; }
  void SetManagerStatus(const std::string& manager, ManagerStatus status);
  // The managers that start-up is still waiting for.
  std::vector<std::string> BusyManagers() const;
  Shared<BootstrapConfigScriptable> BootstrapConfig();
  const std::string& Splash() const { return _splash; }

  // The two stages. Start them on this component.
  Routine InitializePreTOS();
  Routine InitializePostTOS();
  void UnloadManagers();

  Event<BootstrapState> OnBootstrapStateChanged;

 private:
  void OnAwake() override;
  void SetCurrentBootstrapState(BootstrapState state);
  Routine WaitForManagers();
  Routine UnloadMangersNow();

  static inline GameLoadingStatus _currentLoadingStatus = GameLoadingStatus::PreSplash;
  static inline std::string _screenName = "Startup";
  static inline std::string ScreenNameUnderPopup;
  static inline std::vector<std::string> PopupScreens;

  std::string _splash = "Splash";
  Shared<BootstrapConfigScriptable> _bootstrapConfig;
  Shared<BootstrapConfigScriptable> _bootstrapConfigInstance;
  BootstrapState _currentBootstrapState = BootstrapState::None;
  OrderedMap<std::string, ManagerStatus> _managerStatuses;
};

}  // namespace Pelorix
