#pragma once

#include <vector>

#include "modules/stateai/roles.h"

namespace Pelorix {

// Shows an object while an effect lasts, and another when it ends; that one has to hide itself.
class EnemyEffects : public Component {
 public:
  struct EffectTypeObjectPair {
    static void Describe(Type<EffectTypeObjectPair>& type);

    Tessels::StateAI::EnemyEffectType _type = Tessels::StateAI::EnemyEffectType::None;
    Ref<SceneObject> _OnEffect;
    Ref<SceneObject> _OffEffect;
  };

  static void Describe(Type<EnemyEffects>& type);
  void SetEffect(Tessels::StateAI::EnemyEffectType type, bool onOff) const;

 private:
  std::vector<EffectTypeObjectPair> _availableEffects;
};

}  // namespace Pelorix
