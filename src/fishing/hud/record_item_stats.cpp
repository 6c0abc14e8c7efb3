/*
 * Turns a fish's weight into a row of stars and a line of points. Refresh looks up the record
 * fish, has its species' config work out both numbers, and passes them to ActivateStars and
 * SetRecordText. Callers that have their own numbers can use those methods directly, since no
 * result is kept between calls.
 */
#include "fishing/hud/record_item_stats.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "fishing/config/fish_config_scriptable.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/tweens/tween_object.h"

namespace Pelorix {

REGISTER_TYPE(RecordItemStats);

void RecordItemStats::Describe(Type<RecordItemStats>& type) {
  type.Optional("_recordTextLabel", &RecordItemStats::_recordTextLabel)
      .Field("_stars", &RecordItemStats::_stars)
      .Field("_starTweenObjects", &RecordItemStats::_starTweenObjects)
      .Field("_starActive", &RecordItemStats::_starActive)
      .Field("_starNew", &RecordItemStats::_starNew)
      .Field("_starInactive", &RecordItemStats::_starInactive);
}

// The row and the points are cleared first, so a lure without a record, or a fish without a
// config, shows empty stars and zero points instead of the last lure's.
void RecordItemStats::Refresh(ItemIds lure) {
  SetStarsState(false);
  SetRecordText(0);
  const auto state = FishingGameManager::Instance();
  const Shared<FishDataObject> record = FishingGameManager::IsUniversalLure(lure)
                                            ? state->GetAlltimeRecordFish()
                                            : state->GetRecordFish(state->GetLureFish(lure));
  if (!record) return;
  const Shared<FishConfigScriptable> species = state->GetFishConfig(record->FishId);
  if (!species) return;
  ActivateStars(species->CalculateStarCount(record->Weight), 0);
  SetRecordText(species->CalculatePoints(record->Weight, record->SkillBonus));
}

// With three images, a total of 2 and 1 highlighted, index 2 gets the active sprite, index 1 the
// new one with its tween, and index 0 the inactive one.
void RecordItemStats::ActivateStars(int totalStarCount, int highlightableStarCount) {
  const int oldStarCount = totalStarCount - highlightableStarCount;
  for (int fromLeft = 0; fromLeft < Count(_stars); ++fromLeft) {
    const int index = Count(_stars) - 1 - fromLeft;
    const bool filled = fromLeft < totalStarCount;
    // A highlight count above the total makes the old count negative, and then no star is new.
    const bool isNew = filled && oldStarCount >= 0 && fromLeft >= oldStarCount;
    _stars.at(index)->SetSprite(isNew ? _starNew : filled ? _starActive : _starInactive);
    if (isNew && index < Count(_starTweenObjects)) _starTweenObjects.at(index)->Animate();
  }
}

void RecordItemStats::SetStarsState(bool active) { ActivateStars(active ? Count(_stars) : 0, 0); }

void RecordItemStats::SetRecordText(int points) { SetLabel("loc_yourrecord", points); }

void RecordItemStats::SetPointsText(int points) { SetLabel("loc_fishsize", points); }

void RecordItemStats::SetLabel(const std::string& captionKey, int points) {
  if (!_recordTextLabel) return;
  _recordTextLabel->SetText(fmt::format("{}: {} {}", Localize(captionKey), points, Localize("loc_points")));
}

}  // namespace Pelorix
