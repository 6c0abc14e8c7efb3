#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

// A widget that serves many layouts lets content leave out some of its parts. These leave a missing
// part alone.
namespace Pelorix {

inline void ShowPart(const Ref<SceneObject>& part, bool visible) {
  if (part) part->SetActive(visible);
}

// Switches the component's whole object.
template <std::derived_from<Component> T>
void ShowPart(const Ref<T>& part, bool visible) {
  if (part) part->Owner().SetActive(visible);
}

// Switches the component alone.
template <std::derived_from<Component> T>
void EnablePart(const Ref<T>& part, bool enabled) {
  if (part) part->SetEnabled(enabled);
}

inline void WritePart(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace Pelorix
