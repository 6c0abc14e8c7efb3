/*
 * Picks a look for each person as they wake, then puts its hat model and colours on the renderers.
 */
#include "fishing/characters/outfit.h"

#include "engine/engine.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"

namespace Pelorix {

REGISTER_TYPE(Look);
REGISTER_TYPE(Outfit);

void Look::Describe(Type<Look>& type) { type.Field("hat", &Look::hat).Field("colors", &Look::colors); }

void Outfit::Describe(Type<Outfit>& type) {
  type.Field("_looks", &Outfit::_looks).Field("_hat", &Outfit::_hat);
}

void Outfit::Wake() {
  // All outfits share this count and nothing resets it: with three looks, the fourth person wears
  // the first look again.
  static size_t peopleDressed = 0;
  if (!_looks.empty()) Wear(*_looks.at(peopleDressed++ % _looks.size()));
}

void Outfit::Wear(const Look& look) {
  _hat->SetModel(look.hat);
  for (const Ref<ModelRenderer>& part : Owner().GetAllInChildren<ModelRenderer>(true)) {
    part->SetColors(look.colors);
  }
}

}  // namespace Pelorix
