/*
 * Turns the text of an animation asset into tables that refer to each other by index. The
 * description leaves parameters, states and transitions as raw values, and Loaded then reads them
 * in that order, because states name parameters and transitions name both. The tracks of all
 * states share one list of channels. Content that does not fit ends in Fail, and the code after
 * such a call counts on it not returning.
 */
#include "engine/animation/animation_set.h"

#include "engine/animation/animated_property.h"
#include "engine/core/format.h"
#include "engine/reflect/type.h"

namespace Pelorix {
namespace {

const AssetFolder kAnimations("animations", AssetKind::Of<AnimationSet>());

template <class Items, class Item>
std::optional<int> IndexOf(const Items& items, const Item& item) {
  const auto found = std::find(std::begin(items), std::end(items), item);
  return found == std::end(items) ? std::nullopt : std::optional<int>(found - std::begin(items));
}

int Require(const std::vector<std::string>& names, const std::string& name, const Value& place,
            const char* what) {
  const std::optional<int> index = IndexOf(names, name);
  if (!index) place.Fail(fmt::format("there is no {} called '{}'", what, name));
  return *index;
}

// Reports a misspelt field, such as "lop" for "loop", which would otherwise just leave the default
// in place.
void RefuseOtherFields(const Value& map, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : map.Members()) {
    if (!IndexOf(known, key)) value.Fail(fmt::format("unknown field '{}'", key));
  }
}

// Lets a field hold one value or a list of them, and reads an absent one as an empty list.
std::vector<Value> OneOrMany(const Value* value) {
  if (!value) return {};
  return value->IsList() ? value->Items() : std::vector{*value};
}

// The result is a reference, so the empty value must be static, and both arms of the choice are
// const values so that no temporary copy is made.
const std::vector<Value::Member>& MembersOf(const Value* map) {
  static const Value kNothing;
  return (map ? *map : kNothing).Members();
}

float NumberOr(const Value* value, float fallback) { return value ? value->AsFloat() : fallback; }

float ReadNumberOrFlag(const Value& value) {
  return value.GetKind() == Value::Kind::Bool ? float(value.AsBool()) : value.AsFloat();
}

// A text is a colour, and a single number or flag fills all four places, so a scale of 2 applies
// to every axis. A shorter list is filled up with zeros: [1, 2] gives (1, 2, 0, 0).
Vec4 ReadKey(const Value& value) {
  if (value.IsText()) return ColorNumbers(FromValue<Color>(value));
  if (!value.IsList()) return Vec4(ReadNumberOrFlag(value));
  // Must come before the loop, which would write past the fourth number.
  if (value.Items().size() > 4) value.Fail("a key has four numbers at most");
  Vec4 numbers(0);
  int axis = 0;
  for (const Value& item : value.Items()) numbers[axis++] = item.AsFloat();
  return numbers;
}

// A bare [10, 0, 0] would otherwise pass as three keys.
Vec4 ReadVectorKey(const Value& value) {
  if (!value.IsList()) value.Fail("each key must be [x, y, z]: write [[x, y, z]] to hold one pose");
  return ReadKey(value);
}

}  // namespace

REGISTER_TYPE(AnimationSet);

bool AnimationSet::Condition::HoldsFor(float actual) const {
  switch (test) {
    // The comparison is exact, which suits flags, as they are stored as 0 or 1.
    case Test::Equal:
      return actual == value;
    case Test::NotEqual:
      return actual != value;
    case Test::Less:
      return actual < value;
    case Test::Greater:
      return actual > value;
  }
  return false;
}

void AnimationSet::Describe(Type<AnimationSet>& type) {
  type.Field("realTime", &AnimationSet::RealTime)
      .Field("parameters", &AnimationSet::_parameters)
      .Field("triggers", &AnimationSet::_triggers)
      .Field("states", &AnimationSet::_states)
      .Field("transitions", &AnimationSet::_transitions);
}

void AnimationSet::Loaded() {
  for (const auto& [name, value] : _parameters.Members()) {
    // Names and defaults are added in step, so one index serves both lists.
    _parameterNames.push_back(name);
    ParameterDefaults.push_back(ReadNumberOrFlag(value));
  }
  for (const auto& [name, value] : _states.Members()) {
    _stateNames.push_back(name);
    States.push_back(ReadState(name, value));
  }
  if (States.empty()) _states.Fail("an animation needs at least one state");
  // Needs the full list of states, since a transition without a "from" is spread over them.
  for (const Value& value : _transitions.Items()) Transitions.push_back(ReadTransition(value));
}

std::optional<int> AnimationSet::StateIndex(std::string_view name) const {
  return IndexOf(_stateNames, name);
}
std::optional<int> AnimationSet::TriggerIndex(std::string_view name) const {
  return IndexOf(_triggers, name);
}
std::optional<int> AnimationSet::ParameterIndex(std::string_view name) const {
  return IndexOf(_parameterNames, name);
}

