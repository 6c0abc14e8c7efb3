#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Image;
class ScrollPasser;
class ScrollSnap;
class ScrollView;

// A strip of the stages' pictures that stands on the player's stage, and can be swiped where the game lets
// the player choose. It switches the strip on once the pictures are there, so it sits outside it.
class StageSelector final : public Component {
 public:
  static void Describe(Type<StageSelector>& type);

  int GetSelectedStage() const;

 private:
  void FirstFrame() override;
  Task<> LoadPictures();
  void ShowPlayersStage();

  Ref<ScrollSnap> _snapPager;
  Ref<ScrollView> _scrollRect;
  // The original of each picture, with a label below it.
  Ref<Image> StageBase;
  Ref<SceneObject> _content;
  Ref<ScrollPasser> _passer;

  // By the stage's number.
  std::vector<Ref<Image>> stageImages;
};

}  // namespace Pelorix
