/*
 * Fills a quest's row and sends its button's click on to QuestManager. Setup keeps the quest's id
 * for that click and may be called again for another quest, as the texts, the button's state and
 * both sets of icons are then replaced.
 */
#include "modules/mergequests/quest_list_item.h"

#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "modules/merge/merge_manager.h"
#include "modules/mergequests/quest_item_icon.h"
#include "modules/mergequests/quest_manager.h"

namespace Pelorix::Tessels::MergeQuests {

REGISTER_TYPE(QuestListItem);

void QuestListItem::Describe(Type<QuestListItem>& type) {
  type.Field("_questListItemIconPrefab", &QuestListItem::_questListItemIconPrefab)
      .Field("_rewardIconParent", &QuestListItem::_rewardIconParent)
      .Field("_requirementIconParent", &QuestListItem::_requirementIconParent)
      .Field("_title", &QuestListItem::_title)
      .Field("_description", &QuestListItem::_description)
      .Field("_questGiverIcon", &QuestListItem::_questGiverIcon)
      .Field("_completeButton", &QuestListItem::_completeButton)
      .Action("OnClick", &QuestListItem::OnClick);
}

// The quest must have a questGiver, whose name and icon are read here.
void QuestListItem::Setup(const QuestScriptable& quest, bool canComplete) {
  _questId = quest.questId;
  _title->SetText(quest.questGiver->questGiverName);
  _description->SetText(quest.questDescription);
  _questGiverIcon->SetSprite(quest.questGiver->icon);
  SetCompleteable(canComplete);
  ShowItems(quest.questRequirements, _requirementIconParent->Owner());
  ShowItems(quest.questRewards, _rewardIconParent->Owner());
}

void QuestListItem::SetCompleteable(bool canComplete) { _completeButton->SetInteractable(canComplete); }

// Hides the button altogether, where SetCompleteable leaves it in view; Setup does not bring a
// hidden button back.
void QuestListItem::ToggleCompleteButton(bool shown) { _completeButton->Owner().SetActive(shown); }

// CompleteQuest checks the board again, so the click does not rely on the button's state being up
// to date.
void QuestListItem::OnClick() { QuestManager::Instance()->CompleteQuest(_questId); }

void QuestListItem::ShowItems(const std::vector<QuestScriptable::ItemDefinition>& items,
                              SceneObject& parent) const {
  // At once, or the old icons would share this frame's layout with the new.
  for (const Ref<SceneObject>& old : parent.Children()) old->DestroyNow();
  // An item that occurs twice in the flat list gets two icons, not a number.
  for (Merge::MergeItem item : QuestScriptable::OneByOne(items)) {
    const Ref<SceneObject> icon = Instantiate(_questListItemIconPrefab, parent);
    // Without a sprite the icon stays, with the look of its template.
    if (const auto sprite = Merge::MergeManager::Instance()->GetIconForItem(item))
      icon->Get<QuestItemIcon>()->SetImage(sprite);
  }
}

}  // namespace Pelorix::Tessels::MergeQuests
