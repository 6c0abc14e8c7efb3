#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace Pelorix {

// The shaders content/shaders/NAME.vert and NAME.frag, linked. The files leave out the version line and the
// default precisions, and may say `#include "other.glsl"`. Like every Gl class it needs the context, so it is
// made while rasterising and never earlier. Throws when a shader is missing or does not compile.
class GlProgram {
 public:
  explicit GlProgram(std::string_view name);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const;

  // These apply to the program in use. A sampler is set to its texture unit.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, const Vec2& value) const;
  void Set(const char* uniform, const Vec3& value) const;
  void Set(const char* uniform, const Vec4& value) const;
  void Set(const char* uniform, const Color& value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  int Location(const char* uniform) const;

  unsigned _id = 0;
};

}  // namespace Pelorix
