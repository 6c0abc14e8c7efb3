#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace Pelorix {

template <class T>
class Type;

// What a layer is played on: a plain oscillator, noise, or a struck or blown instrument.
NAMED_ENUM(Timbre, Sine, Triangle, Square, Saw, Noise, Bell, Marimba, SteelDrum, Pluck, Brass);
NAMED_ENUM(SoundFilter, None, LowPass, BandPass, HighPass);

// One voice of a sound. Times are seconds and frequencies hertz. Each note rises over `attack`, stays for
// `hold`, then dies away over `decay`.
struct SoundLayer {
  static void Describe(Type<SoundLayer>& type);

  Timbre timbre = Timbre::Sine;
  float gain = 1;
  float at = 0;

  // Such as "C5 F#5:2 - | C4+E4+G4:4": a note, one of two steps, a rest, a bar line (ignored) and a chord.
  std::string notes;
  float step = 0.1f;
  float legato = 0;   // The share of its steps for which a note is held, on top of `hold`.
  float strum = 0;    // The delay between the notes of a chord.
  float pitch = 440;  // Of the single note played when there is no list.
  float slide = 0;    // Semitones that a note moves over its life.
  float vibrato = 0;  // Semitones.
  float vibratoRate = 5.5f;

  float attack = 0.003f;
  float hold = 0;
  float decay = 0.2f;

  SoundFilter filter = SoundFilter::None;
  float cutoff = 1000;
  float cutoffEnd = 0;  // 0 keeps the cutoff still.
  float resonance = 0.7f;

  // Plays the whole layer `repeat` times, `every` seconds apart.
  int repeat = 1;
  float every = 0;
  float climb = 0;  // Semitones added at each repeat.
  float fade = 1;   // Gain factor applied at each repeat.
};

// A sound as content describes it.
struct SoundRecipe {
  static void Describe(Type<SoundRecipe>& type);

  // Above 0 the sound is a loop of this length, and what rings past the end is heard at the start.
  float loopSeconds = 0;
  float peak = 0.6f;  // The finished sound is scaled so that its loudest sample is this.
  float reverb = 0;   // 0..1
  std::vector<SoundLayer> layers;
};

}  // namespace Pelorix
