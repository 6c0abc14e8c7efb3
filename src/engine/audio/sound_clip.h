#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/audio/sound_recipe.h"
#include "engine/reflect/asset.h"

namespace Pelorix {

class AudioBuffer;

// A recipe under content/sounds. Its samples are made on another thread, when it is first played aloud.
class SoundClip : public Asset, public SoundRecipe {
 public:
  static void Describe(Type<SoundClip>& type);
  void Loaded() override;

  // In seconds, at pitch 1.
  float Length() const { return _length; }
  // Null until the samples are ready; asking starts the work. Needs an open device.
  std::shared_ptr<const AudioBuffer> Buffer();

 private:
  float _length = 0;
  std::future<std::vector<float>> _samples;
  std::shared_ptr<const AudioBuffer> _buffer;
};

}  // namespace Pelorix
