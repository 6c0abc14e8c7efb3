/*
 * Registers the two types with reflection and names one field of each; the holder's description
 * also takes in that of its singleton base.
 */
#include "framework/runtimedata/runtime_data_holder.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(RuntimeScriptable);
REGISTER_TYPE(RuntimeDataHolder);

void RuntimeScriptable::Describe(Type<RuntimeScriptable>& type) {
  type.Field("BundleCode", &RuntimeScriptable::BundleCode);
}

void RuntimeDataHolder::Describe(Type<RuntimeDataHolder>& type) {
  type.Base<SingletonBase>().Field("RuntimeData", &RuntimeDataHolder::RuntimeData);
}

}  // namespace Pelorix
