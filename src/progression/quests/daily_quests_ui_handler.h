#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class DailyQuestBigRewardUIHandler;

// The quests page. It builds its rows, one in each frame, when the pager sets out for it and something has
// changed, so it must be a page of the pager and not the first one shown.
class DailyQuestsUIHandler : public Component {
 public:
  static void Describe(Type<DailyQuestsUIHandler>& type);

  // A request during a rebuild brings one more.
  void Setup();

 private:
  void FirstFrame() override;
  void OnMenuSoonToBeActive(MenuIds menu);
  void DailyQuestUpdated();
  Routine SettingUp();
  Routine SetupDailyQuests();

  Template _dailyQuestTemplate;
  Ref<DailyQuestBigRewardUIHandler> _bigRewardUIHandler;
  Ref<SceneObject> _questParent;
  RoutineHandle _settingUp;
  // Whether the last rebuild ran to its end.
  bool initialSetupDone = false;
  bool hasChanged = false;
};

}  // namespace Pelorix
