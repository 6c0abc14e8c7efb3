/*
 * Switches the objects listed for an effect type, handling every matching entry.
 */
#include "modules/stateai/enemy_effects.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(EnemyEffects);

void EnemyEffects::EffectTypeObjectPair::Describe(Type<EffectTypeObjectPair>& type) {
  type.Field("_type", &EffectTypeObjectPair::_type)
      .Field("_OnEffect", &EffectTypeObjectPair::_OnEffect)
      .Field("_OffEffect", &EffectTypeObjectPair::_OffEffect);
}

void EnemyEffects::Describe(Type<EnemyEffects>& type) {
  type.Field("_availableEffects", &EnemyEffects::_availableEffects);
}

void EnemyEffects::SetEffect(Tessels::StateAI::EnemyEffectType type, bool onOff) const {
  for (const EffectTypeObjectPair& effect : _availableEffects) {
    if (effect._type != type) continue;
    // This test has to precede the switch below, which would make it false. The ending object
    // appears only if the effect was showing, so a second switch-off doesn't bring it back.
    if (!onOff && effect._OnEffect->IsActiveInHierarchy()) effect._OffEffect->SetActive(true);
    effect._OnEffect->SetActive(onOff);
  }
}

}  // namespace Pelorix
