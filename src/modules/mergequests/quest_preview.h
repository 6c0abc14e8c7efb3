#pragma once

#include "engine/scene/component.h"
#include "modules/merge/merge_cell.h"
#include "modules/mergequests/quest_scriptable.h"

namespace Pelorix::Tessels::MergeQuests {

class QuestListItem;

// Shows one active quest beside the board, and steps through the others.
class QuestPreview : public Component {
 public:
  static void Describe(Type<QuestPreview>& type);

  void CyclePreviewQuest() { Refresh(true); }

 private:
  void Enabling() override;
  void FirstFrame() override;

  void FollowQuestsAndBoard();
  void OnMergeBoardInitialized() { Refresh(false); }
  void OnBoardContentChanged(const Merge::CellHandle& cell, bool fromMerge, bool fromLoad);
  void Refresh(bool cycle);
  int QuestToShow(bool cycle) const;

  // Hidden while no quest is active, so it must not be this component's own object.
  Ref<SceneObject> _questItemParent;
  Ref<QuestListItem> _questItem;
  int _currentlyPreviewedQuestId = QuestScriptable::kNoQuest;
  // From the first frame on, each enabling subscribes anew.
  bool _initialized = false;
};

}  // namespace Pelorix::Tessels::MergeQuests
