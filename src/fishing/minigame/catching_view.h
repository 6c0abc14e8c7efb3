#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

class CatchPanel;
class FishConfigScriptable;
class Text;

// What every catching game has round its own rules: its two panels, the reel input, the length of a fight and
// the bagging of the fish. A scene may have only one, and not on or under the panels that it hides.
class CatchingView : public Component {
 public:
  static void Describe(Type<CatchingView>& type);

  bool IsPlaying() const { return _catchMeter->IsActiveSelf(); }
  bool IsShowingCatch() const { return _catchInfo->IsActiveSelf(); }

 protected:
  virtual void OnCatchingStart(const FishConfigScriptable& species) = 0;
  virtual void OnFishInfoRevealed() = 0;
  virtual void OnDuelLoadResults() { OnFishingEnded(); }
  void OnFishingEnded();

  // What the gear and the island make of 1.
  static float PlayerSpeed();
  // In seconds, before the player's speed shortens it.
  float BaseDuration(const FishConfigScriptable& species) const;
  bool IsReeling() const;
  void LandFish();
  // Shows the landed fish in the bag and opens its card. False when there is none.
  bool RevealCatch();
  static void RemoveLandedFish();

  Ref<SceneObject> _catchMeter;
  Ref<SceneObject> _catchInfo;
  float _skillBonus = 0;
  float _currentFishingDuration = 0;

 private:
  void Enabling() final;
  void FirstFrame() final;

  void ButtonPressed(const std::string& key);
  void ButtonReleased(const std::string& key);
  void OnBite();
  void OnSkillBonusUpdated(float value) { _skillBonus = value; }
  void OnInstantCatch();
  Routine ShowMessage(std::string text);

  float _catchingMinTime = 10;
  float _catchingMaxTime = 18;
  Ref<Text> _catchText;
  Ref<CatchPanel> _catchPanel;
  Ref<Text> _messageText;

  bool _playerIsReeling = false;
  float _fishMinHP = 0;
  float _fishMaxHP = 0;
};

}  // namespace Pelorix
