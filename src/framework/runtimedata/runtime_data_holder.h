/*
 * An asset carries the bundle code and a singleton shares that asset, so readers go through
 * Instance() and then RuntimeData.
 */
#pragma once

#include <string>

#include "engine/reflect/asset.h"
#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

class RuntimeScriptable : public Asset {
 public:
  static void Describe(Type<RuntimeScriptable>& type);

  // Reads give -1 until another value is set.
  std::string BundleCode = "-1";
};

// Holds what is known of this build.
class RuntimeDataHolder : public GenericSingleton<RuntimeDataHolder> {
 public:
  static void Describe(Type<RuntimeDataHolder>& type);

  Shared<RuntimeScriptable> RuntimeData;
};

}  // namespace Pelorix
