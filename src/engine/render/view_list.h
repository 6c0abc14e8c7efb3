#pragma once

#include <optional>
#include <vector>

#include "engine/render/effect_batch.h"
#include "engine/render/model_batch.h"
#include "engine/render/view.h"

namespace Pelorix {

template <class T>
class Type;

struct SeaColors {
  static void Describe(Type<SeaColors>& type);

  Color shallow = Color::Hex(0x5FE0DA);
  Color middle = Color::Hex(0x22A7DB);
  Color deep = Color::Hex(0x1668B8);
  Color foam = Color::Hex(0xF4FDFF);
};

// Everything that one camera draws in a frame, already culled. Filling it touches no GL.
struct ViewList {
  View view;
  Color background;
  float farClip = 0;
  std::optional<SeaColors> sea;
  // A sphere (centre, radius) that scenery must not hide.
  std::optional<Vec4> inSight;
  // These point into the still world: call FindStillWorld again once anything may have left it.
  std::vector<ModelBatch*> lands;
  std::vector<ModelBatch*> scenery;
  ModelBatch solids;
  ModelBatch translucents;
  EffectBatch shadows;
  EffectBatch effects;
  EffectBatch overCanvases;

  void Clear();
  void FindStillWorld();
  // Leaves out a model that is out of view, and files the rest as solid or translucent.
  void Add(const ModelInstance& instance);
  bool HasEdgesToSmooth() const;
  void Count(DrawCost& cost) const;
};

}  // namespace Pelorix
