#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Text;
class UiRect;

// Tells the player, over the menus and the world alike, that what they do now is not being saved, and why.
// It shows as soon as the save manager knows, and goes once a change reaches the disk again. It lives as long
// as the managers. It lies in one of its places: the one that the scene's `SaveNoticePlace` names, or else
// the first, unless that one would hide something that the screen shows, a text or a control; then in the
// next of them that hides nothing. It keeps to a place while that stays clear, and goes back to the one it
// prefers once that has been clear for a while, so that it does not flit after everything that passes.
class SaveNotice : public Component {
 public:
  static void Describe(Type<SaveNotice>& type);

 private:
  void Wake() override;
  void Enabling() override;
  void LateFrame() override;
  void Show();
  void Place();
  void MoveTo(const Ref<SceneObject>& place);
  // The places in the order in which it tries them.
  std::vector<Ref<SceneObject>> Preferred() const;

  // Shown only while something is wrong.
  Ref<SceneObject> _panel;
  Ref<Text> _message;
  // Where the panel may lie; the first suits the world.
  std::vector<Ref<SceneObject>> _places;
  // The clear place that it would rather be in, and since when it has been clear.
  Ref<SceneObject> _better;
  float _betterSince = 0;
};

// Names the place, among those of the save notice, that suits this scene or popup best; the last one enabled
// holds, and when it goes the one before it holds again. While the notice shows, it can make room for it:
// the lists and frames that it names end higher by `_room` UI units, clear of the lane where the notice lies,
// and what it names to step aside, such as a page's title where the notice lies over it, is hidden.
class SaveNoticePlace : public Component {
 public:
  static void Describe(Type<SaveNoticePlace>& type);

  // The place that the scene now asks for; empty when none does.
  static std::string Asked();
  static inline Event<> OnAskedChanged;

 private:
  void Enabling() override;
  void Disabling() override;
  void KeepRoom();
  void MakeRoom(bool room);

  std::string _place;
  float _room = 0;
  std::vector<Ref<UiRect>> _endHigher;
  std::vector<Ref<SceneObject>> _stepAside;
  bool _roomMade = false;

  // Those enabled, in the order in which they were.
  static inline std::vector<Ref<SaveNoticePlace>> _asking;
};

}  // namespace Pelorix
