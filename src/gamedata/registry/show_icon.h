#pragma once

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Image;
class Sprite;

// Puts an icon into an image once it has loaded, unless the image is gone by then or has been given a later
// icon this way. False when there was no picture to show, which leaves the image as it was.
//   ShowIcon(_icon, GameWrapper::Instance()->GetCurrencyIconAsync(CurrencyIds::Gem));
Task<bool> ShowIcon(Ref<Image> image, Task<Shared<Sprite>> icon);
// The same for a picture that is at hand: it supersedes one that is still loading.
Task<bool> ShowIcon(Ref<Image> image, Shared<Sprite> sprite);

}  // namespace Pelorix
