#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "fishing/config/fish_data_object.h"

namespace Pelorix {

class FishConfigScriptable;

// A landed fish: its measures, and its flight to the player. While enabled, it goes when the player's attempt
// ends.
class Fish : public Component {
 public:
  // The player's fish has arrived.
  static inline Event<> OnFishInfoRevealed;

  static void Describe(Type<Fish>& type);

  // `stars` is the band that the weight is drawn from; bonuses may lift it into a higher one.
  void CalculateStats(int stars, float skillBonus, float activeSpotBonus, bool aiFish);
  void CalculateWeightFromPoints(int points);

  // Both flights end at the player, in OnFishInfoRevealed: one in an arc, the other in three jerks.
  void ShowCatchAnimation();
  Routine CatchAnimation();
  void CatchTween(float time, const Vec3& target, Curve tweenType) const;

  FishIds FishId() const { return _fishId; }
  std::string GetName() const;
  FishRarity GetRarity() const;
  std::string GetRarityText() const;
  float GetMovementTimer() const;
  float GetHp() const;
  float GetEscapeTime() const;
  float GetPullForce() const;
  const Vec3& InitScale() const { return _initScale; }
  // For showing the model on a canvas.
  Vec3 UIScale() const { return _initScale * 475.0f; }

  float GetWeight() const { return _weight; }
  float SkillBonus() const { return _skillBonus; }
  int GetStarCount() const { return _starCount; }
  int GetPoints() const { return _points; }
  int GetPointsWithSkillBonus() const { return _pointsWithSkillBonus; }
  int GetCoinValue() const { return _coinValue; }
  // A new one, without a coin multiplier.
  Shared<FishDataObject> GetFishDataObject() const;

  // What the catch meant to the player.
  int GetRecordFishStarCountChange() const { return _recordFishStarCountChange; }
  bool IsNewFish() const { return _isNewFish; }
  bool IsRecordFish() const { return _isRecordFish; }
  bool IsDailyTournamentFish() const { return _isDailyTournamentFish; }
  bool IsInBag() const { return _isInBag; }
  void SetRecordFishStarCountChange(int stars) { _recordFishStarCountChange = stars; }
  void SetNewFish(bool value) { _isNewFish = value; }
  void SetRecordFish(bool value) { _isRecordFish = value; }
  void SetDailyTournamentFish(bool value) { _isDailyTournamentFish = value; }
  void SetInBag(bool value) { _isInBag = value; }

 private:
  void Wake() override;
  void Enabling() override;
  void OnFishingEnded();

  float CalculateWeight(int stars, float activeSpotBonus) const;
  Routine CatchAnimation(Vec3 target);

  FishIds _fishId{};
  Shared<FishConfigScriptable> _fishConfigScriptable;
  float _weight = 0;
  int _starCount = 0;
  int _recordFishStarCountChange = 0;
  int _points = 0;
  int _pointsWithSkillBonus = 0;
  int _coinValue = 0;
  float _skillBonus = 0;
  bool _isNewFish = false;
  bool _isRecordFish = false;
  bool _isDailyTournamentFish = false;
  bool _isInBag = false;
  Vec3 _initScale{1};
  bool _aiFish = false;
};

}  // namespace Pelorix
