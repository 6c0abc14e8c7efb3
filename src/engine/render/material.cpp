/*
 * Registers materials as assets of the "materials" folder and names the fields that describe one;
 * a name here must match those in the asset files.
 */
#include "engine/render/material.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(Material);
const AssetFolder kMaterials("materials", AssetKind::Of<Material>());

void Material::Describe(Type<Material>& type) {
  type.Field("tint", &Material::Tint)
      .Field("glow", &Material::Glow)
      .Field("stripes", &Material::Stripes)
      .Field("textureScale", &Material::TextureScale)
      .Field("textureOffset", &Material::TextureOffset);
}

}  // namespace Pelorix
