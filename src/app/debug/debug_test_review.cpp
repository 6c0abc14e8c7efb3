/*
 * The click goes straight to the ReviewManager with no condition tested here, so any limits on
 * asking are up to that manager.
 */
#include "app/debug/debug_test_review.h"

#include "engine/engine.h"
#include "framework/review/review_manager.h"

namespace Pelorix {

REGISTER_TYPE(DebugTestReview);

void DebugTestReview::Describe(Type<DebugTestReview>& type) {
  type.Action("OnClick", &DebugTestReview::OnClick);
}

void DebugTestReview::OnClick() const { ReviewManager::Instance()->AskForReview(); }

}  // namespace Pelorix
