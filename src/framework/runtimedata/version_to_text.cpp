/*
 * On its first frame fills the text beside it once, such as v1.2b34 for version 1.2 and bundle
 * code 34; without a text it destroys itself.
 */
#include "framework/runtimedata/version_to_text.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/runtimedata/runtime_data_holder.h"

namespace Pelorix {

REGISTER_TYPE(VersionToText);

void VersionToText::FirstFrame() {
  const Ref<Text> label = Owner().Get<Text>();
  if (!label) return DestroyComponent();
  label->SetText(
      fmt::format("v{}b{}", Application::Version(), RuntimeDataHolder::Instance()->RuntimeData->BundleCode));
}

}  // namespace Pelorix
