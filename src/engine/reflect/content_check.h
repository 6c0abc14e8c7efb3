#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Pelorix {

class Asset;
class SceneObject;

// Loads every file under content/ and looks for what loading alone does not notice: a required reference left
// empty, an unknown text key or asset, and whatever a component or asset objects to in its own Check. A
// template that is only ever placed inside others is judged where it is placed.
class ContentCheck {
 public:
  // One line for each problem found.
  static std::vector<std::string> Run();

  // Reports a problem with what is being checked.
  void Problem(const std::string& message);
  // Whether a field of the same scene or template refers to this object or component.
  bool IsReferenced(const Object& object) const;

  // For codecs.
  void NoteReference(const AnyRef& ref) { _referenced.insert(ref.Id()); }
  void NoteTemplate(const std::string& name);
  void CheckAsset(const Asset& asset);
  void EnterField(const std::string& name) { _place.push_back(name); }
  void LeaveField() { _place.pop_back(); }

 private:
  void CheckAssetFolders();
  void CheckScenes();
  void CheckTemplates();
  void CheckTree(const std::string& file, const std::vector<Ref<SceneObject>>& roots);

  std::vector<std::string> _place;
  std::vector<std::string> _problems;
  std::set<uint64_t> _referenced;
  std::set<const Asset*> _checkedAssets;
  std::vector<std::string> _wantedTemplates;
};

}  // namespace Pelorix
