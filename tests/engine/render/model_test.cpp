/*
 * Builds models from short YAML recipes and checks the result by measuring it: the enclosed
 * volume, the bounds, the colours of vertices and the pixels of an icon. ModelOf wraps the parts
 * of a recipe in the two colours and the icon angles that the tests share. A wrong recipe must
 * throw from there, before a mesh is asked for.
 */
#include "engine/render/model.h"

#include <gtest/gtest.h>

#include "engine/reflect/codec.h"
#include "engine/reflect/type.h"
#include "engine/render/model_icon.h"

namespace Pelorix {
namespace {

Model ModelOf(const std::string& parts) {
  Model model = FromValue<Model>(Value::ParseYaml(
      "colors: {red: '#FF0000', blue: '#0000FF'}\nicon: {yaw: 0, pitch: 0}\nparts: [" + parts + "]"));
  model.Loaded();
  return model;
}

// Right only for a closed surface whose faces all look outwards.
float VolumeOf(const MeshData& mesh) {
  float volume = 0;
  for (auto corner = mesh.vertices.begin(); corner != mesh.vertices.end(); corner += 3) {
    // Each triangle adds the signed volume of the tetrahedron between it and the origin. The shift
    // by 3 moves the shapes off the origin: a face in a plane through it would add nothing, and
    // its absence would go unnoticed.
    volume += glm::dot(corner[0].position + 3.0f,
                       glm::cross(corner[1].position + 3.0f, corner[2].position + 3.0f)) /
              6;
  }
  return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwards) {
  // Some volumes by hand: the box of size 2 with bevel 1 shrinks to an octahedron of 4/3, the
  // cylinder with taper 0 is a cone of 3 * pi / 3, and the lathe with four sides is a square of
  // area 2 carried up by 2. The tolerance covers the little that 64 flat sides fall short of a
  // round one.
  const std::pair<const char*, float> kCases[] = {
      {"shape: Box, size: [1, 2, 3]", 6},
      {"shape: Box, size: 2, bevel: 1", 4.0f / 3},
      {"shape: Box, at: [2, 0, 0], mirror: true", 2},
      {"shape: Box, coats: [{color: blue, along: [1, 1, 0], from: -1, to: -0.9, every: 0.25}]", 1},
      {"shape: Ball, sides: 64, size: 2", 4 * kPi / 3},
      {"shape: Cylinder, sides: 64, size: [2, 3, 2], taper: 0", kPi},
      {"shape: Torus, sides: 64, size: 3, depth: 1", kPi},
      {"shape: Lathe, sides: 4, points: [[1, 0], [1, 2]]", 4},
      {"shape: Loft, sides: 4, points: [[1, 0, 1, 2], [0, 0, 1, 2]]", 4},
      {"shape: Tube, sides: 4, points: [[0, 0, 0, 1], [3, 0, 0, 1]]", 6},
      {"shape: Plate, depth: 1, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]", 3},
      {"shape: Plate, plane: Top, depth: 1, points: [[0, 0], [2, 0], [0, 2]]", 2},
      {"shape: Fan, depth: 3, points: [[0, 0], [0, 1], [1, 1], [1, 0]]", 1},
  };
  for (const auto& [part, volume] : kCases) {
    EXPECT_NEAR(VolumeOf(ModelOf(fmt::format("{{color: red, {}}}", part)).Mesh()), volume, 0.03f) << part;
  }
}

TEST(Model, AnIncludedModelTakesTheIncludersSlotsAndKeepsItsShade) {
  MeshData mesh = ModelOf("{model: models/parts/spot, colors: {spot: red*0.5}}").Mesh();
  EXPECT_EQ(mesh.vertices.front().paint.color, Color(0.5f, 0, 0));
  // The colour is replaced by the name of its slot, so the factor 0.5 from the recipe applies to
  // the new green too. A name that the mesh does not use changes nothing.
  mesh.Recolor({{"red", Color(0, 1, 0)}, {"unknown", kBlack}});
  EXPECT_EQ(mesh.vertices.front().paint.color, Color(0, 0.5f, 0));
}

TEST(Model, ADroppedPartStandsOnWhatCameBefore) {
  const Model model = ModelOf(
      "{shape: Box, size: 4, color: red}, {shape: Box, size: [0.1, 1, 0.1], drop: [-1, 0, 0], color: blue}");
  // The big box ends at x = 2. The dropped one is turned so that its length of 1 lies along x,
  // with its middle on that face, and so reaches 2.5. Unturned it would end at 2.05.
  EXPECT_NEAR(model.Mesh().bounds.max.x, 2.5f, 1e-4f);
}

TEST(Model, ABadRecipeSaysWhichPartIsWrong) {
  const std::pair<const char*, const char*> kCases[] = {
      {"{shape: Box, color: red}, {shape: Box, color: green}", "part 2: 'green' is not a colour"},
      {"{parts: [{color: red}]}", "part 1: part 1: needs exactly one of"},
      {"{shape: Tube, color: red, points: [[0, 0], [1, 1]]}", "4 numbers"},
      {"{shape: Ball, color: red, sides: 2}", "sides"},
      {"{shape: Box, color: red, ring: 100, repeat: {count: 100}}", "copies"},
      {"{shape: Box, color: red, coats: [{color: blue, from: -1, to: 0, every: 1e-9}]}", "too often"},
      {"{shape: Box, color: red, drop: [0, -1, 0]}", "misses"},
      {"{model: models/parts/nothing}", "models/parts/nothing"},
      {"{model: models/parts/spot, colors: {stop: red}}", "no colour 'stop'"},
  };
  for (const auto& [parts, message] : kCases) {
    try {
      ModelOf(parts);
      // Reached when nothing was thrown, which would otherwise pass without a word.
      ADD_FAILURE() << parts;
    } catch (const DataError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(Model, ItsIconShowsTheFrontUprightInsideAnOutline) {
  constexpr int kSize = 100;
  const ModelIcon icon =
      DrawModelIcon(ModelOf("{shape: Box, size: [1, 2, 1], color: red, glow: 1, coats: "
                            "[{color: blue, from: 0}, {color: '#FFFFFF', along: [0, 0, 1], to: 0}]}"),
                    kSize);
  const auto pixel = [&](int x, int y) {
    // Four bytes for each pixel, row by row from the top: pixel 50, 25 starts at (25 * 100 + 50) *
    // 4 = 10200.
    const auto first = icon.rgba.begin() + (y * kSize + x) * 4;
    return std::vector<int>(first, first + 4);
  };
  // Blue above and red below show that the icon is upright. The white coat covers the back half,
  // so white here would mean that the box is seen from behind.
  EXPECT_EQ(pixel(50, 25), (std::vector{0, 0, 255, 255}));
  EXPECT_EQ(pixel(50, 75), (std::vector{255, 0, 0, 255}));
  EXPECT_EQ(pixel(25, 50), (std::vector{0x12, 0x30, 0x5A, 255}));
  EXPECT_EQ(pixel(10, 50).back(), 0);
}

}  // namespace
}  // namespace Pelorix
