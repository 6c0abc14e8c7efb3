/*
 * Moves a material's texture offset one step per wait, in a routine that runs from enabling to
 * disabling.
 */
#include "framework/motion/uv_scroller.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"

namespace Pelorix {

REGISTER_TYPE(UVScroller);

void UVScroller::Describe(Type<UVScroller>& type) {
  type.Field("frameRate", &UVScroller::_frameRate)
      .Field("direction", &UVScroller::_direction)
      .Optional("scrollMaterial", &UVScroller::_scrollMaterial);
}

void UVScroller::Wake() {
  const Ref<ModelRenderer> renderer = Owner().Get<ModelRenderer>();
  if (!_scrollMaterial && renderer) _scrollMaterial = renderer->OwnMaterial();
}

void UVScroller::Enabling() {
  if (!_scrollMaterial) return Log::Error("Scroll material not set");
  _scrolling = Start(Scroll());
}

Routine UVScroller::Scroll() {
  for (float scrolled = _frameRate;; scrolled += _frameRate) {
    co_await Seconds(_frameRate);
    // The offset is set from the running total, so each enabling starts over at one step: with
    // 0.05 and direction (1, 0) it goes 0.05, 0.10, 0.15.
    _scrollMaterial->TextureOffset = _direction * scrolled;
  }
}

}  // namespace Pelorix
