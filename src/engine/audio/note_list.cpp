/*
 * Turns the written notes of a layer into notes with times and frequencies. The text is parsed
 * once into a phrase, which is then laid down once for each repeat, moved on a little every time.
 * A malformed word throws, so a caller gets the whole list or none.
 */
#include "engine/audio/note_list.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace Pelorix {
namespace {

constexpr float kHertzOfC0 = 16.351598f;

[[noreturn]] void Refuse(const std::string& word) { throw std::invalid_argument("bad note '" + word + "'"); }

// A letter's place in `kSemitones` is its distance from C, the dots standing for the sharps
// between. A4 is 9 + 12 * 4 = 57 semitones above C0, which gives 440 Hz.
float NoteHertz(const std::string& name) {
  constexpr std::string_view kSemitones = "C.D.EF.G.A.B";
  if (name.size() < 2 || name.size() > 3 || name[0] == '.') Refuse(name);
  const size_t letter = kSemitones.find(name[0]);
  const int octave = name.back() - '0';
  if (letter == std::string_view::npos || octave < 0 || octave > 9) Refuse(name);
  int semitone = static_cast<int>(letter) + 12 * octave;
  if (name.size() == 3) {
    if (name[1] != '#' && name[1] != 'b') Refuse(name);
    semitone += name[1] == '#' ? 1 : -1;
  }
  return kHertzOfC0 * std::exp2(static_cast<float>(semitone) / 12);
}

float StepCount(const std::string& word) {
  const size_t colon = word.find(':');
  if (colon == std::string::npos) return 1;
  std::istringstream text(word.substr(colon + 1));
  float steps = 0;
  // Reading must reach the end of the word, so "C5:2x" is refused as well as "C5:0".
  if (!(text >> steps) || !text.eof() || steps <= 0) Refuse(word);
  return steps;
}

std::vector<SoundNote> ListPhrase(const SoundLayer& layer) {
  if (layer.notes.empty()) return {{layer.at, layer.hold, layer.pitch, layer.gain}};
  std::vector<SoundNote> phrase;
  std::istringstream words(layer.notes);
  float position = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const float steps = StepCount(word);
    float start = layer.at + position * layer.step;
    position += steps;
    std::istringstream chord(word.substr(0, word.find(':')));
    // A rest leaves the loop without a note, though `position` has already moved past it.
    // Strumming delays the chord's own notes and not the next word: with a step of 0.1 and a strum
    // of 0.02, "C4+E4:2" starts at 0 and 0.02, and what follows at 0.2.
    for (std::string name; std::getline(chord, name, '+') && name != "-"; start += layer.strum) {
      phrase.push_back({start, layer.hold + layer.legato * steps * layer.step, NoteHertz(name), layer.gain});
    }
  }
  return phrase;
}

}  // namespace

std::vector<SoundNote> ListNotes(const SoundLayer& layer) {
  std::vector<SoundNote> phrase = ListPhrase(layer);
  std::vector<SoundNote> notes;
  for (int pass = 0; pass < layer.repeat; ++pass) {
    for (SoundNote& note : phrase) {
      notes.push_back(note);
      // Changes the phrase after copying from it, so the changes build up: with a fade of 0.5 the
      // third pass has a quarter of the gain.
      note.startSeconds += layer.every;
      note.hertz *= std::exp2(layer.climb / 12);
      note.gain *= layer.fade;
    }
  }
  return notes;
}

}  // namespace Pelorix
