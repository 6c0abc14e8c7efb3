#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

// What a model file says. docs/models.md explains every field with examples.
namespace Pelorix {

template <class T>
class Type;

NAMED_ENUM(ModelShape, Group, Box, Ball, Cylinder, Torus, Lathe, Loft, Tube, Plate, Fan);
NAMED_ENUM(ModelPlane, Side, Front, Top);

// Colours by name. A colour is "#RRGGBB" or a name, and may end in a shade such as "*0.8".
using ModelColors = OrderedMap<std::string, std::string>;

// Paint over a slice of a part, between two distances measured along a direction.
struct ModelCoat {
  static void Describe(Type<ModelCoat>& type);

  std::string color;
  Vec3 along = kUp;
  float from = -kInfinity;
  float to = kInfinity;
  float every = 0;    // Repeats the band at this spacing, onwards from `from`.
  bool fade = false;  // Blends in from nothing at `from` to full at `to`.
};

// A row of copies, each one step further on than the last.
struct ModelRepeat {
  static void Describe(Type<ModelRepeat>& type);

  int count = 1;
  Vec3 move{0};
  Vec3 turn{0};
  float scale = 1;
};

// Copies strewn over a disc, each facing its own way.
struct ModelScatter {
  static void Describe(Type<ModelScatter>& type);

  int count = 0;
  float radius = 1;
  float shrink = 0;  // The smallest copy is this share smaller.
  float tilt = 0;
};

// One shape, group of parts or other model; its paint; and where its copies go.
struct ModelPart {
  static void Describe(Type<ModelPart>& type);

  ModelShape shape = ModelShape::Group;
  std::vector<ModelPart> parts;
  std::string model;
  ModelColors colors;  // Replaces colours of `model`.

  Vec3 size{1};
  std::vector<std::vector<float>> points;
  ModelPlane plane = ModelPlane::Side;
  int sides = 6;
  int smooth = 1;
  float bevel = 0;
  float taper = 1;
  float depth = 0;
  float flat = 1;
  bool open = false;

  std::string color;
  std::string stripe;
  std::vector<ModelCoat> coats;
  float glow = 0;
  float mottle = 0;
  float jitter = 0;
  int seed = 0;

  Vec3 scale{1};
  Vec3 turn{0};
  Vec3 at{0};
  std::vector<std::vector<float>> copies;
  ModelRepeat repeat;
  ModelScatter scatter;
  int ring = 1;
  Vec3 drop{0};
  bool mirror = false;
};

// How a model poses for its icon. With no turns its front (+z) faces the viewer.
struct ModelIconView {
  static void Describe(Type<ModelIconView>& type);

  float yaw = 30;    // Brings the model's +x side into view; at 90 its front points right.
  float pitch = 20;  // Looks down on it.
  float roll = 0;    // Turns the picture anticlockwise.
  Vec3 stretch{1};   // Fattens what would be too thin to read.
};

struct ModelRecipe {
  static void Describe(Type<ModelRecipe>& type);

  ModelColors colors;
  std::vector<ModelPart> parts;
  ModelIconView icon;
};

}  // namespace Pelorix
