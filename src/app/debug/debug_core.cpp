/*
 * Each call to OnClickHide flips one flag and brings the pages, backgrounds, texts and
 * always-toggled objects in line with it. With hideShowAll every page follows the flag; otherwise
 * the page open at folding is remembered by its index and reopened later. Folding at start goes
 * through the same toggle, so it relies on the flag beginning as false.
 */
#include "app/debug/debug_core.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pelorix {
namespace {

constexpr float kHiddenAlpha = 0.2f;

}  // namespace

REGISTER_TYPE(DebugCore);

void DebugCore::Describe(Type<DebugCore>& type) {
  type.Field("ObjectsToHide", &DebugCore::ObjectsToHide)
      .Field("DebugBackgroundToBeMadeTransparent", &DebugCore::DebugBackgroundToBeMadeTransparent)
      .Field("DebugTextToBeMadeTransparent", &DebugCore::DebugTextToBeMadeTransparent)
      .Field("ObjectToHideAndShowAlways", &DebugCore::ObjectToHideAndShowAlways)
      .Field("hideShowAll", &DebugCore::hideShowAll)
      .Field("hideOnStart", &DebugCore::hideOnStart)
      .Action("OnClickHide", &DebugCore::OnClickHide);
}

void DebugCore::FirstFrame() {
  if (hideOnStart) OnClickHide();
}

void DebugCore::HideOpenPage() {
  for (int index = 0; index < std::ssize(ObjectsToHide); ++index) {
    const Ref<SceneObject>& page = ObjectsToHide.at(index);
    // Inactive pages are skipped, so indexHidden ends at the last page that was open, and keeps
    // its earlier value if none was.
    if (!page->IsActiveInHierarchy()) continue;
    page->SetActive(false);
    indexHidden = index;
  }
}

void DebugCore::OnClickHide() {
  hide = !hide;
  if (hideShowAll) {
    for (const auto& page : ObjectsToHide) page->SetActive(!hide);
  } else if (hide) {
    HideOpenPage();
  } else if (indexHidden != kNoPage) {
    ObjectsToHide.at(indexHidden)->SetActive(true);
  }
  // Folded gives 0.2, so backgrounds and texts stay faintly visible; unfolded gives 1.
  const float alpha = hide ? kHiddenAlpha : 1;
  for (const auto& image : DebugBackgroundToBeMadeTransparent) image->SetAlpha(alpha);
  for (const auto& text : DebugTextToBeMadeTransparent) text->SetAlpha(alpha);
  for (const auto& object : ObjectToHideAndShowAlways) object->SetActive(!hide);
}

}  // namespace Pelorix
