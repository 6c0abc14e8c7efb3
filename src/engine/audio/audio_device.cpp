#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/synthesizer.h"
#include "engine/core/math.h"
#include "engine/core/memory.h"

namespace Pelorix {
namespace {

// Plain pointers, so that a voice or buffer that outlives the device at exit can still ask `IsOpen`.
ALCdevice* device = nullptr;
ALCcontext* context = nullptr;

void Close() {
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(context);
  alcCloseDevice(device);
  context = nullptr;
  device = nullptr;
}

// OpenAL goes on without the memory for a sound's samples, with a buffer that sounds of nothing. (A voice
// past the device's number of them is refused with the same error, and just stays silent.)
void EndIfOutOfMemory() {
  if (alGetError() == AL_OUT_OF_MEMORY) EndForWantOfMemory();
}

bool Start(ALCdevice* opened, const ALCint* attributes) {
  if (!opened) return false;
  device = opened;
  context = alcCreateContext(device, attributes);
  if (!context) {
    if (alcGetError(device) == ALC_OUT_OF_MEMORY) EndForWantOfMemory();
    Close();
    return false;
  }
  alcMakeContextCurrent(context);
  alDistanceModel(AL_NONE);  // Sources work out their own loudness.
  std::atexit(Close);
  return true;
}

}  // namespace

bool AudioDevice::Open() { return IsOpen() || Start(alcOpenDevice(nullptr), nullptr); }

bool AudioDevice::OpenLoopback() {
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                Synthesizer::kSampleRate,
                                0};
  return !IsOpen() && Start(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

bool AudioDevice::IsOpen() { return context != nullptr; }

void AudioDevice::SetPaused(bool paused) {
  if (!IsOpen()) return;
  if (paused) {
    alcDevicePauseSOFT(device);
  } else {
    alcDeviceResumeSOFT(device);
  }
}

std::vector<float> AudioDevice::Listen(float seconds) {
  const auto frames = static_cast<ALCsizei>(std::max(0, TruncateToInt(seconds * Synthesizer::kSampleRate)));
  std::vector<float> samples(2 * static_cast<size_t>(frames));
  if (IsOpen()) alcRenderSamplesSOFT(device, samples.data(), frames);
  return samples;
}

AudioBuffer::AudioBuffer(std::span<const float> samples) {
  alGenBuffers(1, &_id);
  alBufferData(_id, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
               Synthesizer::kSampleRate);
  EndIfOutOfMemory();
}

AudioBuffer::~AudioBuffer() {
  if (AudioDevice::IsOpen()) alDeleteBuffers(1, &_id);
}

AudioVoice::AudioVoice(std::shared_ptr<const AudioBuffer> buffer, const VoiceSettings& settings)
    : _buffer(std::move(buffer)), _settings(settings) {
  alGenSources(1, &_id);
  if (_id == 0) return;
  alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->_id));
  alSourcei(_id, AL_SOURCE_RELATIVE, AL_TRUE);
  Apply();
  alSourcePlay(_id);
}

AudioVoice::~AudioVoice() {
  if (_id != 0 && AudioDevice::IsOpen()) alDeleteSources(1, &_id);
}

void AudioVoice::Adjust(const VoiceSettings& settings) {
  if (_id == 0 || settings == _settings) return;
  _settings = settings;
  Apply();
}

bool AudioVoice::IsSounding() const {
  ALint state = AL_STOPPED;
  if (_id != 0) alGetSourcei(_id, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void AudioVoice::Apply() {
  // Stereo speakers stand 30 degrees to either side, and the sine of that is a half.
  const float side = _settings.pan / 2;
  alSource3f(_id, AL_POSITION, side, 0, -std::sqrt(1 - side * side));
  alSourcef(_id, AL_GAIN, _settings.gain);
  alSourcef(_id, AL_PITCH, _settings.pitch);
  alSourcei(_id, AL_LOOPING, _settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace Pelorix
