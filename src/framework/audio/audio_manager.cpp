/*
 * Turns a sound id into the triggers listed for it and plays each one. Menu and loot sounds share
 * one lookup, which gives no triggers while sound effects are off, so the play methods need no
 * check of their own.
 */
#include "framework/audio/audio_manager.h"

#include "engine/engine.h"
#include "framework/audio/audio_trigger.h"
#include "gamedata/settings/game_settings_manager.h"

namespace Pelorix {
namespace {

// Works for any entry type with the members sfx and AudioTrigger. An id listed twice gives two
// triggers, and an unlisted id gives none.
template <class Entry, class Id>
std::vector<Ref<AudioTrigger>> TriggersToPlay(const std::vector<Entry>& entries, Id id) {
  std::vector<Ref<AudioTrigger>> triggers;
  if (!GameSettingsManager::IsInitialized() || !GameSettingsManager::Instance()->IsSFXEnabled())
    return triggers;
  for (const Entry& entry : entries) {
    if (entry.sfx == id) triggers.push_back(entry.AudioTrigger);
  }
  return triggers;
}

}  // namespace

REGISTER_TYPE(AudioManager);

void UISound::Describe(Type<UISound>& type) {
  type.Field("sfx", &UISound::sfx).Field("AudioTrigger", &UISound::AudioTrigger);
}

void LootSound::Describe(Type<LootSound>& type) {
  type.Field("sfx", &LootSound::sfx).Field("AudioTrigger", &LootSound::AudioTrigger);
}

void AudioManager::Describe(Type<AudioManager>& type) {
  type.Base<SingletonBase>()
      .Field("_uiSounds", &AudioManager::_uiSounds)
      .Field("_lootSounds", &AudioManager::_lootSounds);
}

void AudioManager::PlayUISFX(UISounds id) {
  for (const Ref<AudioTrigger>& trigger : TriggersToPlay(_uiSounds, id)) trigger->PlaySound();
}

void AudioManager::PlayLootSFX(LootSounds id) {
  for (const Ref<AudioTrigger>& trigger : TriggersToPlay(_lootSounds, id)) trigger->PlaySound();
}

void AudioManager::PlayLootSFX(LootSounds id, float volume) {
  for (const Ref<AudioTrigger>& trigger : TriggersToPlay(_lootSounds, id)) {
    // Has to precede PlaySound, which copies myVolume into the new source as its base level.
    trigger->myVolume = volume;
    trigger->PlaySound();
  }
}

}  // namespace Pelorix