AnimationSet::State AnimationSet::ReadState(const std::string& name, const Value& source) {
  RefuseOtherFields(source, {"seconds", "loop", "speedBy", "tracks", "events"});
  State state{.name = name, .seconds = NumberOr(source.Find("seconds"), 1)};
  // Written as a negation so that it refuses a NaN as well.
  if (!(state.seconds > 0)) source.Fail("a state must last more than 0 seconds");
  // Must be read before the tracks, whose keys are read differently in a looping state.
  if (const Value* loop = source.Find("loop")) state.loop = loop->AsBool();
  if (const Value* speed = source.Find("speedBy")) {
    state.speedParameter = Require(_parameterNames, speed->AsText(), *speed, "parameter");
  }
  for (const auto& [property, keys] : MembersOf(source.Find("tracks"))) {
    state.tracks.push_back(ReadTrack(property, keys, state.loop));
  }
  // The key is the time, as text, and the value is the event's name. Events keep the order of the
  // asset and are not sorted by time.
  for (const auto& [time, event] : MembersOf(source.Find("events"))) {
    const std::optional<double> share = ParseReal(time);
    if (!share || *share < 0 || *share > 1) event.Fail("an event's time must lie in 0..1");
    state.events.push_back({static_cast<float>(*share), event.AsText()});
  }
  return state;
}

AnimationSet::Track AnimationSet::ReadTrack(const std::string& name, const Value& source, bool loop) {
  static const std::vector<std::string> kAxes = {"x", "y", "z", "a"};
  std::vector<std::string> words = Split(name, '.');
  // Only the last of several words can be an axis, so a property that is itself called "x" still
  // works when it stands alone.
  Track track{.axis = words.size() > 1 ? IndexOf(kAxes, words.back()) : std::nullopt};
  if (track.axis) words.pop_back();
  if (words.empty() || words.size() > 3) source.Fail(fmt::format("'{}' names no property", name));

  // One word is the property, two are object and property, and three have the component between
  // them. "Arm.rotation.z" has lost its axis by now and gives "Arm", no component and "rotation".
  const Channel channel{words.size() > 1 ? words[0] : "", words.size() > 2 ? words[1] : "", words.back()};
  // States that drive the same property get the same channel. The axis is not part of it, so
  // "position.x" and "position.y" share one too.
  if (!IndexOf(Channels, channel)) Channels.push_back(channel);
  track.channel = *IndexOf(Channels, channel);
  // Being active has no halfway: a blend from 0 to 1 would switch the object on with its first
  // step.
  track.stepped = channel.Is("active");
  // With an axis each key is a single number, so a plain list of numbers is right there.
  const bool wantsVectors = !track.axis && (channel.Is("position") || channel.Is("rotation"));
  track.keys = Keyframes::Read(source, wantsVectors ? ReadVectorKey : ReadKey,
                               loop ? Keyframes::Ends::Looping : Keyframes::Ends::Resting);
  return track;
}

AnimationSet::Transition AnimationSet::ReadTransition(const Value& source) const {
  RefuseOtherFields(source, {"from", "to", "when", "after", "fade"});
  // Without "after", a transition that has a "when" gets 0 and one that has none gets 1.
  Transition transition{.to = Require(_stateNames, source.At("to").AsText(), source, "state"),
                        .after = NumberOr(source.Find("after"), source.Find("when") ? 0 : 1),
                        .fadeSeconds = NumberOr(source.Find("fade"), 0)};
  for (const Value& from : OneOrMany(source.Find("from"))) {
    transition.from.push_back(Require(_stateNames, from.AsText(), from, "state"));
  }
  // No "from" means every state but the target: with three states and a target of 1, these are 0
  // and 2. A transition from a state to itself must therefore name it.
  if (transition.from.empty()) {
    for (int state = 0; state < Count(States); ++state) {
      if (state != transition.to) transition.from.push_back(state);
    }
  }
  for (const Value& condition : OneOrMany(source.Find("when"))) ReadCondition(condition, transition);
  return transition;
}

// Reads four forms: a trigger's name, a parameter's name, "not" with a parameter, and a comparison
// such as "speed > 0.5". The words must be parted by spaces, as "speed>0.5" would be looked up as
// one name.
void AnimationSet::ReadCondition(const Value& source, Transition& transition) const {
  // In the order of Condition::Test.
  static const std::vector<std::string> kTests = {"==", "!=", "<", ">"};
  const std::vector<std::string> words = Split(source.AsText(), ' ');
  auto parameter = [&](const std::string& name) {
    return Require(_parameterNames, name, source, "parameter");
  };

  // Triggers are tried first, so one that shares its name with a parameter hides it in this form.
  if (words.size() == 1 && TriggerIndex(words[0])) {
    transition.trigger = TriggerIndex(words[0]);
  } else if (words.size() == 1) {
    transition.conditions.push_back({parameter(words[0]), Condition::Test::NotEqual});
  } else if (words.size() == 2 && words[0] == "not") {
    transition.conditions.push_back({parameter(words[1]), Condition::Test::Equal});
  } else if (words.size() == 3 && ParseReal(words[2])) {
    // The position in kTests becomes the enum's value: "<" is at 2 and gives Less.
    const auto test = static_cast<Condition::Test>(Require(kTests, words[1], source, "comparison"));
    transition.conditions.push_back({parameter(words[0]), test, static_cast<float>(*ParseReal(words[2]))});
  } else {
    // A comparison with something other than a number, such as "speed > fast", ends here too.
    source.Fail(fmt::format("'{}' is no condition", source.AsText()));
  }
}

}  // namespace Pelorix
