/*
 * Keeps the loaded scenes and the persistent one in a single process-wide World, and carries out
 * loads and unloads one after another. The public calls only queue an operation; FinishOperations
 * later takes operations from the front and passes them to LoadNow or UnloadNow. A load reads its
 * trees, links them to a new Scene and then brings them to life together. Searches by name or tag
 * go depth first through the roots, persistent ones first, and skip inactive branches.
 */
#include "engine/scene/scenes.h"

#include <deque>
#include <list>

#include "engine/reflect/content.h"
#include "engine/scene/game_time.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/tree_builder.h"

namespace Pelorix {
namespace {

struct World {
  Scene persistent;
  // A list, because `activated` holds pointers to its elements, which must stay valid while other
  // scenes come and go.
  std::list<Scene> loaded;
  // The last one is active.
  std::vector<Scene*> activated;
  std::deque<SceneOperation> requested;
};

World& TheWorld() {
  static auto& world = *new World();
  return world;
}

Scene* LoadedScene(const std::string& name) {
  // The same scene can be loaded twice; the one loaded first is found, and so is also the first to
  // be unloaded.
  const auto found = std::ranges::find(TheWorld().loaded, name, &Scene::name);
  return found == TheWorld().loaded.end() ? nullptr : &*found;
}

// Empty when there is no such scene.
std::string FileOf(const std::string& name) {
  // Listed once, on the first call, so files that appear later are not seen.
  static const std::vector<std::string> files = Content::List("scenes", ".yaml");
  // The slash makes the whole file name count: "cave" matches "scenes/north/cave.yaml" but not
  // "scenes/icecave.yaml".
  const auto found =
      std::ranges::find_if(files, [&](const auto& file) { return file.ends_with("/" + name + ".yaml"); });
  return found == files.end() ? "" : *found;
}

template <class Test>
SceneObject* FindActive(SceneObject& object, const Test& test) {
  if (!object.IsActiveInHierarchy()) return nullptr;
  if (test(object)) return &object;
  for (const auto& child : object.RawChildren()) {
    if (SceneObject* found = FindActive(*child, test)) return found;
  }
  return nullptr;
}

template <class Test>
Ref<SceneObject> FindActive(const Test& test) {
  for (const auto& root : Scenes::Roots()) {
    if (SceneObject* found = FindActive(*root, test)) return found;
  }
  return {};
}

}  // namespace

Wait SceneOperation::operator co_await() const {
  // The captured copy shares the state, so the condition still works when the awaited operation
  // object is gone.
  return Until([operation = *this] { return operation.IsDone(); });
}

SceneOperation Scenes::LoadAdditive(const std::string& name) {
  return Request(SceneOperation::Kind::LoadAdditive, name);
}
SceneOperation Scenes::LoadSingle(const std::string& name) {
  return Request(SceneOperation::Kind::LoadSingle, name);
}
SceneOperation Scenes::Unload(const std::string& name) { return Request(SceneOperation::Kind::Unload, name); }
bool Scenes::Exists(const std::string& name) { return !FileOf(name).empty(); }
bool Scenes::IsLoaded(const std::string& name) { return LoadedScene(name) != nullptr; }
std::string Scenes::ActiveName() { return Active().name; }

bool Scenes::SetActive(const std::string& name) {
  Scene* scene = LoadedScene(name);
  if (!scene) return false;
  // Erased first, so that a scene is listed at most once. Activating A, B and A again leaves B, A,
  // and unloading A then makes B active.
  std::erase(TheWorld().activated, scene);
  TheWorld().activated.push_back(scene);
  return true;
}

void Scenes::MoveBeside(SceneObject& root, const SceneObject& neighbour) {
  if (root._scene && neighbour.RootScene()) root.Link(nullptr, neighbour.RootScene());
}

std::vector<Ref<SceneObject>> Scenes::Roots() {
  std::vector<Ref<SceneObject>> roots;
  // The result is a separate list, so callers can walk it while the scenes' own vectors change.
  for (const auto& root : TheWorld().persistent.roots) roots.emplace_back(root.get());
  for (const Scene& scene : TheWorld().loaded) {
    for (const auto& root : scene.roots) roots.emplace_back(root.get());
  }
  return roots;
}

Ref<SceneObject> Scenes::FindNamed(std::string_view name) {
  return FindActive([&](const SceneObject& object) { return object.Name() == name; });
}

Ref<SceneObject> Scenes::FindTagged(std::string_view tag) {
  return FindActive([&](const SceneObject& object) { return object.Tag() == tag; });
}

Scene& Scenes::Active() {
  World& world = TheWorld();
  // Scenes get into `activated` only through SetActive. Until then the oldest loaded scene is the
  // active one.
  if (!world.activated.empty()) return *world.activated.back();
  return world.loaded.empty() ? world.persistent : world.loaded.front();
}

Scene& Scenes::Persistent() { return TheWorld().persistent; }

SceneOperation Scenes::Request(SceneOperation::Kind kind, const std::string& name) {
  SceneOperation operation;
  // The queued operation and the caller's copy share this state; that is how a hold reaches the
  // queue and progress reaches the caller.
  operation._state = MakeShared<SceneOperation::State>(SceneOperation::State{kind, name});
  return TheWorld().requested.emplace_back(operation);
}

void Scenes::FinishOperations() {
  World& world = TheWorld();
  // What the hooks of these scenes ask for waits for the next frame.
  for (size_t left = world.requested.size(); left > 0; --left) {
    // Shares ownership of the state, which is still needed after the operation has left the queue.
    const Shared<SceneOperation::State> operation = world.requested.front()._state;
    operation->progress = SceneOperation::kReadyProgress;
    // A held operation, of whatever kind, stays at the front with its progress at 0.9 and is
    // looked at again in the next call.
    if (operation->held) return;
    world.requested.pop_front();

    if (operation->kind == SceneOperation::Kind::Unload) {
      // Unloading a scene that is not loaded does nothing, and the operation still finishes.
      if (Scene* scene = LoadedScene(operation->name)) UnloadNow(*scene);
    } else if (!Exists(operation->name)) {
      Log::Error("There is no scene \"{}\"", operation->name);
    } else {
      // Comes after the check for the file, so that an unknown name leaves the loaded scenes
      // alone.
      if (operation->kind == SceneOperation::Kind::LoadSingle) {
        while (!world.loaded.empty()) UnloadNow(world.loaded.back());
        GameTime::RestartSceneClock();
      }
      Guarded(nullptr, [&] { LoadNow(operation->name); });
    }
    operation->progress = 1;
  }
}

void Scenes::LoadNow(const std::string& name) {
  // Read before the scene is added, so that an error thrown here leaves no empty scene in the
  // list.
  const auto trees = TreeBuilder::ReadScene(FileOf(name));
  Scene& scene = TheWorld().loaded.emplace_back(Scene{name});
  std::vector<SceneObject*> roots;
  for (const auto& tree : trees) {
    tree->Link(nullptr, &scene);
    roots.push_back(tree.get());
  }
  // Waits until every root is linked, so that code run by this can find the scene's other objects.
  Lifecycle::BringToLife(roots);
}

void Scenes::UnloadNow(Scene& scene) {
  std::erase(TheWorld().activated, &scene);
  // Everything is disabled before anything is destroyed, so that those hooks find their neighbours still
  // there.
  for (const auto& root : std::vector(scene.roots)) root->SetActive(false);
  while (!scene.roots.empty()) scene.roots.front()->DestroyNow();
  // Compared by address, since two loaded scenes can have the same name. `scene` dangles from here
  // on.
  TheWorld().loaded.remove_if([&](const Scene& other) { return &other == &scene; });
}

}  // namespace Pelorix
