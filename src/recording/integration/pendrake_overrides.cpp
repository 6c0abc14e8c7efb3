#include "recording/integration/pendrake_overrides.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(PendrakeOverrides);
REGISTER_TYPE(RecordableButtonEventAdder);

void PendrakeOverrides::Describe(Type<PendrakeOverrides>& type) {
  type.Field("doNotRecord", &PendrakeOverrides::doNotRecord)
      .Field("recordPositionX", &PendrakeOverrides::recordPositionX)
      .Field("recordPositionY", &PendrakeOverrides::recordPositionY)
      .Field("recordPositionZ", &PendrakeOverrides::recordPositionZ)
      .Field("recordRotationX", &PendrakeOverrides::recordRotationX)
      .Field("recordRotationY", &PendrakeOverrides::recordRotationY)
      .Field("recordRotationZ", &PendrakeOverrides::recordRotationZ)
      .Field("recordScaleX", &PendrakeOverrides::recordScaleX)
      .Field("recordScaleY", &PendrakeOverrides::recordScaleY)
      .Field("recordScaleZ", &PendrakeOverrides::recordScaleZ)
      .Field("recordOnlyFirstFrame", &PendrakeOverrides::recordOnlyFirstFrame);
}

}  // namespace Pelorix
