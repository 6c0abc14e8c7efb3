/*
 * Shows the selected option and, while the list is open, one button per option. Open copies the
 * stored item into _rows, and Close destroys those copies and refreshes the label, so changes of
 * options or selection end in Close. Open relies on _rows being empty, which holds because Clicked
 * calls it only while the list is inactive.
 */
#include "engine/ui/dropdown.h"

#include "engine/reflect/type.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"

namespace Pelorix {

REGISTER_TYPE(Dropdown);

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Control>()
      .Field("label", &Dropdown::_label)
      .Field("list", &Dropdown::_list)
      .Field("item", &Dropdown::_item)
      .Field("options", &Dropdown::_options)
      .Field("selected", &Dropdown::_selected)
      .Field("maxListHeight", &Dropdown::_maxListHeight)
      .Field("onValueChanged", &Dropdown::OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  _selected = 0;
  Close();
}

std::string Dropdown::SelectedText() const { return HasOption(_selected) ? _options[_selected] : ""; }

void Dropdown::Select(int index) {
  if (!HasOption(index)) return;
  bool changed = std::exchange(_selected, index) != index;
  Close();
  // Raised last, so listeners find the new selection in place and the list closed.
  if (changed) OnValueChanged.Raise(index);
}

void Dropdown::Enabling() { Close(); }

void Dropdown::Frame() {
  if (_list->IsActiveSelf() && PointerInput::WasPressedOutside(Owner())) Close();
}

void Dropdown::Clicked() {
  if (_list->IsActiveSelf()) {
    Close();
  } else {
    Open();
  }
}

void Dropdown::Open() {
  for (int index = 0; HasOption(index); ++index) {
    Ref<SceneObject> row = _rows.emplace_back(Instantiate(_item->Owner(), _item->Owner().Parent()));
    row->GetInChildren<Text>(true)->SetText(_options[index]);
    row->Get<Button>()->OnClick.Subscribe(this, [this, index] { Select(index); });
    row->SetActive(true);
  }
  _list->SetActive(true);
  // Comes after the rows are active, as a ChildLayout counts only active children.
  FitList();
}

void Dropdown::FitList() {
  const SceneObject& rows = *_item->Owner().Parent();
  UiRect& list = UiRect::Of(*_list);
  // What the list needs around its rows: a list of 300 around an area of 280 has a frame of 20, so
  // rows that want 500 make it 520 high.
  float frame = list.Size().y - UiRect::Of(*rows.Parent()).Size().y;
  list.SetSize(1, std::min(frame + UiLayout::PreferredSize(rows, 1).value_or(kInfinity), _maxListHeight));
}

void Dropdown::Close() {
  _label->SetText(SelectedText());
  _list->SetActive(false);
  // The exchange empties _rows before the first Destroy, so a second Close finds nothing to
  // destroy twice.
  for (const Ref<SceneObject>& row : std::exchange(_rows, {})) row->Destroy();
}

}  // namespace Pelorix
