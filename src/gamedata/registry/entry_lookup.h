#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Pelorix {

// The first entry whose `key` field equals `id`, or null. Configuration lists are short and searched this
// way.
template <class Entry, class Key>
const Entry* FindEntry(const std::vector<Entry>& entries, Key Entry::* key, Key id) {
  for (const Entry& entry : entries) {
    if (entry.*key == id) return &entry;
  }
  return nullptr;
}

// Null outside the list.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& entries, int index) {
  return index >= 0 && index < std::ssize(entries) ? &entries.at(index) : nullptr;
}

// Null for a null entry.
template <class Entry, class Field>
const Field* FieldOf(const Entry* entry, Field Entry::* field) {
  return entry ? &(entry->*field) : nullptr;
}

// A copy of the field, or nothing for a null entry.
template <class Entry, class Field>
std::optional<Field> ValueOf(const Entry* entry, Field Entry::* field) {
  return entry ? std::optional(entry->*field) : std::nullopt;
}

// The translation of `key` when there is a key, else `plainText`.
std::string DisplayText(const std::string& key, const std::string& plainText);
// Turns each backslash-n into a line break.
std::string WithLineBreaks(const std::string& text);

}  // namespace Pelorix
