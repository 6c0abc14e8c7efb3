/*
 * Loads content and gathers problems as lines of text in one ContentCheck. Run goes through asset
 * folders, scenes and templates in turn; the registered type info of an object drives the check of
 * its fields, during which codecs report references back. _place holds the path to what is being
 * checked and is put in front of each problem. Faults logged on the way come first in the result,
 * then the collected problems.
 */
#include "engine/reflect/content_check.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/reflect/content.h"
#include "engine/reflect/string_table.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/tree_builder.h"

namespace Pelorix {
namespace {

const AssetFolder kConfiguration("config", AssetKind::Of<Asset>());

void CollectComponents(const SceneObject& object, std::vector<const Component*>& components) {
  for (const auto& component : object.RawComponents()) components.push_back(component.get());
  for (const auto& child : object.RawChildren()) CollectComponents(*child, components);
}

}  // namespace

std::vector<std::string> ContentCheck::Run() {
  ContentCheck check;
  // The result is not needed: asking for a text loads the table, so that faults in the text files
  // are there for TakeFaults below.
  StringTable::Get("");
  check.CheckAssetFolders();
  check.CheckScenes();
  check.CheckTemplates();

  std::vector<std::string> problems = Log::TakeFaults();
  problems.insert(problems.end(), check._problems.begin(), check._problems.end());
  return problems;
}

void ContentCheck::Problem(const std::string& message) {
  _problems.push_back(Join(_place, ": ") + ": " + message);
}

bool ContentCheck::IsReferenced(const Object& object) const {
  return _referenced.contains(AnyRef(&object).Id());
}

void ContentCheck::NoteTemplate(const std::string& name) {
  // Kept unique, as templates that note each other would otherwise keep the loop in CheckTemplates
  // running for ever.
  if (std::ranges::find(_wantedTemplates, name) == _wantedTemplates.end()) _wantedTemplates.push_back(name);
}

void ContentCheck::CheckAsset(const Asset& asset) {
  // Marked before its fields are checked, so that assets which refer to each other in a circle do
  // not recurse without end.
  if (!_checkedAssets.insert(&asset).second) return;
  if (const RegisteredType* type = RegisteredType::Find(typeid(asset))) {
    // The cast to void* gives the start of the whole object, which fits the type info found for
    // its dynamic type.
    type->info().Check(dynamic_cast<const void*>(&asset), *this);
  }
  try {
    asset.Check(*this);
  } catch (const EngineError& error) {
    Problem(error.what());
  }
}

void ContentCheck::CheckAssetFolders() {
  for (const AssetFolder* folder : AssetFolder::All()) {
    Guarded(nullptr, [&] {
      for (const std::string& name : Assets::NamesIn(folder->folder, folder->extension)) {
        // Set anew for each asset, which also drops field names left behind by a check that threw.
        _place = {"content/" + name};
        if (const Shared<Asset> asset = Assets::TryLoad(name, folder->kind)) CheckAsset(*asset);
      }
    });
  }
}

void ContentCheck::CheckScenes() {
  for (const std::string& file : Content::List("scenes", ".yaml")) {
    Guarded(nullptr, [&] {
      const auto roots = TreeBuilder::ReadScene(file);
      std::vector<Ref<SceneObject>> tops;
      for (const auto& root : roots) tops.emplace_back(root.get());
      CheckTree(file, tops);
      // The tree is freed below, and an asset made later could get the address of one written inside it.
      _checkedAssets.clear();
      for (const auto& root : roots) root->DestroyNow();
    });
  }
}

void ContentCheck::CheckTemplates() {
  constexpr std::string_view kFolder = "templates/";
  constexpr std::string_view kExtension = ".yaml";
  for (const std::string& file : Content::List("templates", ".yaml")) {
    // "templates/ui/Shop.yaml" has 22 characters: 22 - 10 - 5 = 7 of them from position 10 are
    // "ui/Shop".
    const std::string name = file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size());
    Guarded(nullptr, [&] { Template(name).Root(); });
  }
  // Checking one can add more.
  for (size_t i = 0; i < _wantedTemplates.size(); ++i) {
    // A copy, reached by index, since a check may append to the vector and move its strings.
    const std::string name = _wantedTemplates.at(i);
    Guarded(nullptr, [&] { CheckTree("templates/" + name + ".yaml", {Template(name).Root()}); });
  }
}

void ContentCheck::CheckTree(const std::string& file, const std::vector<Ref<SceneObject>>& roots) {
  std::vector<const Component*> components;
  for (const auto& root : roots) CollectComponents(*root, components);

  // The fields come first, since a component's own check may ask what refers to it.
  for (const Component* component : components) {
    _place = {"content/" + file, component->Path()};
    RegisteredType::Of(typeid(*component)).info().Check(dynamic_cast<const void*>(component), *this);
  }
  for (const Component* component : components) {
    _place = {"content/" + file, component->Path()};
    Guarded(component, [&] { component->Check(*this); });
  }
}

}  // namespace Pelorix
