#pragma once

#include <vector>

#include "modules/stateai/roles.h"

namespace Pelorix::Tessels::StateAI {

// Shows an object while an effect lasts, and another when it ends; that one has to hide itself.
class EnemyEffects : public Component {
 public:
  struct EffectTypeObjectPair {
    static void Describe(Type<EffectTypeObjectPair>& type);

    EnemyEffectType _type = EnemyEffectType::None;
    Ref<SceneObject> _OnEffect;
    Ref<SceneObject> _OffEffect;
  };

  static void Describe(Type<EnemyEffects>& type);
  void SetEffect(EnemyEffectType type, bool onOff) const;

 private:
  std::vector<EffectTypeObjectPair> _availableEffects;
};

}  // namespace Pelorix::Tessels::StateAI
