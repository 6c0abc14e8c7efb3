/*
 * Switches scenes behind an animated cover. LoadSceneAsync is the full path: it covers the screen,
 * loads the new scene beside the old ones, unloads those, makes the chosen scene active and
 * uncovers the screen, and it announces each phase through SetState. The transition routines look
 * up their animation in Transitions by type and play nothing when there is none. The additive and
 * unload helpers touch neither the loading state nor the cover.
 */
#include "framework/scenes/scene_loader.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(SceneLoader);

void MenuTransition::Describe(Type<MenuTransition>& type) {
  type.Field("Animator", &MenuTransition::Animator)
      .Field("StartTime", &MenuTransition::StartTime)
      .Field("EndTime", &MenuTransition::EndTime)
      .Field("TransitionType", &MenuTransition::TransitionType);
}

void SceneLoader::Describe(Type<SceneLoader>& type) {
  type.Base<SingletonBase>()
      .Field("_blockingImage", &SceneLoader::_blockingImage)
      .Field("Transitions", &SceneLoader::Transitions);
}

// The name is a copy, because the routine runs after the call has returned, when a caller's
// temporary would be gone.
Routine SceneLoader::LoadSceneAdditive(std::string sceneToLoad) {
  if (!Scenes::IsLoaded(sceneToLoad)) co_await Scenes::LoadAdditive(sceneToLoad);
}

Routine SceneLoader::LoadScenesAdditive(std::vector<std::string> scenesToLoad) {
  // Each load is awaited before the next name is tested, so a name listed twice is loaded once.
  for (const std::string& scene : scenesToLoad) co_await LoadSceneAdditive(scene);
}

Routine SceneLoader::UnloadScene(std::string sceneToUnload) {
  if (Scenes::IsLoaded(sceneToUnload)) co_await Scenes::Unload(sceneToUnload);
}

Routine SceneLoader::UnloadScenes(std::vector<std::string> scenesToUnload) {
  for (const std::string& scene : scenesToUnload) co_await UnloadScene(scene);
}

Routine SceneLoader::LoadSceneAsync(std::string sceneToLoad, std::vector<std::string> scenesToUnload,
                                    std::string sceneToSetActive, float waitTime,
                                    TransitionType transitionTypeIn, TransitionType transitionTypeOut) {
  SetState(SceneLoadingState::TransitioningIn);
  co_await DoTransitionIn(transitionTypeIn);

  SetState(SceneLoadingState::LoadingAsync);
  const SceneOperation load = Scenes::LoadAdditive(sceneToLoad);
  if (waitTime > 0) {
    // The hold comes off before the load is awaited, as a scene still held there could not arrive.
    // With a `waitTime` of 0 or less nothing is held.
    load.HoldActivation(true);
    co_await RealSeconds(waitTime);
    load.HoldActivation(false);
  }
  co_await load;

  SetState(SceneLoadingState::UnloadingOld);
  // The old scenes go only after the new one is in. There is no IsLoaded test here as in
  // UnloadScene, so listing loaded scenes is left to the caller.
  for (const std::string& scene : scenesToUnload) co_await Scenes::Unload(scene);
  co_await NextFrame();
  Scenes::SetActive(sceneToSetActive);

  SetState(SceneLoadingState::TransitioningOut);
  co_await DoTransitionOut(transitionTypeOut);
  SetState(SceneLoadingState::Done);
}

Routine SceneLoader::DoTransitionIn(TransitionType transitionTypeIn) {
  // A touch blocker that is still on is lifted as the cover starts, even when the type has no
  // transition.
  if (_touchBlockerOn) ToggleTouchBlocker(false);
  const MenuTransition* transition = GetTransititon(transitionTypeIn);
  if (!transition) co_return;
  transition->Animator->SetTrigger("Start");
  if (transition->StartTime > 0) co_await RealSeconds(transition->StartTime);
}

Routine SceneLoader::DoTransitionOut(TransitionType transitionTypeOut) {
  const MenuTransition* transition = GetTransititon(transitionTypeOut);
  if (!transition) co_return;
  transition->Animator->SetTrigger("End");
  if (transition->EndTime > 0) co_await RealSeconds(transition->EndTime);
}

const MenuTransition* SceneLoader::GetTransititon(TransitionType type) const {
  // When two entries share a type, the first one in the list is used.
  const auto found = std::ranges::find(Transitions, type, &MenuTransition::TransitionType);
  return found == Transitions.end() ? nullptr : &*found;
}

void SceneLoader::SetState(SceneLoadingState state) {
  // The new state is stored before the event is raised, so a listener that asks for the current
  // state gets the new one. Setting the same state again raises nothing.
  if (std::exchange(_currentSceneLoadingState, state) != state) OnSceneLoadingStateChanged.Raise(state);
}

void SceneLoader::ToggleTouchBlocker(bool value) {
  _touchBlockerOn = value;
  _blockingImage->SetActive(value);
}

}  // namespace Pelorix
