#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Image;
class Sprite;
class Text;

// The road's texts mark a new paragraph with a backslash and an n.
std::string WithParagraphs(const std::string& text);

// Presents the stage or the game mode that a step of the trophy road has opened.
class TrophyRoadRewardPopup : public Component {
 public:
  static void Describe(Type<TrophyRoadRewardPopup>& type);

  // The picture is hidden until it has loaded.
  Task<> Setup(Task<Shared<Sprite>> image, std::string title, std::string description);

 private:
  Ref<Image> _image;
  Ref<Text> _title;
  Ref<Text> _description;
};

}  // namespace Pelorix
