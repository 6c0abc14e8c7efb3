/*
 * Builds a program from a vertex and a fragment shader that share a name, and sets its uniforms.
 * Sources are read with their includes pasted in, then compiled, attached and linked; a failure at
 * either stage throws with GL's log. The Set methods write to whichever program is in use, so Use
 * has to come first.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>
#include <sstream>

#include "engine/core/log.h"
#include "engine/reflect/content.h"

namespace Pelorix {
namespace {

// The version has to be the first line of a shader, so it is put in front here. Line numbers in
// GL's log count these three lines and the pasted includes.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kInclude = "#include \"";
constexpr int kMaxIncludeDepth = 4;

std::string ReadSource(const std::string& fileName, int depth = 0) {
  // The stage's own file is depth 0, so includes nest four deep and a fifth level throws. This is
  // what ends a cycle.
  if (depth > kMaxIncludeDepth) throw EngineError(fmt::format("shaders/{} includes itself", fileName));
  std::istringstream file(Content::ReadText("shaders/" + fileName));
  std::string source;
  for (std::string line; std::getline(file, line);) {
    // Only a directive at the very start of a line counts, and its path is taken from the shaders
    // folder, not from the including file.
    if (line.starts_with(kInclude)) {
      line = ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), depth + 1);
    }
    source += line + '\n';
  }
  return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& fileName) {
  const std::string source = std::string(kPreamble) + ReadSource(fileName);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // The log is cut to fit 1024 characters, with its terminating zero.
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on until the program goes.
  if (!compiled) throw EngineError(fmt::format("shaders/{}: {}", fileName, log.data()));
}

}  // namespace

GlProgram::GlProgram(std::string_view name) : _id(glCreateProgram()) {
  AttachShader(_id, GL_VERTEX_SHADER, fmt::format("{}.vert", name));
  AttachShader(_id, GL_FRAGMENT_SHADER, fmt::format("{}.frag", name));
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
  throw EngineError(fmt::format("shaders/{}: {}", name, log.data()));
}

GlProgram::~GlProgram() { glDeleteProgram(_id); }

void GlProgram::Use() const { glUseProgram(_id); }

void GlProgram::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }

void GlProgram::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }

void GlProgram::Set(const char* uniform, const Vec2& value) const {
  glUniform2fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Vec3& value) const {
  glUniform3fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Vec4& value) const {
  glUniform4fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Color& value) const {
  glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
  // The matrix is stored by columns, as GL expects, so it is not transposed.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

// Gives -1 for a uniform that the linked program does not use, and GL silently ignores values set
// there.
int GlProgram::Location(const char* uniform) const { return glGetUniformLocation(_id, uniform); }

}  // namespace Pelorix
