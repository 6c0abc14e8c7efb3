/*
 * Ties the recipe structs to the reflection system by pairing a text name with a member. The names
 * are separate from the C++ identifiers, so renaming a member does not by itself rename the field.
 * Parts hold further parts, so the description of a part refers to its own type. No values are
 * checked here.
 */
#include "engine/render/model_recipe.h"

#include "engine/reflect/type.h"

namespace Pelorix {

// The default ends are infinite, so a coat that sets neither has no limit along its direction.
void ModelCoat::Describe(Type<ModelCoat>& type) {
  type.Field("color", &ModelCoat::color)
      .Field("along", &ModelCoat::along)
      .Field("from", &ModelCoat::from)
      .Field("to", &ModelCoat::to)
      .Field("every", &ModelCoat::every)
      .Field("fade", &ModelCoat::fade);
}

// The defaults stand for one copy with no move, no turn and unchanged scale.
void ModelRepeat::Describe(Type<ModelRepeat>& type) {
  type.Field("count", &ModelRepeat::count)
      .Field("move", &ModelRepeat::move)
      .Field("turn", &ModelRepeat::turn)
      .Field("scale", &ModelRepeat::scale);
}

void ModelScatter::Describe(Type<ModelScatter>& type) {
  type.Field("count", &ModelScatter::count)
      .Field("radius", &ModelScatter::radius)
      .Field("shrink", &ModelScatter::shrink)
      .Field("tilt", &ModelScatter::tilt);
}

// The meaning of `points` depends on `shape`: a loft or tube takes four numbers to a point, a
// lathe, plate or fan two. Limits on `sides`, `smooth` and `size` are enforced later, in
// AddModelShape.
void ModelPart::Describe(Type<ModelPart>& type) {
  type.Field("shape", &ModelPart::shape)
      .Field("parts", &ModelPart::parts)
      .Field("model", &ModelPart::model)
      .Field("colors", &ModelPart::colors)
      .Field("size", &ModelPart::size)
      .Field("points", &ModelPart::points)
      .Field("plane", &ModelPart::plane)
      .Field("sides", &ModelPart::sides)
      .Field("smooth", &ModelPart::smooth)
      .Field("bevel", &ModelPart::bevel)
      .Field("taper", &ModelPart::taper)
      .Field("depth", &ModelPart::depth)
      .Field("flat", &ModelPart::flat)
      .Field("open", &ModelPart::open)
      .Field("color", &ModelPart::color)
      .Field("stripe", &ModelPart::stripe)
      .Field("coats", &ModelPart::coats)
      .Field("glow", &ModelPart::glow)
      .Field("mottle", &ModelPart::mottle)
      .Field("jitter", &ModelPart::jitter)
      .Field("seed", &ModelPart::seed)
      .Field("scale", &ModelPart::scale)
      .Field("turn", &ModelPart::turn)
      .Field("at", &ModelPart::at)
      .Field("copies", &ModelPart::copies)
      .Field("repeat", &ModelPart::repeat)
      .Field("scatter", &ModelPart::scatter)
      .Field("ring", &ModelPart::ring)
      .Field("drop", &ModelPart::drop)
      .Field("mirror", &ModelPart::mirror);
}

void ModelIconView::Describe(Type<ModelIconView>& type) {
  type.Field("yaw", &ModelIconView::yaw)
      .Field("pitch", &ModelIconView::pitch)
      .Field("roll", &ModelIconView::roll)
      .Field("stretch", &ModelIconView::stretch);
}

// `icon` affects only how the model is posed for its picture, not its triangles.
void ModelRecipe::Describe(Type<ModelRecipe>& type) {
  type.Field("colors", &ModelRecipe::colors)
      .Field("parts", &ModelRecipe::parts)
      .Field("icon", &ModelRecipe::icon);
}

}  // namespace Pelorix
