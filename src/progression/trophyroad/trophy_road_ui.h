#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Text;
class TrophyRoadCell;
class TrophyRoadScrollView;
struct TrophyRoadHighlight;
struct TrophyRoadItemData;

// The trophy road's screen, alone in its scene. It opens at the count that it showed last, and sails on from
// there to the present one while the scene loader's touch guard holds off input.
class TrophyRoadUI final : public Component {
 public:
  static constexpr const char* kScreenName = "Trophy Road";

  static inline Event<> OnTrophyRoadOpened;
  static inline Event<> OnTrophyRoadClosed;

  static void Describe(Type<TrophyRoadUI>& type);

  void OnClickClose();
  void OnClickCenterTrophyRoad();
  // When no such scene is loaded, the one that was active before the road takes over.
  void CloseTrophyRoad(const std::string& sceneToActivate);
  // Empty when the step is out of sight.
  Ref<TrophyRoadCell> GetTrophyRoadItem(int index) const;

 private:
  using Items = std::vector<TrophyRoadItemData>;

  void Enabling() override;
  void FirstFrame() override;
  void Frame() override { FitCellsToStrip(); }
  void Disabling() override;

  void FitCellsToStrip();
  static Items RefreshTrophyRoadItemData(int trophyCount, int maxReachedTrophyCount);
  void RefreshTrophyRoad(const Items& itemData, int trophyCount, bool jumpToLocation);
  void ApplyHighlight(const TrophyRoadHighlight& highlight, const Items& itemData);
  void CatchUpWith(int newTrophies);
  Routine AnimatedScrollToNewTrophyCount(int oldTrophies, int newTrophies);
  Routine PauseAtStep(int index, int shownMax, bool ascending);
  void GuardTouches(bool guard);
  void OnScrollviewValueChanged();

  Ref<TrophyRoadScrollView> _scrollView;
  // Of one cell, in UI units.
  float _childWidth = 100;
  // They point to the current count while it is out of sight.
  Ref<SceneObject> _trophyBubbleLeft;
  Ref<SceneObject> _trophyBubbleRight;
  Ref<Text> _trophyBubbleLeftText;
  Ref<Text> _trophyBubbleRightText;

  int _currentlyActiveCellIndex = 0;
  float _currentCellPreviousAnchor = 0;
  float _stripWidth = 0;
  RoutineHandle _catchUp;
  bool _guardsTouches = false;
};

}  // namespace Pelorix
