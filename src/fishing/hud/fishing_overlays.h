#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "framework/bootstrap/generic_singleton.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class AICharacter;
class Bridge;
class Camera;
class Canvas;
class Image;
class NavButtonSimple;
class Rod;
class Text;
class TweenObject;
class UIBridgeInfo;
class UIFollower;
class UIMessage;

// Everything that hangs over the fishing world: the challenge bubble, name tags, markers, the player's
// banner, flying coins and the hint of the first duels.
class FishingOverlays final : public GenericSingleton<FishingOverlays> {
 public:
  static void Describe(Type<FishingOverlays>& type);

  Ref<UIMessage> PlayerUImessage() const { return _playerUIMessage; }
  Ref<UIFollower> MatchMakingUI() const { return _matchMakingUI; }
  Ref<UIFollower> FishHPMeter() const { return _fishHPMeter; }
  Ref<UIFollower> FishShopIndicator() const { return _fishShopIndicator; }
  Ref<AICharacter> ActiveMatchMakingAICharacter() const { return _activeMatchMakingAICharacter; }

  // Opens a page of the menu over the world, when the scene has that menu.
  static void ShowMenu(MenuIds menu);

  // Points the way to the market while the bag is full.
  void RefreshIndicators();
  // Shows the perk of the island that is stored as the player's.
  void ActivateIslandBoost();
  void ActiveSpotCollision(const Vec3& position);

  void ShowMatchmakingUI(const Ref<AICharacter>& challenger, const Ref<SceneObject>& target);
  void HideMatchmakingUI();
  void OnMatchMakingAcceptClicked();

  // The coins leave `spacing` seconds apart, from within `startSpread` UI units of the start.
  void ShowFlyingUICoinParticles(const Vec3& startWorldPosition, const Vec3& endWorldPosition, int amount,
                                 float flyDuration, float spacing, float startSpread);
  void ShowFlyingUICoinParticlesFromPlayer(const Vec3& endWorldPosition, int amount, float flyDuration,
                                           float spacing, float startSpread);

  // A hint for the first duels; it does nothing during the opening tutorial.
  void ShowTutorialMessage(const std::string& text);
  void HideTutorialMessage();

 private:
  void OnAwake() override;
  void Enabling() override;
  void LateFrame() override;

  void OnPlayerInitialized();
  void OnCharacterCreated(const Ref<AICharacter>& fisher);
  void OnNavButtonClicked(const Ref<NavButtonSimple>& button);
  void OnCatchingStart();
  void OnDuelStart();
  void OnDuelEnd();
  void OnDuelSwitchLureTimerEnded();
  void OnDuelLureChanged();
  // These two put a hint that is on out of the way, and bring it back.
  void SetTutorialMessageHidden();
  void SetTutorialMessageVisible();

  void AnimateBubble(bool show);
  Routine MatchMakingUISizeAnimation(bool show);
  Vec3 ToCanvas(const Vec3& worldPosition) const;

  // Paired by index.
  std::vector<Ref<Bridge>> _bridges;
  std::vector<Ref<UIBridgeInfo>> _uiBridgeInfos;
  // What covers the top of the screen, the bar, the chest row and the captain's words, which the prices keep
  // clear of.
  std::vector<Ref<SceneObject>> _bridgeInfoCovers;
  Ref<UIMessage> _playerUIMessage;
  Ref<TweenObject> _tutorialMessage;
  Ref<Text> _tutorialMessageLabel;
  Ref<SceneObject> _activeSpotMessage;
  Ref<Image> _playerBoosterIcon;
  Ref<UIFollower> _matchMakingUI;
  Ref<Text> _matchMakingUIOpponentName;
  Ref<Text> _matchMakingUIOpponentTrophies;
  Ref<UIFollower> _fishHPMeter;
  Ref<UIFollower> _fishShopIndicator;
  // What hangs over the player. Each takes its second place while the line runs up the screen from the
  // player.
  std::vector<Ref<UIFollower>> _playerFollowers;
  Ref<Rod> _rod;  // Found once it is there.
  Template _uiCoinPrefab;
  Ref<SceneObject> _uiCoinGroup;
  Template _characterInfoPrefab;
  Ref<SceneObject> _characterInfoGroup;
  Ref<Canvas> _canvas;
  Ref<Camera> _camera;
  Ref<SceneObject> _playerTransform;
  Ref<SceneObject> _fishShop;

  bool _tutorialMessageVisible = false;
  Ref<AICharacter> _activeMatchMakingAICharacter;
  RoutineHandle _bubbleAnimation;
};

}  // namespace Pelorix
