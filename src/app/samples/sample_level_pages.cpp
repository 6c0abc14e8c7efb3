#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "modules/leveleditor/draw_tool_manager.h"

namespace Pelorix {

// Lets the level editor's sample show what the editor gives out: the code in its field, and the built level
// in place of the grid.
class SampleLevelPages : public Component {
 public:
  static void Describe(Type<SampleLevelPages>& type) {
    type.Field("_gridPage", &SampleLevelPages::_gridPage)
        .Field("_levelPage", &SampleLevelPages::_levelPage)
        .Field("_level", &SampleLevelPages::_level)
        .Field("_code", &SampleLevelPages::_code)
        .Action("ShowCode", &SampleLevelPages::ShowCode)
        .Action("ShowLevel", &SampleLevelPages::ShowLevel);
  }

 private:
  void ShowCode() { _code->SetText(FishingGame::DrawToolManager::Instance()->GenerateString()); }

  void ShowLevel(bool show) {
    _gridPage->SetActive(!show);
    _levelPage->SetActive(show);
    // The next level would be built on top of this one.
    if (!show) _level->DestroyChildren();
  }

  Ref<SceneObject> _gridPage;
  Ref<SceneObject> _levelPage;
  Ref<SceneObject> _level;
  Ref<InputField> _code;
};

REGISTER_TYPE(SampleLevelPages);

}  // namespace Pelorix
