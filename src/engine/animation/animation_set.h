#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/value.h"

namespace Pelorix {

// What an Animator plays: states, each with its clip, and the transitions between them. docs/animation.md
// gives the format. Loading turns every name into an index, so that playing looks nothing up.
class AnimationSet : public Asset {
 public:
  // One property of one object, which any number of states may key.
  struct Channel {
    std::string child;
    std::string component;
    std::string property;

    bool Is(std::string_view name) const { return component.empty() && property == name; }
    bool operator==(const Channel&) const = default;
  };

  struct Track {
    int channel = 0;
    // Set when the track drives only one of the channel's numbers.
    std::optional<int> axis;
    bool stepped = false;
    Keyframes keys;
  };

  struct Moment {
    float time = 0;
    std::string event;
  };

  // Times inside a state are shares of its length.
  struct State {
    std::string name;
    float seconds = 1;
    bool loop = false;
    std::optional<int> speedParameter;
    std::vector<Track> tracks;
    std::vector<Moment> events;
  };

  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };

    int parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;

    bool HoldsFor(float actual) const;
  };

  struct Transition {
    std::vector<int> from;
    int to = 0;
    std::optional<int> trigger;
    std::vector<Condition> conditions;
    float after = 0;
    float fadeSeconds = 0;
  };

  static void Describe(Type<AnimationSet>& type);
  void Loaded() override;

  std::optional<int> StateIndex(std::string_view name) const;
  std::optional<int> ParameterIndex(std::string_view name) const;
  std::optional<int> TriggerIndex(std::string_view name) const;

  bool RealTime = false;
  std::vector<float> ParameterDefaults;
  std::vector<Channel> Channels;
  std::vector<State> States;
  std::vector<Transition> Transitions;

 private:
  State ReadState(const std::string& name, const Value& source);
  Track ReadTrack(const std::string& name, const Value& source, bool loop);
  Transition ReadTransition(const Value& source) const;
  void ReadCondition(const Value& source, Transition& transition) const;

  // As they were written.
  Value _parameters;
  Value _states;
  Value _transitions;
  std::vector<std::string> _triggers;

  std::vector<std::string> _parameterNames;
  std::vector<std::string> _stateNames;
};

}  // namespace Pelorix
