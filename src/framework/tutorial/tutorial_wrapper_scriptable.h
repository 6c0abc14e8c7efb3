#pragma once

#include <string>
#include <vector>

#include "engine/reflect/asset.h"
#include "engine/scene/template.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

// The popup of one TutorialStep. Its texts are shown as they are written.
struct TutorialStepInfo {
  static void Describe(Type<TutorialStepInfo>& type);

  TutorialStepIds id{};
  std::string popupTitle;
  std::string popupDescription;
  // With neither, the step runner's own is used.
  Template portraitPopup;
  Template landscapePopup;
  bool stackable = false;
  // A game that is restarted at this stage skips it.
  bool showOnlyOnce = false;
};

// The popups of the tutorial's menu steps.
class TutorialWrapperScriptable final : public Asset {
 public:
  static void Describe(Type<TutorialWrapperScriptable>& type);

  // Null when the stage has none.
  const TutorialStepInfo* TryGetStepInfo(TutorialStepIds id) const;

  std::vector<TutorialStepInfo> items;
};

}  // namespace Pelorix
