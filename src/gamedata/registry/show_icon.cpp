/*
 * Sets sprites on images so that the latest request for an image wins, whatever order the loads
 * finish in. Requests take rising numbers, and one that resumes to find another number under its
 * image's id leaves the image alone.
 */
#include "gamedata/registry/show_icon.h"

#include <map>

#include "engine/ui/image.h"

namespace Pelorix {

Task<bool> ShowIcon(Ref<Image> image, Task<Shared<Sprite>> icon) {
  // The latest request for each image that is still waiting for one.
  static std::map<uint64_t, uint64_t> latestRequests;
  static uint64_t requestCount = 0;

  const uint64_t request = latestRequests[image.Id()] = ++requestCount;
  const Shared<Sprite> sprite = co_await icon;
  const auto latest = latestRequests.find(image.Id());
  if (latest != latestRequests.end() && latest->second == request) {
    // The entry goes even when the load brought no sprite, so an older request that finishes later
    // finds none and cannot set its picture.
    latestRequests.erase(latest);
    if (image && sprite) image->SetSprite(sprite);
  }
  // True tells that a sprite was loaded, even if a later request kept it from being shown.
  co_return static_cast<bool>(sprite);
}

Task<bool> ShowIcon(Ref<Image> image, Shared<Sprite> sprite) {
  // Wrapping the sprite in a task sends it through the same numbering, which is how it supersedes
  // a pending load. The lambda captures nothing and takes the sprite by value, so the task does
  // not depend on the lambda's lifetime.
  const auto loaded = [](Shared<Sprite> picture) -> Task<Shared<Sprite>> { co_return picture; };
  return ShowIcon(std::move(image), loaded(std::move(sprite)));
}

}  // namespace Pelorix
