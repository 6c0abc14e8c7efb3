#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Puts the currency bar away during the catching game and during duels. It must not sit on or under the bar.
class TopBarView : public Component {
 public:
  static void Describe(Type<TopBarView>& type);

 private:
  void Enabling() override;

  void Show() { TopBar->SetActive(true); }
  void Hide() { TopBar->SetActive(false); }
  void ShowUnlessDueling() { TopBar->SetActive(!_duelActive); }

  Ref<SceneObject> TopBar;

  bool _duelActive = false;
};

}  // namespace Pelorix
