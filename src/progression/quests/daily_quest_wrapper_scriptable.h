#pragma once

#include "gamedata/ids/progression_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct DailyQuestWrapperItem {
  static void Describe(Type<DailyQuestWrapperItem>& type);

  ProgressionIds progressionId{};
  SpriteReference iconAssetReference;
};

// The icons of daily quests, by the counter that a quest measures.
class DailyQuestWrapperScriptable : public Asset {
 public:
  static void Describe(Type<DailyQuestWrapperScriptable>& type);

  const SpriteReference* TryGetDailyQuestIconRef(ProgressionIds progressionId) const;

  std::vector<DailyQuestWrapperItem> items;
};

}  // namespace Pelorix
