/*
 * Turns layer names and numbers into bit masks, looking names up in a table that is read from
 * layers.yaml on first use.
 */
#include "engine/scene/layers.h"

#include "engine/reflect/content.h"

namespace Pelorix {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    if (const int layer = LayerNamed(name); layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

int LayerMask::LayerNamed(std::string_view name) {
  static const Value layers = Content::ReadYaml("layers.yaml");
  const Value* number = layers.Find(name);
  return number ? number->AsInt() : -1;
}

int LayerMask::ReadLayer(const Value& value) {
  const int layer = value.IsText() ? LayerNamed(value.AsText()) : value.AsInt();
  // All() has every bit set, so this rejects just the numbers outside 0 to 31, the -1 of an
  // unknown name among them, before FromValue shifts by the result.
  if (!All().Contains(layer)) value.Fail("there is no layer " + value.ToJson());
  return layer;
}

LayerMask LayerMask::FromValue(const Value& value) {
  if (value.IsText() && value.AsText() == "all") return All();
  LayerMask mask;
  for (const Value& layer : value.Items()) mask.bits |= 1u << ReadLayer(layer);
  return mask;
}

}  // namespace Pelorix
