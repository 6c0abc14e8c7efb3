/*
 * Steps each enabled animator once a frame. A step binds the set's channels to properties if need
 * be, lets triggers and then conditions choose a state, moves the progress on, writes the pose and
 * at last raises the events passed. Parameters, triggers and bindings go by their index in the
 * set, so they cannot outlive a change of set. Every change of state goes through Enter, which
 * restarts the progress and the fade.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_set.h"
#include "engine/engine.h"
#include "engine/reflect/content_check.h"
#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

std::vector<Ref<Animator>> enabledAnimators;

void AdvanceAnimators() {
  // Goes through a copy, since listeners may enable or disable animators and so change the list.
  // One disabled during the pass is still in the copy, but is skipped by the check below.
  for (const Ref<Animator>& animator : std::vector(enabledAnimators)) {
    if (animator && animator->IsActiveAndEnabled()) Guarded(animator.Get(), [&] { animator->Advance(); });
  }
}

// After the tweens, whose callbacks may set parameters.
const FrameSystem kAnimators(FramePhase::Animation, &AdvanceAnimators, 1);

std::optional<AnimatedProperty> FindProperty(SceneObject& root, const AnimationSet::Channel& channel) {
  Ref<SceneObject> object = channel.child.empty() ? Ref<SceneObject>(root) : root.Find(channel.child);
  if (!object) object = root.FindDescendant(channel.child);
  return object ? AnimatedProperty::Find(*object, channel.component, channel.property) : std::nullopt;
}

// Angles take the shorter way, so that a finished spin is not wound back.
Vec4 BlendAngles(const Vec4& from, Vec4 to, float t) {
  // From 350 to 10 the difference is 20, so the blend starts at -10, the same angle as 350, and
  // ends at exactly 10.
  for (int axis = 0; axis < 3; ++axis) to[axis] -= DeltaAngle(from[axis], to[axis]) * (1 - t);
  return to;
}

}  // namespace

REGISTER_TYPE(Animator);

void Animator::Describe(Type<Animator>& type) {
  type.Field("animations", &Animator::_animations)
      .Field("speed", &Animator::Speed)
      .Field("events", &Animator::_events)
      .Action("Play", &Animator::Play)
      .Action("SetTrigger", &Animator::SetTrigger);
}

void Animator::Check(ContentCheck& check) const {
  if (!_animations) return;
  for (const AnimationSet::Channel& channel : _animations->Channels) {
    if (FindProperty(Owner(), channel)) continue;
    check.Problem(fmt::format("its animation finds no '{}' on '{}'", channel.property, channel.child));
  }
}

void Animator::SetAnimations(Shared<AnimationSet> animations) {
  // Gives each property back the value it had when bound, and leaves the list empty so that the
  // next step binds the new set's channels.
  for (Binding& binding : std::exchange(_bindings, {})) {
    if (binding.property) binding.property->write(binding.rest);
  }
  _animations = std::move(animations);
  _parameters.clear();
  _triggers.clear();
  Enter(0, 0);
}

void Animator::SetFloat(std::string_view parameter, float value) {
  const auto index = Known(_animations->ParameterIndex(parameter), "parameter", parameter);
  if (!index) return;
  // Parameter reads the set's defaults while this is empty, so the first change has to copy them
  // all.
  if (_parameters.empty()) _parameters = _animations->ParameterDefaults;
  _parameters.at(*index) = value;
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto index = Known(_animations->ParameterIndex(parameter), "parameter", parameter);
  return index ? Parameter(*index) : 0;
}

void Animator::SetTrigger(const std::string& trigger) {
  const auto index = Known(_animations->TriggerIndex(trigger), "trigger", trigger);
  if (!index) return;
  // A trigger set twice waits once, at its latest place: setting 2 again in {2, 5} gives {5, 2}.
  std::erase(_triggers, *index);
  _triggers.push_back(*index);
}

void Animator::CrossFade(const std::string& state, float seconds) {
  if (const auto index = Known(_animations->StateIndex(state), "state", state)) Enter(*index, seconds);
}

const std::string& Animator::StateName() const { return _animations->States.at(_state).name; }

void Animator::Advance() {
  if (!_animations) return;
  if (_bindings.empty()) Bind();
  // The queue is emptied first, so a trigger that no transition takes is lost. Each one is tested
  // against the state that the one before it led to.
  for (int trigger : std::exchange(_triggers, {})) TakeTransition(trigger);
  TakeTransition(std::nullopt);

  const AnimationSet::State& state = _animations->States.at(_state);
  const float seconds = (_animations->RealTime ? GameTime::RealDelta() : GameTime::Delta()) * Speed;
  const float pace = state.speedParameter ? std::abs(Parameter(*state.speedParameter)) : 1;
  const double before = _progress;
  // Counts lengths of the state, neither wrapped nor clamped: 0.1 s in a state of 0.5 s adds 0.2.
  // The seconds below leave out the pace, so that it does not stretch a fade.
  _progress += seconds * pace / state.seconds;
  _secondsInState += seconds;
  Pose();
  RaiseEvents(before);
}

void Animator::Enabling() { enabledAnimators.push_back(this); }

void Animator::Disabling() {
  std::erase(enabledAnimators, Ref<Animator>(this));
  if (Owner().IsActiveInHierarchy()) return;
  _triggers.clear();
  Enter(0, 0);
}

std::optional<int> Animator::Known(std::optional<int> index, const char* what, std::string_view name) const {
  if (!index) Log::Error("{}: its animation has no {} '{}'", Path(), what, name);
  return index;
}

float Animator::Parameter(int index) const {
  return (_parameters.empty() ? _animations->ParameterDefaults : _parameters).at(index);
}

void Animator::Bind() {
  for (const AnimationSet::Channel& channel : _animations->Channels) {
    // A channel without a property still gets its entry, because tracks find their binding by the
    // channel's index.
    Binding binding{FindProperty(Owner(), channel), channel.Is("rotation"), channel.Is("active")};
    if (binding.property) binding.rest = binding.shown = binding.fadedFrom = binding.property->read();
    _bindings.push_back(std::move(binding));
  }
}

void Animator::TakeTransition(std::optional<int> trigger) {
  auto holds = [this](const AnimationSet::Condition& test) {
    return test.HoldsFor(Parameter(test.parameter));
  };
  for (const AnimationSet::Transition& transition : _animations->Transitions) {
    // A call without a trigger matches only transitions that name none. The first that fits, in
    // the set's order, wins.
    if (transition.trigger != trigger || _progress < transition.after) continue;
    if (std::ranges::count(transition.from, _state) == 0) continue;
    if (std::ranges::all_of(transition.conditions, holds))
      return Enter(transition.to, transition.fadeSeconds);
  }
}

// A fade starts from the pose on show, so it is smooth even when it cuts into another.
void Animator::Enter(int state, float fadeSeconds) {
  for (Binding& binding : _bindings) binding.fadedFrom = binding.shown;
  _state = state;
  _progress = 0;
  _fadeSeconds = fadeSeconds;
  _secondsInState = 0;
}

void Animator::Pose() {
  const AnimationSet::State& state = _animations->States.at(_state);
  const auto time = static_cast<float>(state.loop ? std::fmod(_progress, 1) : std::min(_progress, 1.0));
  // A channel that the new state does not key thus returns to its rest value, and a track for one
  // axis leaves the others as they are.
  for (Binding& binding : _bindings) binding.wanted = binding.rest;
  for (const AnimationSet::Track& track : state.tracks) {
    const Vec4 value = track.stepped ? track.keys.HeldAt(time) : track.keys.At(time);
    Vec4& wanted = _bindings.at(track.channel).wanted;
    if (track.axis) {
      wanted[*track.axis] = value.x;
    } else {
      wanted = value;
    }
  }

  const float fade = _fadeSeconds > 0 ? Eased(Ease::InOutSine, _secondsInState / _fadeSeconds) : 1;
  for (Binding& binding : _bindings) {
    Vec4 value = binding.wanted;
    if (fade < 1 && !binding.isSwitch) {
      value = binding.isAngle ? BlendAngles(binding.fadedFrom, value, fade)
                              : Lerp(binding.fadedFrom, value, fade);
    }
    // Only a change from the value last shown is written, so other code may set a property that
    // the animation is holding still.
    if (binding.property && std::exchange(binding.shown, value) != value) binding.property->write(value);
  }
}

void Animator::RaiseEvents(double since) {
  // Listeners may change the state, so what is due is settled first.
  std::vector<std::string> due;
  const AnimationSet::State& state = _animations->States.at(_state);
  for (const AnimationSet::Moment& moment : state.events) {
    // In a loop this is the first passing at or after the step's start. For a moment at 0.25 and a
    // step from 1.9 to 2.3, ceil(1.65) gives 2, so it is due at 2.25. The end of the step is
    // excluded and falls to the next one, so no passing is raised twice; a step over several
    // rounds raises the moment once.
    const double next = moment.time + (state.loop ? std::max(0.0, std::ceil(since - moment.time)) : 0);
    if (since <= next && next < _progress) due.push_back(moment.event);
  }
  for (const std::string& event : due) {
    if (const Callback<>* bound = _events.Find(event)) bound->Raise();
    OnEvent.Raise(event);
  }
}

}  // namespace Pelorix
