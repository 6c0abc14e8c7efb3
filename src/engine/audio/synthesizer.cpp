/*
 * Renders a recipe into one channel of samples. Each note is built in a buffer of its own, from
 * sine partials or noise, then filtered, shaped by its envelope and added to the mix. The finished
 * mix gets its reverb, a fade at the end, the fold into a loop and its final loudness, in that
 * order. Validate must have passed first, because the rendering divides by the attack, decay,
 * cutoff and resonance without looking at them.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <stdexcept>

#include "engine/audio/note_list.h"
#include "engine/core/math.h"

namespace Pelorix::Synthesizer {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
// A little under half the sample rate. Beyond half, a sine would come back as a lower tone, and at
// half the filter's tangent has no bound.
constexpr float kHighestHertz = 0.45f * kSampleRate;
constexpr float kLongestSeconds = 180;
constexpr int kMostRepeats = 2000;
constexpr float kReverbTailSeconds = 0.9f;
constexpr float kEndFadeSeconds = 0.01f;
// Pitch, loudness and cutoff are worked out once for this many samples.
constexpr size_t kBlockSamples = 16;

size_t SampleCount(float seconds) {
  return static_cast<size_t>(std::max(0, TruncateToInt(std::round(seconds * kSampleRate))));
}

// One sine of a timbre. `damping` is how much faster than the note it dies, which is what makes a
// strike bright at first and mellow after.
struct Partial {
  float ratio;
  float gain;
  float damping = 0;
};

// A stride of 2 takes the odd harmonics alone: Triangle gets 1, 3, 5 and 7 with gains 1, 1/9, 1/25
// and 1/49. Damping grows with the number and is 0 for the first, so the fundamental outlasts the
// rest.
std::vector<Partial> Harmonics(int stride, int last, float rollOff, float damping) {
  std::vector<Partial> partials;
  for (int number = 1; number <= last; number += stride) {
    const auto ratio = static_cast<float>(number);
    partials.push_back({ratio, std::pow(ratio, -rollOff), damping * (ratio - 1)});
  }
  return partials;
}

std::vector<Partial> PartialsOf(Timbre timbre) {
  switch (timbre) {
    case Timbre::Sine:
      return {{1, 1}};
    case Timbre::Triangle:
      return Harmonics(2, 7, 2, 0);
    case Timbre::Square:
      return Harmonics(2, 15, 1, 0);
    case Timbre::Saw:
      return Harmonics(1, 16, 1, 0);
    case Timbre::Bell:
      return {{1, 1}, {2, 0.35f, 2}, {2.76f, 0.22f, 6}, {5.4f, 0.1f, 14}};
    case Timbre::Marimba:
      return {{1, 1}, {4, 0.3f, 14}, {9.9f, 0.06f, 45}};
    case Timbre::SteelDrum:
      return {{1, 1}, {2.003f, 0.55f, 1.5f}, {3, 0.2f, 5}, {4.02f, 0.1f, 9}};
    case Timbre::Pluck:
      return Harmonics(1, 6, 1.4f, 2.5f);
    case Timbre::Brass:
      return Harmonics(1, 9, 1.15f, 0.25f);
    // Noise has no partials; AddNote fills its samples directly.
    case Timbre::Noise:
      break;
  }
  return {};
}

float NoteSeconds(const SoundLayer& layer, const SoundNote& note) {
  return layer.attack + note.holdSeconds + layer.decay;
}

// Starts and ends at exactly zero, so that no note clicks.
float Envelope(const SoundLayer& layer, const SoundNote& note, float seconds) {
  if (seconds < layer.attack) {
    const float risen = seconds / layer.attack;
    // An S-shaped rise, level at both ends, so that it runs into the hold without a corner.
    return risen * risen * (3 - 2 * risen);
  }
  // During the hold more than a whole decay is left, and the clamp makes that 1. With a decay of
  // 0.2 and 0.1 seconds to go, half is left and the level is 0.125.
  const float left = std::clamp((NoteSeconds(layer, note) - seconds) / layer.decay, 0.0f, 1.0f);
  return left * left * left;
}

// Calls `visit(block, seconds)` for each block of a note's samples.
template <class Visit>
void ForEachBlock(std::span<float> samples, Visit visit) {
  for (size_t first = 0; first < samples.size(); first += kBlockSamples) {
    visit(samples.subspan(first, std::min(kBlockSamples, samples.size() - first)),
          static_cast<float>(first) * kSampleSeconds);
  }
}

void AddPartial(const SoundLayer& layer, const SoundNote& note, const Partial& partial,
                std::span<float> samples) {
  constexpr float kInaudibleGain = 1e-4f;
  const float length = NoteSeconds(layer, note);
  // A point that goes round the unit circle: far cheaper than a sine for each sample.
  float x = 1, y = 0;
  ForEachBlock(samples, [&](std::span<float> block, float seconds) {
    // Damping is measured against the note's length, so long and short notes lose their brightness
    // in the same proportion.
    const float gain = partial.gain * std::exp(-partial.damping * seconds / length);
    if (gain < kInaudibleGain) return;
    // The slide is spread over the whole note: at 12, a note of 440 Hz nears 880 at its end, with
    // the vibrato swinging about that line.
    const float semitones =
        layer.slide * seconds / length + layer.vibrato * std::sin(kTurn * layer.vibratoRate * seconds);
    const float hertz = note.hertz * partial.ratio * std::exp2(semitones / 12);
    // Skips this block only. A note that slides back into range goes on from the point where the
    // circle stopped.
    if (hertz > kHighestHertz) return;
    // The angle turned in one sample. A new pitch changes the angle and not the point, so blocks
    // join without a jump in phase.
    const float cosine = std::cos(kTurn * hertz * kSampleSeconds);
    const float sine = std::sin(kTurn * hertz * kSampleSeconds);
    for (float& sample : block) {
      sample += gain * y;
      // Kept aside because `y` still needs the old `x`.
      const float nextX = x * cosine - y * sine;
      y = x * sine + y * cosine;
      x = nextX;
    }
  });
}

// A state-variable filter, which stays stable while its cutoff sweeps.
void ApplyFilter(const SoundLayer& layer, float length, std::span<float> samples) {
  // The cutoff moves by equal ratios, as pitch does: from 1000 to 4000 it passes 2000 halfway.
  const float sweep = layer.cutoffEnd > 0 ? layer.cutoffEnd / layer.cutoff : 1;
  const float damping = 1 / layer.resonance;
  float bandState = 0, lowState = 0;
  ForEachBlock(samples, [&](std::span<float> block, float seconds) {
    const float cutoff = std::min(layer.cutoff * std::pow(sweep, seconds / length), kHighestHertz);
    const float g = std::tan(kTurn / 2 * cutoff * kSampleSeconds);
    const float scale = 1 / (1 + g * (g + damping));
    for (float& sample : block) {
      // The band and low outputs feed back into `high` within the same sample, and `scale` is that
      // loop solved in advance. The two states may change only after all three outputs are worked
      // out from their old values.
      const float high = (sample - (g + damping) * bandState - lowState) * scale;
      const float band = g * high + bandState;
      const float low = g * band + lowState;
      bandState = g * high + band;
      lowState = g * band + low;
      sample =
          layer.filter == SoundFilter::LowPass ? low : (layer.filter == SoundFilter::BandPass ? band : high);
    }
  });
}

void AddNote(const SoundLayer& layer, const SoundNote& note, std::minstd_rand& noise, std::span<float> mix) {
  const float length = NoteSeconds(layer, note);
  std::vector<float> samples(SampleCount(length));
  if (layer.timbre == Timbre::Noise) {
    // The generator gives 1 to 2^31 - 2, which this maps to between -1 and 1.
    for (float& sample : samples) sample = static_cast<float>(noise()) * (2.0f / 0x1p31f) - 1;
  }
  for (const Partial& partial : PartialsOf(layer.timbre)) AddPartial(layer, note, partial, samples);
  // Comes before the envelope, so that whatever the filter still rings with is also brought down
  // to zero.
  if (layer.filter != SoundFilter::None) ApplyFilter(layer, length, samples);

  const size_t start = SampleCount(note.startSeconds);
  // Start and length are rounded separately and can together reach one sample past the mix, hence
  // the second bound.
  for (size_t i = 0; i < samples.size() && start + i < mix.size(); ++i) {
    mix[start + i] += samples[i] * note.gain * Envelope(layer, note, static_cast<float>(i) * kSampleSeconds);
  }
}

// A small room: four dull echoes that feed back, then two stages that smear them.
void AddReverb(float amount, std::span<float> mix) {
  constexpr std::array<size_t, 4> kEchoSamples = {953, 1187, 1319, 1427};
  constexpr std::array<size_t, 2> kSmearSamples = {163, 401};
  constexpr float kFeedback = 0.76f, kBrightness = 0.55f, kSmear = 0.5f;
  // Keeps a dying tail out of the denormal range, where arithmetic is very slow.
  constexpr float kFloor = 1e-12f;

  std::vector<float> wet(mix.size());
  for (const size_t delay : kEchoSamples) {
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // The line is a ring: the cell holds what was written `delay` samples ago, and is read
      // before it is overwritten.
      float& cell = line[i % delay];
      wet[i] += cell / kEchoSamples.size();
      // Follows the echo with a lag, which takes off some treble on every trip round the line.
      dulled += kBrightness * (cell - dulled);
      cell = mix[i] + kFeedback * dulled + kFloor;
    }
  }
  // These run one after the other, each on the output of the last, while the echoes above run side
  // by side on the dry mix. A stage spreads sound in time but leaves the balance of frequencies as
  // it was.
  for (const size_t delay : kSmearSamples) {
    std::vector<float> line(delay);
    for (size_t i = 0; i < wet.size(); ++i) {
      float& cell = line[i % delay];
      const float fed = wet[i] + kSmear * cell;
      wet[i] = cell - kSmear * fed;
      cell = fed;
    }
  }
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += amount * wet[i];
}

// Counts back from the last sample, which becomes exactly 0. This matters most for a reverb tail,
// which is cut off at a fixed time whether or not it has died.
void FadeEnd(std::span<float> mix) {
  const size_t count = std::min(SampleCount(kEndFadeSeconds), mix.size());
  for (size_t i = 0; i < count; ++i)
    mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void FoldIntoLoop(size_t loopSamples, std::vector<float>& mix) {
  // In a loop of 1000 samples, sample 2100 is added to sample 100. Targets lie below `loopSamples`
  // and sources from there on, so nothing is added twice. A mix shorter than the loop is filled up
  // with silence.
  for (size_t i = loopSamples; i < mix.size(); ++i) mix[i % loopSamples] += mix[i];
  mix.resize(loopSamples);
}

void ScaleToPeak(float peak, std::span<float> mix) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // A silent mix has no peak to scale by, and would divide by zero.
  if (loudest == 0) return;
  for (float& sample : mix) sample *= peak / loudest;
}

// Until the last note and its reverberation have died.
float RingSeconds(const SoundRecipe& recipe) {
  float end = 0;
  for (const SoundLayer& layer : recipe.layers) {
    for (const SoundNote& note : ListNotes(layer))
      end = std::max(end, note.startSeconds + NoteSeconds(layer, note));
  }
  return end + (recipe.reverb > 0 ? kReverbTailSeconds : 0);
}

void Require(bool condition, const char* message) {
  if (!condition) throw std::invalid_argument(message);
}

}  // namespace

void Validate(const SoundRecipe& recipe) {
  Require(!recipe.layers.empty(), "a sound needs a layer");
  Require(recipe.peak > 0 && recipe.peak <= 1, "peak must be above 0 and at most 1");
  Require(recipe.loopSeconds == 0 || (recipe.loopSeconds >= 0.01f && recipe.loopSeconds <= kLongestSeconds),
          "loopSeconds is out of range");
  for (const SoundLayer& layer : recipe.layers) {
    Require(layer.attack > 0 && layer.decay > 0 && layer.step > 0, "attack, decay and step must be above 0");
    Require(layer.at >= 0 && layer.hold >= 0 && layer.every >= 0 && layer.legato >= 0 && layer.strum >= 0,
            "times must not be negative");
    Require(layer.pitch > 0 && layer.cutoff > 0 && layer.resonance > 0,
            "pitch, cutoff and resonance must be above 0");
    Require(layer.repeat >= 1 && layer.repeat <= kMostRepeats, "repeat is out of range");
  }
  // Lists the notes of every layer, so this is also where a malformed word is refused. It stays
  // last because the limit on `repeat` must hold before those lists are built.
  Require(RingSeconds(recipe) <= kLongestSeconds, "the sound is too long");
}

float LengthSeconds(const SoundRecipe& recipe) {
  // A loop is as long as it says, whatever rings past its end, which matches the size FoldIntoLoop
  // leaves.
  return recipe.loopSeconds > 0 ? recipe.loopSeconds : RingSeconds(recipe);
}

std::vector<float> Render(const SoundRecipe& recipe) {
  std::vector<float> mix(SampleCount(RingSeconds(recipe)));
  // Starts from the default seed, so a recipe renders the same each time; sharing it between the
  // notes gives each stretch of noise different samples.
  std::minstd_rand noise;
  for (const SoundLayer& layer : recipe.layers) {
    for (const SoundNote& note : ListNotes(layer)) AddNote(layer, note, noise, mix);
  }
  if (recipe.reverb > 0) AddReverb(recipe.reverb, mix);
  // Has to come before the fold: the tail then ends at zero in the middle of the loop, where a
  // sudden stop would click.
  FadeEnd(mix);
  if (recipe.loopSeconds > 0) FoldIntoLoop(SampleCount(recipe.loopSeconds), mix);
  // Comes last because the reverb and the fold both add to samples and can raise the peak.
  ScaleToPeak(recipe.peak, mix);
  return mix;
}

}  // namespace Pelorix::Synthesizer
