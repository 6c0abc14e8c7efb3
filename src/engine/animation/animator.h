#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/core/shared.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace Pelorix {

class AnimationSet;

// Plays an AnimationSet on its object and those below it, beginning with the set's first state. It may be
// told things at any time, also before it wakes. Disabling it pauses it; deactivating its object puts it back
// to the first state and keeps the parameters. A name that the set lacks is logged as an error.
class Animator final : public Component {
 public:
  static void Describe(Type<Animator>& type);
  void Check(ContentCheck& check) const override;

  void SetAnimations(Shared<AnimationSet> animations);

  void SetFloat(std::string_view parameter, float value);
  void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  float GetFloat(std::string_view parameter) const;
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
  // It acts in the animator's next step, and is forgotten if no transition takes it then.
  void SetTrigger(const std::string& trigger);

  // From the state's start, even if it is the present one.
  void Play(const std::string& state) { CrossFade(state, 0); }
  void CrossFade(const std::string& state, float seconds);
  const std::string& StateName() const;
  // How many of the present state's lengths have passed.
  float StateProgress() const { return static_cast<float>(_progress); }

  // The engine calls this in every frame.
  void Advance();

  float Speed = 1;
  // A clip has passed one of its events.
  Event<std::string> OnEvent;

 private:
  struct Binding {
    std::optional<AnimatedProperty> property;
    bool isAngle = false;
    bool isSwitch = false;
    Vec4 rest{0};
    Vec4 shown{0};
    Vec4 fadedFrom{0};
    Vec4 wanted{0};
  };

  void Enabling() override;
  void Disabling() override;

  std::optional<int> Known(std::optional<int> index, const char* what, std::string_view name) const;
  float Parameter(int index) const;
  void Bind();
  void TakeTransition(std::optional<int> trigger);
  void Enter(int state, float fadeSeconds);
  void Pose();
  void RaiseEvents(double since);

  Shared<AnimationSet> _animations;
  OrderedMap<std::string, Callback<>> _events;

  // Empty until one is set.
  std::vector<float> _parameters;
  std::vector<int> _triggers;
  // One for each channel of the set.
  std::vector<Binding> _bindings;
  int _state = 0;
  double _progress = 0;
  float _fadeSeconds = 0;
  float _secondsInState = 0;
};

}  // namespace Pelorix
