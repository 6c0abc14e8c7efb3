#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// Says on its text that no browser took a web address, and shows the address, so that the player can type it
// in elsewhere. The text shows only then, in the place of the objects that it replaces.
class LinkNotice : public Component {
 public:
  static void Describe(Type<LinkNotice>& type);

  void ShowUnopened(const std::string& url);

 private:
  Ref<Text> _label;
  std::vector<Ref<SceneObject>> _replaces;
};

}  // namespace Pelorix
