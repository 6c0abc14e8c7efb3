/*
 * Shows one country's flag and reports a tap through an event shared by all flag buttons, leaving
 * the selection to the listener.
 */
#pragma once

#include "engine/scene/component.h"
#include "gamedata/ids/nationalities.h"

namespace Pelorix {

class Image;
struct FlagWrapperItem;

// One country in the country popup.
class FlagButton final : public Component {
 public:
  static inline Event<Ref<FlagButton>> OnFlagClicked;

  static void Describe(Type<FlagButton>& type);

  void Setup(const FlagWrapperItem& flag, bool selected);
  void SetSelected(bool selected);
  void OnClick() { OnFlagClicked.Raise(this); }

  Nationalities Nationality{};

 private:
  // Qualified because the member has the type's own name.
  Ref<Pelorix::Image> Image;
  Ref<SceneObject> SelectionHighlight;
  Ref<SceneObject> SelectionCheckmark;
};

}  // namespace Pelorix
