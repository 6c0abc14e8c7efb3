#pragma once

#include <cstdint>
#include <vector>

namespace Pelorix {

class Model;

// A square picture: RGBA with straight alpha, top row first.
struct ModelIcon {
  int size = 0;
  std::vector<uint8_t> rgba;
};

// Draws a model as large as fits, lit and with the dark outline of the other icons. It needs no GL context.
ModelIcon DrawModelIcon(const Model& model, int sizePixels);

}  // namespace Pelorix
