#pragma once

#include "engine/render/renderable.h"
#include "engine/render/view_list.h"

namespace Pelorix {

// Water at y = 0 as far as the camera sees. It finds the islands and the scenery that stands in it by itself.
class Sea : public Renderable {
 public:
  static void Describe(Type<Sea>& type);

  void Collect(ViewList& list) override { list.sea = _colors; }

 private:
  SeaColors _colors;
};

}  // namespace Pelorix
