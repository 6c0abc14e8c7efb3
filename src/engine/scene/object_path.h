#pragma once

#include <string_view>

#include "engine/reflect/type_info.h"

// The paths by which content names objects and components (docs/content.md). A bad one throws DataError.
namespace Pelorix::ObjectPath {

SceneObject& Resolve(std::string_view path, const ReadContext& context);
// A path of children, or else one that begins with the name of exactly one descendant.
SceneObject& Below(SceneObject& object, std::string_view path);
// Null when the object has no such component.
Component* ComponentNamed(const SceneObject& object, std::string_view className, int index = 0);

}  // namespace Pelorix::ObjectPath
