#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Where a row or column of skill buttons lies, for one player and for two.
class SpecialSkillAlignment : public Component {
 public:
  static void Describe(Type<SpecialSkillAlignment>& type);

  void SetAlignment(bool isMultiplayer) const;
  const Vec2& GetSingleplayerButtonPressArea() const { return _singleplayerButtonPressArea; }
  const Vec2& GetMultiplayerButtonPressArea() const { return _multiplayerButtonPressArea; }

 private:
  Vec2 _singleplayerAlignment{0};
  Vec2 _multiplayerAlignment{0};
  float _singleplayerSpacing = 60;
  float _multiplayerSpacing = 60;
  Vec2 _singleplayerButtonPressArea{0};
  Vec2 _multiplayerButtonPressArea{0};
};

}  // namespace Pelorix
