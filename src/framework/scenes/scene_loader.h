#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

class Animator;

NAMED_ENUM(TransitionType, None, Crossfade);
NAMED_ENUM(SceneLoadingState, None, TransitioningIn, LoadingAsync, UnloadingOld, TransitioningOut, Done);

// An animation that covers the screen on the trigger "Start" and uncovers it on "End". Times are real
// seconds.
struct MenuTransition {
  static void Describe(Type<MenuTransition>& type);

  Ref<Pelorix::Animator> Animator;
  float StartTime = 1;
  float EndTime = 0;
  Pelorix::TransitionType TransitionType = Pelorix::TransitionType::None;
};

// Loads and unloads scenes behind a transition. Its routines do nothing until they are run, on an object that
// outlives the switch: as a rule the loader itself. Nothing stops two switches from overlapping.
class SceneLoader : public GenericSingleton<SceneLoader> {
 public:
  static void Describe(Type<SceneLoader>& type);

  // These leave out a scene that is already loaded, or is not.
  static Routine LoadSceneAdditive(std::string sceneToLoad);
  static Routine LoadScenesAdditive(std::vector<std::string> scenesToLoad);
  static Routine UnloadScene(std::string sceneToUnload);
  static Routine UnloadScenes(std::vector<std::string> scenesToUnload);

  // The complete switch, through every loading state. `waitTime` holds the new scene back that many real
  // seconds.
  Routine LoadSceneAsync(std::string sceneToLoad, std::vector<std::string> scenesToUnload,
                         std::string sceneToSetActive, float waitTime, TransitionType transitionTypeIn,
                         TransitionType transitionTypeOut);
  // These two leave the loading state to their caller.
  Routine DoTransitionIn(TransitionType transitionTypeIn);
  Routine DoTransitionOut(TransitionType transitionTypeOut);

  SceneLoadingState CurrentSceneLoadingState() const { return _currentSceneLoadingState; }
  void SetState(SceneLoadingState state);
  // The overlay that swallows every touch.
  void ToggleTouchBlocker(bool value);

  Event<SceneLoadingState> OnSceneLoadingStateChanged;

 private:
  const MenuTransition* GetTransititon(TransitionType type) const;

  Ref<SceneObject> _blockingImage;
  std::vector<MenuTransition> Transitions;
  SceneLoadingState _currentSceneLoadingState = SceneLoadingState::Done;
  bool _touchBlockerOn = false;
};

}  // namespace Pelorix
