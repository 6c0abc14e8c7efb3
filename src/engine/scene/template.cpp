/*
 * Reads templates, keeps their originals and places copies of them. The Instantiate overloads all
 * end in PlaceCopy, which clones an original and hands the clone to TreeBuilder::Place. Root finds
 * the original for a template's name and reads its file at most once.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/reflect/content.h"
#include "engine/reflect/content_check.h"
#include "engine/scene/tree_builder.h"

namespace Pelorix {
namespace {

std::string FileOf(const std::string& name) { return "templates/" + name + ".yaml"; }

Ref<SceneObject> PlaceCopy(const SceneObject& original, const Ref<SceneObject>& parent,
                           const std::optional<TreeBuilder::Pose>& pose) {
  const TreeBuilder::Tree copy = TreeBuilder::Clone(original);
  // Renamed before it is placed, so that code run by Place already sees the final name.
  copy->SetName(original.Name() + "(Clone)");
  TreeBuilder::Place(copy, parent, pose);
  return copy.get();
}

}  // namespace

SceneObject& Template::Root() const {
  if (_name.empty()) throw EngineError("followed an empty Template");
  // A null entry is a template that is being read or could not be.
  static auto& originals = *new std::map<std::string, TreeBuilder::Tree>();
  // The null entry goes in before the file is read. A template that uses itself gets here again
  // during the read, finds that entry and throws below instead of recursing without end. If the
  // read throws, the entry stays null and the file is not tried again.
  const auto [entry, isNew] = originals.try_emplace(_name);
  if (isNew) entry->second = TreeBuilder::ReadTemplate(FileOf(_name));
  if (!entry->second)
    throw EngineError(fmt::format("the template {} is unusable, or is placed inside itself", _name));
  // Entries are never removed, so the reference stays valid, also while nested templates add
  // theirs.
  return *entry->second;
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<SceneObject>& parent) {
  return PlaceCopy(original, parent, std::nullopt);
}

Ref<SceneObject> Instantiate(const Template& original, const Ref<SceneObject>& parent) {
  return Instantiate(original.Root(), parent);
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                             const Ref<SceneObject>& parent) {
  return PlaceCopy(original, parent, TreeBuilder::Pose{position, rotation});
}

Ref<SceneObject> Instantiate(const Template& original, const Vec3& position, const Quat& rotation,
                             const Ref<SceneObject>& parent) {
  return Instantiate(original.Root(), position, rotation, parent);
}

void Coder<Template>::Read(Template& target, const Value& value, const ReadContext& context) {
  // A save never chooses a file to load.
  target = Template(value.IsNull() || !context.IsContent() ? "" : value.AsText());
  // Only the file's existence is checked, so a wrong name fails at the value that holds it, while
  // errors inside the file show up when Root reads it.
  if (target && !Content::Exists(FileOf(target.Name()))) value.Fail("there is no template " + target.Name());
}

void Coder<Template>::Check(const Template& source, ContentCheck& check) {
  if (source) check.NoteTemplate(source.Name());
}

}  // namespace Pelorix
