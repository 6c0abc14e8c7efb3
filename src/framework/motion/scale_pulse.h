#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Swells its object from a scale of 1 to about 1 + multiplier * time and back, once or over and over.
// Whatever scale the object had comes back only when this is destroyed.
class ScalePulse : public Component {
 public:
  static void Describe(Type<ScalePulse>& type);

  void Setup(float multiplier, float time, bool startAutomatically, bool continousPulsing);
  // Until it is stopped.
  virtual void DoPulse();
  void DoPulseOnce();
  void StopPulse() { _isRunning = false; }

 protected:
  enum class Gate { Wait, Open, Shut };
  // Asked in each frame of a pulse. A shut gate ends it.
  virtual Gate CurrentGate() const { return Gate::Open; }

 private:
  void Enabling() override;
  void Disabling() override { StopPulse(); }
  void Destroying() override;

  void Restart();
  Routine Pulse();

  float _multiplier = 1;
  float _time = 1;
  bool _startAutomatically = true;
  bool _continousPulsing = true;
  bool _useUnscaledTime = false;

  Vec3 _orgScale{1};
  bool _isRunning = false;
  RoutineHandle _pulse;
};

}  // namespace Pelorix
