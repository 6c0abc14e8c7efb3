/*
 * Lets the lure pass through anything tagged Character and plays a sound when it lands in water.
 */
#include "duels/ai/ai_lure.h"

#include "engine/engine.h"
#include "fishing/audio/fishing_game_audio_manager.h"

namespace Pelorix {

REGISTER_TYPE(AILure);

bool AILure::IgnoresContactWith(const SceneObject& other) const { return other.Tag() == "Character"; }

void AILure::LandedInWater() { FishingGameAudioManager::Instance()->PlaySFX(SFX::LureHitWater, Owner()); }

}  // namespace Pelorix
