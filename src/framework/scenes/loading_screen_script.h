#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class LinkNotice;
class Text;
enum class SceneLoadingState : int;

// What covers the screen while scenes change: the game's icon, a tip that changes with each switch, and on a
// first start the terms of service. It lives as long as the scene loader.
class LoadingScreenScript : public Component {
 public:
  static inline Event<> OnPlayerAgreedTOS;

  static void Describe(Type<LoadingScreenScript>& type);

  void OnTOSUrlClicked();
  void OnTOSAgreeClicked();

 private:
  void Enabling() override;
  void FirstFrame() override { Start(SetUp()); }

  Routine SetUp();
  void ShowTerms();
  // Also when the browser fails after the tap.
  void ShowTermsUnopened(const std::string& url);
  void ShowNewTip();
  void OnSceneLoadingStateChanged(SceneLoadingState state);

  Ref<Image> _gameIcon;
  Ref<Text> _tip;
  Ref<SceneObject> _tosPopup;
  // Where the address goes when no browser opens it.
  Ref<LinkNotice> _tosNotice;
  bool showNewTip = true;
};

}  // namespace Pelorix
