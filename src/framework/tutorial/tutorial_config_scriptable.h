#pragma once

#include <string>
#include <vector>

#include "engine/reflect/asset.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

enum class ItemIds : int;
enum class MenuIds : int;

NAMED_ENUM(TutorialPopupActionType, None, GoToAMenu, Play1P, Play2P, OpenTrophyRoad, OpenSettings);

// What TutorialBase does when the stage `id` begins.
struct TutorialStep {
  static void Describe(Type<TutorialStep>& type);

  TutorialStepIds id{};
  TutorialStepIds nextStepId{};
  TutorialPopupActionType action = TutorialPopupActionType::None;
  // Where GoToAMenu goes.
  MenuIds ctaMenu{};
  bool hasPopup = false;
};

// At the stage `stepId` the trophy road points at one of its steps; claiming that leads to `nextStepId`.
struct TrophyRoadHighlight {
  static void Describe(Type<TrophyRoadHighlight>& type);

  TutorialStepIds stepId{};
  TutorialStepIds nextStepId{};
  int trophyStepId = 0;
  // A note for authors.
  std::string stepInfo;
};

// The tutorial's switches, and the steps that it takes in the menus.
class TutorialConfigScriptable final : public Asset {
 public:
  static void Describe(Type<TutorialConfigScriptable>& type);
  void Check(ContentCheck& check) const override;

  // Null when the stage has no step.
  const TutorialStep* TryToGetStep(TutorialStepIds id) const;

  // Below this stage the game starts in the tutorial's scenes instead of the main menu.
  TutorialStepIds GameplayTutorialStep{};
  // The rods page teaches equipping InventoryHighlightItem at this stage and the next.
  TutorialStepIds InventoryTutorialStartStep = TutorialStepIds::Step10;
  ItemIds InventoryHighlightItem{};
  std::vector<TrophyRoadHighlight> TrophyRoadHighlights;
  std::vector<TutorialStep> TutorialSteps;

 private:
  bool RunsForever(const TutorialStep& first) const;
};

}  // namespace Pelorix
