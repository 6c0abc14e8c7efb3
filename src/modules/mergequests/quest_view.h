#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {
class UiRect;
}  // namespace Pelorix

namespace Pelorix::Tessels::MergeQuests {

class QuestListItem;

// The list of the active quests. It does not follow the board, so it belongs on a panel that is opened over
// it.
class QuestView : public Component {
 public:
  static void Describe(Type<QuestView>& type);

 private:
  void Enabling() override;

  // Does nothing for a quest that is unknown or listed already.
  void CreateQuestListItem(int questId);
  void OnQuestCompleted(int questId);

  Template _questListItemPrefab;
  Ref<UiRect> _scrollListContent;
  OrderedMap<int, Ref<QuestListItem>> _questListItems;
};

}  // namespace Pelorix::Tessels::MergeQuests
