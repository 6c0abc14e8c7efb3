#pragma once

#include <string>
#include <vector>

#include "engine/scene/callback.h"
#include "engine/ui/control.h"

namespace Pelorix {

class Button;
class Text;

// Shows one of several options; a tap opens the list of them all.
class Dropdown final : public Control {
 public:
  static void Describe(Type<Dropdown>& type);

  const std::vector<std::string>& Options() const { return _options; }
  // Chooses the first of them, silently.
  void SetOptions(std::vector<std::string> options);
  int Selected() const { return _selected; }
  // Empty when there are no options.
  std::string SelectedText() const;
  // An index out of range is ignored.
  void Select(int index);

  Callback<int> OnValueChanged;

 private:
  void Enabling() override;
  void Frame() override;
  void Clicked() override;

  bool HasOption(int index) const { return index >= 0 && index < std::ssize(_options); }
  void Open();
  void FitList();
  void Close();

  Ref<Text> _label;
  Ref<SceneObject> _list;
  // Stored inactive inside the list, and copied beside itself for each option.
  Ref<Button> _item;
  std::vector<std::string> _options;
  int _selected = 0;
  float _maxListHeight = 720;

  std::vector<Ref<SceneObject>> _rows;
};

}  // namespace Pelorix
