#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class ParticleEmitter;

// Makes emitters throw a few particles now and then, until it is first disabled.
class ParticleRandomInterval : public Component {
 public:
  static void Describe(Type<ParticleRandomInterval>& type);

 private:
  void FirstFrame() override;
  void Disabling() override { StopAllRoutines(); }

  Routine EmitNowAndThen();

  float _minWaitTime = 1;
  float _maxWaitTime = 2;
  int _minParticles = 1;
  int _maxParticles = 10;
  std::vector<Ref<ParticleEmitter>> _particleSystems;
};

}  // namespace Pelorix
