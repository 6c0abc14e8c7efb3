#pragma once

#include "engine/core/shared.h"
#include "engine/render/renderable.h"

namespace Pelorix {

class Sprite;

// An unlit picture in its object's xy plane, seen from both sides. Turn the object 90 degrees about x to lay
// it on the water.
class SpriteRenderer : public Renderable {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  const Shared<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Shared<Sprite> sprite) { _sprite = std::move(sprite); }

  void Collect(ViewList& list) override;

  Color Tint;
  Vec2 Size{1};

 private:
  Shared<Sprite> _sprite;
  bool _facesCamera = false;
  bool _additive = false;
  // Drawn with the shadows, so that it never covers a line, a particle or another sprite.
  bool _underEffects = false;
  bool _overCanvases = false;
};

}  // namespace Pelorix
