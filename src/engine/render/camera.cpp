/*
 * Keeps the enabled cameras in one list, in the order they were enabled, and converts points
 * between the world, the viewport and pixels. Both the conversions and the clip matrix take their
 * extents from HalfSizeAt, so a picked pixel and a drawn one agree. The screen versions only scale
 * the viewport ones by the screen's size.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/platform/screen.h"

namespace Pelorix {
namespace {

constexpr float kLeastDepth = 1e-4f;

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

REGISTER_TYPE(Camera);

void Camera::Describe(Type<Camera>& type) {
  type.Field("orthographic", &Camera::Orthographic)
      .Field("orthographicSize", &Camera::OrthographicSize)
      .Field("fieldOfView", &Camera::FieldOfView)
      .Field("nearClip", &Camera::NearClip)
      .Field("farClip", &Camera::FarClip)
      .Field("layers", &Camera::Layers)
      .Field("background", &Camera::Background)
      .Field("main", &Camera::_main)
      .Field("order", &Camera::_order);
}

Ref<Camera> Camera::Main() {
  // Newest cameras sit at the back, so the search runs from there.
  const auto main = std::find_if(enabledCameras.rbegin(), enabledCameras.rend(),
                                 [](const Ref<Camera>& camera) { return camera->_main; });
  return main == enabledCameras.rend() ? nullptr : *main;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras;
  const auto order = [](const Ref<Camera>& camera) { return camera->_order; };
  for (const Ref<Camera>& camera : enabledCameras) {
    // Inserting after equals keeps cameras of the same order in the sequence they were enabled:
    // orders 0, 1, 0 come out as first, third, second.
    cameras.insert(std::ranges::upper_bound(cameras, camera->_order, {}, order), camera);
  }
  return cameras;
}

void Camera::Enabling() { enabledCameras.emplace_back(this); }

void Camera::Disabling() { std::erase(enabledCameras, Ref<Camera>(this)); }

float Camera::Aspect() const { return Screen::Size().x / std::max(Screen::Size().y, 1.0f); }

Vec2 Camera::HalfSizeAt(float distance) const {
  // With a 90 degree field of view, distance 10 gives a half height of 10. An orthographic view
  // ignores distance.
  const float halfHeight =
      Orthographic ? OrthographicSize : distance * std::tan(FieldOfView * kDegreesToRadians / 2);
  return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
  const Vec3 local = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
  // Keeps the perspective division finite: a depth of -0.00005 becomes 0.0001. The returned z is
  // still the true one.
  const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
  return {Vec2(local) / HalfSizeAt(depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
  return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
  return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenRay(const Vec2& pixel) const {
  const Vec3 origin = ScreenToWorld({pixel, NearClip});
  return {origin, Normalized(ScreenToWorld({pixel, FarClip}) - origin)};
}

Mat4 Camera::WorldToClip() const {
  // A frustum is given by its edges on the near plane.
  const Vec2 half = HalfSizeAt(NearClip);
  const Mat4 projection = Orthographic
                              ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                              : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
  // The point is moved first, then turned into the camera's axes.
  return projection * glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

View Camera::CurrentView() const { return {Owner().Position(), Owner().Rotation(), WorldToClip(), Layers}; }

}  // namespace Pelorix
