#pragma once

#include <vector>

#include "engine/reflect/asset.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Model;
class ModelRenderer;

// A hat, and colours for the slots of a person's models.
struct Look : Asset {
  static void Describe(Type<Look>& type);

  Shared<Model> hat;
  SlotColors colors;
};

// Dresses a person in one of its looks. People take the looks in turn, so that those who are about at the
// same time differ. With no looks the models stay as they are.
class Outfit : public Component {
 public:
  static void Describe(Type<Outfit>& type);

  void Wear(const Look& look);

 private:
  void Wake() override;

  std::vector<Shared<Look>> _looks;
  Ref<ModelRenderer> _hat;
};

}  // namespace Pelorix
