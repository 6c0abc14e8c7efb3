#include "framework/cameras/orientation_setter.h"

#include "engine/platform/screen.h"
#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(OrientationSetter);

void OrientationSetter::Describe(Type<OrientationSetter>& type) {
  type.Field("_portrait", &OrientationSetter::_portrait).Field("_landscape", &OrientationSetter::_landscape);
}

void OrientationSetter::Wake() {
  for (const Ref<SceneObject>& object : _portrait) object->SetActive(Screen::IsPortrait());
  for (const Ref<SceneObject>& object : _landscape) object->SetActive(!Screen::IsPortrait());
}

}  // namespace Pelorix
