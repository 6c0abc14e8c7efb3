/*
 * Turns content into timed keys, gives each key a slope when constructed, and evaluates between
 * the two keys around a time. The slopes are worked out once from the neighbouring gaps, so At
 * needs only a search and a cubic.
 */
#include "engine/animation/keyframes.h"

#include "engine/core/format.h"
#include "engine/reflect/value.h"

namespace Pelorix {
namespace {

// The harmonic mean, and flat at a turning point: such slopes never overshoot.
Vec4 SlopeBetween(const Vec4& before, const Vec4& after) {
  Vec4 slope(0);
  for (int i = 0; i < 4; ++i) {
    // A positive product means that both slopes have the same sign, so the sum cannot be zero.
    // Slopes of 1 and 3 give 1.5.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

Keyframes::Key ReadTimeAndEase(const Value::Member& member) {
  const std::vector<std::string> words = Split(member.key, ' ');
  const auto time = words.empty() ? std::nullopt : ParseReal(words.front());
  const auto ease = words.size() == 2 ? ParseEnum<Ease>(words.back(), true) : std::nullopt;
  if (!time || (words.size() > 1 && !ease)) {
    member.value.Fail("'" + member.key + "' is neither a time nor a time and an ease");
  }
  return {.time = static_cast<float>(*time), .ease = ease};
}

}  // namespace

Keyframes::Keyframes(std::vector<Key> keys, Ends ends) : _keys(std::move(keys)) {
  if (_keys.size() < 2) return;
  const size_t last = _keys.size() - 1;
  for (size_t i = 1; i < last; ++i) _keys[i].slope = SlopeBetween(SlopeBefore(i), SlopeBefore(i + 1));
  if (ends == Ends::Straight) {
    _keys.front().slope = SlopeBefore(1);
    _keys.back().slope = SlopeBefore(last);
  } else if (ends == Ends::Looping) {
    // The gap before the last key and the one after the first are treated as neighbours, so the
    // motion keeps its pace across the seam.
    _keys.front().slope = _keys.back().slope = SlopeBetween(SlopeBefore(last), SlopeBefore(1));
  }
}

Keyframes Keyframes::Read(const Value& source, Vec4 (*readValue)(const Value&), Ends ends) {
  std::vector<Key> keys;
  if (source.IsMap()) {
    for (const Value::Member& member : source.Members()) {
      Key key = ReadTimeAndEase(member);
      if (!keys.empty() && key.time <= keys.back().time) member.value.Fail("the keys' times must rise");
      key.value = readValue(member.value);
      keys.push_back(key);
    }
  } else if (source.IsList()) {
    // Three items have two gaps and land on 0, 0.5 and 1. A single item lands on 0, and the
    // minimum of 1 avoids dividing by zero.
    const float gaps = std::max(1.0f, float(source.Items().size()) - 1);
    for (const Value& item : source.Items()) keys.push_back({float(keys.size()) / gaps, readValue(item)});
  } else {
    keys.push_back({0, readValue(source)});
  }
  if (keys.empty()) source.Fail("there must be at least one key");
  return {std::move(keys), ends};
}

Vec4 Keyframes::At(float time) const {
  // The first key later than the time. The one before it is not later, so the span below is above
  // zero even if two keys share a time.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin() || next == _keys.end()) return HeldAt(time);
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  if (next->ease) return LerpUnclamped(from.value, next->value, Eased(*next->ease, t));

  const Vec4 rise = next->value - from.value;
  // How far the curve leaves the straight line. It vanishes at both keys, where the pace becomes
  // exactly their slopes, and everywhere if both slopes match the line.
  const Vec4 bulge = (from.slope * span - rise) * (1 - t) - (next->slope * span - rise) * t;
  return from.value + rise * t + bulge * (t * (1 - t));
}

Vec4 Keyframes::HeldAt(float time) const {
  if (_keys.empty()) return Vec4(0);
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  return next == _keys.begin() ? next->value : (next - 1)->value;
}

Vec4 Keyframes::SlopeBefore(size_t index) const {
  const float span = _keys[index].time - _keys[index - 1].time;
  return span > 0 ? (_keys[index].value - _keys[index - 1].value) / span : Vec4(0);
}

}  // namespace Pelorix
