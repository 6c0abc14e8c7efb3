/*
 * Describes the one setting that singletons share, for their own Describe to include.
 */
#include "framework/bootstrap/generic_singleton.h"

#include "engine/reflect/type.h"

namespace Pelorix {

void SingletonBase::Describe(Type<SingletonBase>& type) {
  type.Field("_dontDestroyOnLoad", &SingletonBase::_dontDestroyOnLoad);
}

}  // namespace Pelorix
