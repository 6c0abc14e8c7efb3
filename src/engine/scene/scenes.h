#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wait.h"

namespace Pelorix {

struct Scene {
  std::string name;
  std::vector<std::shared_ptr<SceneObject>> roots;
};

// A load or unload that was asked for. Those finish at the start of a later frame, in the order of asking.
class SceneOperation {
 public:
  // The progress of a load that only waits for its activation.
  static constexpr float kReadyProgress = 0.9f;

  bool IsDone() const { return _state->progress >= 1; }
  float Progress() const { return _state->progress; }
  // A held load keeps those behind it waiting too.
  void HoldActivation(bool hold) const { _state->held = hold; }
  Wait operator co_await() const;

 private:
  friend class Scenes;
  enum class Kind { LoadSingle, LoadAdditive, Unload };
  struct State {
    Kind kind;
    std::string name;
    float progress = 0;
    bool held = false;
  };

  Shared<State> _state;
};

// The loaded scenes. A scene's name is that of its file, anywhere under content/scenes. An unknown name is
// logged and its operation finishes.
class Scenes {
 public:
  static SceneOperation LoadAdditive(const std::string& name);
  // Unloads every other scene first.
  static SceneOperation LoadSingle(const std::string& name);
  static SceneOperation Unload(const std::string& name);

  static bool Exists(const std::string& name);
  static bool IsLoaded(const std::string& name);
  // The scene that objects without a parent join. When it is unloaded, the one that was active before it
  // takes over.
  static std::string ActiveName();
  // False when no such scene is loaded.
  static bool SetActive(const std::string& name);
  // Moves an object without a parent into the scene that `neighbour` is in.
  static void MoveBeside(SceneObject& root, const SceneObject& neighbour);

  // The top-level objects of all scenes, and those that outlive scenes.
  static std::vector<Ref<SceneObject>> Roots();

  // The first T on an active object, whether or not it has woken yet. This walks every scene: keep the
  // result.
  template <class T>
  static Ref<T> Find(bool includeInactive = false) {
    for (const auto& root : Roots()) {
      if (!includeInactive && !root->IsActiveSelf()) continue;
      if (Ref<T> found = root->GetInChildren<T>(includeInactive)) return found;
    }
    return {};
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const auto& root : Roots()) {
      if (!includeInactive && !root->IsActiveSelf()) continue;
      for (Ref<T>& found : root->GetAllInChildren<T>(includeInactive)) all.push_back(std::move(found));
    }
    return all;
  }
  // The first active object with this name or tag.
  static Ref<SceneObject> FindNamed(std::string_view name);
  static Ref<SceneObject> FindTagged(std::string_view tag);

 private:
  friend class FrameLoop;
  friend class SceneObject;
  friend class TreeBuilder;
  static Scene& Active();
  static Scene& Persistent();
  static SceneOperation Request(SceneOperation::Kind kind, const std::string& name);
  static void FinishOperations();
  static void LoadNow(const std::string& name);
  static void UnloadNow(Scene& scene);
};

}  // namespace Pelorix
