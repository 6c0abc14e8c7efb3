#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// Tells the player, over the menus and the world alike, that what they do now is not being saved, and why.
// It shows as soon as the save manager knows, and goes once a change reaches the disk again. It lives as long
// as the managers. It lies in one of its places, the one that the scene's `SaveNoticePlace` names, or else in
// the first.
class SaveNotice : public Component {
 public:
  static void Describe(Type<SaveNotice>& type);

 private:
  void Wake() override;
  void Enabling() override;
  void Show();
  void Place();

  // Shown only while something is wrong.
  Ref<SceneObject> _panel;
  Ref<Text> _message;
  // Where the panel may lie, each clear of the controls of the scenes that ask for it.
  std::vector<Ref<SceneObject>> _places;
};

// Names the place, among those of the save notice, that is clear of this scene's controls.
class SaveNoticePlace : public Component {
 public:
  static void Describe(Type<SaveNoticePlace>& type);

  // The place that the scene now asks for; empty when none does.
  static const std::string& Asked() { return _asked; }
  static inline Event<> OnAskedChanged;

 private:
  void Enabling() override;
  void Disabling() override;

  std::string _place;

  static inline std::string _asked;
};

}  // namespace Pelorix
