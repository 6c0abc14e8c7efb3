#pragma once

#include <string>

#include "duels/screens/curtains.h"
#include "engine/animation/curve.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Image;
class Text;
enum class SceneLoadingState : int;

// Lies over the game while it pretends to look for an opponent, then opens its curtains and unloads its own
// scene. It searches until something in the scene calls MatchFound.
class MatchmakingScreen : public Component {
 public:
  static inline bool InMatch = false;

  static void Describe(Type<MatchmakingScreen>& type);

  Task<> MatchFound();
  // A search that ends by itself, and does not linger on the opponent.
  Task<> Search(float searchDuration);

 private:
  // One item of one side.
  struct ItemView {
    void Show(ItemIds item, int level, bool blue) const;

    Ref<Image> picture;
    Ref<Text> name;
    Ref<Text> level;
  };

  void Wake() override;
  void FirstFrame() override;

  static std::string GetOpponentName();
  void DoSearch(SceneLoadingState state);
  void StartSearch();
  void StartSearchAnimations();
  Task<> CycleOpponentIconsUntilStopped() { return CycleOpponentIcons(kInfinity); }
  Task<> CycleOpponentIcons(float duration);
  void ShowOpponentItems(ItemIds item1, int level1, ItemIds item2, int level2) const;
  void ShowOpponent();
  void BeginMatch();

  Routine RotateLoadingImage();
  Routine AnimateLoadingText();
  Routine ScaleLoadingImage();
  Routine OpenTheCurtains();

  Curtains _leftSideCurtains;
  Curtains _rightSideCurtains;
  Ref<Image> _loadingImage;
  Ref<Image> _playerCharacterImage1;
  Ref<Image> _playerCharacterImage2;
  Ref<Image> _opponentCharacterImage1;
  Ref<Image> _opponentCharacterImage2;
  // Degrees a second.
  float _loadingImageRotateSpeed = 0;
  // Screen widths a second.
  float _curtainOpeningSpeed = 0.1f;
  float _scaleSpeed = 1.6f;
  // It ends by going below 0.
  Curve _loadingImageScaleAnimation;
  Ref<Image> _flagPlayer;
  Ref<Image> _flagOpponent;
  Ref<Text> _nameTextPlayer;
  Ref<Text> _nameTextOpponent;
  Ref<Text> _loadingText;
  Ref<Image> _vsText;
  Ref<Text> _playerCharacter1NameText;
  Ref<Text> _playerCharacter2NameText;
  Ref<Text> _opponentCharacter1NameText;
  Ref<Text> _opponentCharacter2NameText;
  Ref<Text> _playerCharacter1UpgradeLevelText;
  Ref<Text> _playerCharacter2UpgradeLevelText;
  Ref<Text> _opponentCharacter1UpgradeLevelText;
  Ref<Text> _opponentCharacter2UpgradeLevelText;
  float _waitTimeBetweenEnemyCycles = 0.1f;
  // For the scene's own flourishes.
  Callback<> _onFound;

  RoutineHandle rotateLoadingImageRoutine;
  RoutineHandle animateLoadingTextRoutine;
  bool FoundMatch = false;
};

}  // namespace Pelorix
