/*
 * Keeps the enabled listeners in the order they were enabled, so that when the newest is disabled,
 * the one before it becomes current again without any further call.
 */
#include "engine/audio/audio_listener.h"

#include "engine/engine.h"

namespace Pelorix {
namespace {

std::vector<Ref<AudioListener>> listeners;

}  // namespace

REGISTER_TYPE(AudioListener);

void AudioListener::Describe(Type<AudioListener>& type) { type.Optional("facing", &AudioListener::_facing); }

Ref<AudioListener> AudioListener::Current() { return listeners.empty() ? nullptr : listeners.back(); }

Vec3 AudioListener::Right() const { return _facing ? _facing->Right() : Owner().Right(); }

void AudioListener::Enabling() { listeners.emplace_back(this); }
void AudioListener::Disabling() { std::erase(listeners, Ref<AudioListener>(this)); }

}  // namespace Pelorix
