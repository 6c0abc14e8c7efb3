/*
 * At the first frame each target that is set gets the answer of IsDebugBuild(), so a debug build
 * also switches on one that was off.
 */
#include "app/debug/disable_in_release_build.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"

namespace Pelorix {

REGISTER_TYPE(DisableInReleaseBuild);

void DisableInReleaseBuild::Describe(Type<DisableInReleaseBuild>& type) {
  // Either reference may be left out, which is why FirstFrame tests both.
  type.Optional("_object", &DisableInReleaseBuild::_object)
      .Optional("_canvas", &DisableInReleaseBuild::_canvas);
}

void DisableInReleaseBuild::FirstFrame() {
  if (_canvas) _canvas->SetEnabled(Application::IsDebugBuild());
  if (_object) _object->SetActive(Application::IsDebugBuild());
}

}  // namespace Pelorix
