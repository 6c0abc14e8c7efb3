#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Text;

// Folds the debug panel away to a faint handle, and out again at the page that was open.
class DebugCore : public Component {
 public:
  static void Describe(Type<DebugCore>& type);

  void OnClickHide();

 private:
  static constexpr int kNoPage = -1;

  void FirstFrame() override;
  void HideOpenPage();

  // The pages.
  std::vector<Ref<SceneObject>> ObjectsToHide;
  std::vector<Ref<Image>> DebugBackgroundToBeMadeTransparent;
  std::vector<Ref<Text>> DebugTextToBeMadeTransparent;
  std::vector<Ref<SceneObject>> ObjectToHideAndShowAlways;
  // For a panel that shows all of its pages at once.
  bool hideShowAll = false;
  bool hideOnStart = false;
  bool hide = false;
  int indexHidden = kNoPage;
};

}  // namespace Pelorix
