#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Pelorix {

// The way out to the speakers. Until it is opened, sources keep their time but no sample is ever made.
namespace AudioDevice {

// False when there is no device; the game is then silent.
bool Open();
// Opens a device that plays to nobody, for `Listen` to hear.
bool OpenLoopback();
bool IsOpen();
// Holds all sound, as when the game goes to the background.
void SetPaused(bool paused);
// Mixes the next stretch of a loopback device: left and right samples in turn.
std::vector<float> Listen(float seconds);

}  // namespace AudioDevice

// Samples in the device's memory.
class AudioBuffer {
 public:
  explicit AudioBuffer(std::span<const float> samples);
  AudioBuffer(const AudioBuffer&) = delete;
  AudioBuffer& operator=(const AudioBuffer&) = delete;
  ~AudioBuffer();

 private:
  friend class AudioVoice;

  uint32_t _id = 0;
};

struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  float pan = 0;  // -1 is left and 1 right.
  bool loop = false;

  bool operator==(const VoiceSettings&) const = default;
};

// Plays a buffer from the moment it is made until it ends or is destroyed. When the device has no voice
// left it stays silent.
class AudioVoice {
 public:
  AudioVoice(std::shared_ptr<const AudioBuffer> buffer, const VoiceSettings& settings);
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;
  ~AudioVoice();

  void Adjust(const VoiceSettings& settings);
  bool IsSounding() const;

 private:
  void Apply();

  std::shared_ptr<const AudioBuffer> _buffer;
  VoiceSettings _settings;
  uint32_t _id = 0;
};

}  // namespace Pelorix
