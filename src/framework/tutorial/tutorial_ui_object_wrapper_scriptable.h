#pragma once

#include <string>
#include <vector>

#include "engine/reflect/asset.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

NAMED_ENUM(TutorialUIObjectIds, None, CurrencyBar, ShopButton, DailyTournamentButton, WeeklyTournamentButton,
           RodButton, BaitButton, TimedChests, Powerups, SettingsButton, InventoryBag, PlayerLevelButton,
           CoinsButton, GemsButton, TrophyRoadButton, TrophiesButton, SwitchLureMenu);

// None leaves an element as it is.
NAMED_ENUM(TutorialUIObjectState, None, Hidden, VisibleNonInteractable, VisibleInteractable,
           VisibleInteractablePulsing, VisibleInteractablePulsingHighlighted);

struct TutorialUIObjectStateInfo {
  static void Describe(Type<TutorialUIObjectStateInfo>& type);

  TutorialUIObjectIds Id = TutorialUIObjectIds::None;
  TutorialUIObjectState State = TutorialUIObjectState::None;
};

// What the screen shows and allows during one stage.
struct TutorialUIObjectItem {
  static void Describe(Type<TutorialUIObjectItem>& type);

  TutorialUIObjectState GetUIObjectState(TutorialUIObjectIds objectId) const;

  TutorialStepIds id{};
  bool ShowMessage = false;
  std::string MessageLocalizationKey;
  // Real seconds; 0 or less keeps the message open.
  float CloseMessageAfter = 0;
  // Whether the message's closing moves a lower stage on to MessageCloseTutorialStep.
  bool OnMessageClosedChangeTutorialStep = false;
  TutorialStepIds MessageCloseTutorialStep{};
  std::vector<TutorialUIObjectStateInfo> UIObjectStates;
};

// The tutorial's table of messages and gated elements, a row for each stage.
class TutorialUIObjectWrapperScriptable final : public Asset {
 public:
  static void Describe(Type<TutorialUIObjectWrapperScriptable>& type);

  // Null when the stage has no row.
  const TutorialUIObjectItem* TryToGetStep(TutorialStepIds stage) const;
  TutorialUIObjectState GetUIObjectState(TutorialStepIds stage, TutorialUIObjectIds objectId) const;

  std::vector<TutorialUIObjectItem> TutorialSteps;
};

}  // namespace Pelorix
