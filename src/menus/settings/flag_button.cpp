#include "menus/settings/flag_button.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "gamedata/presentation/flag_wrapper_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(FlagButton);

void FlagButton::Describe(Type<FlagButton>& type) {
  type.Field("Image", &FlagButton::Image)
      .Field("SelectionHighlight", &FlagButton::SelectionHighlight)
      .Field("SelectionCheckmark", &FlagButton::SelectionCheckmark)
      .Action("OnClick", &FlagButton::OnClick);
}

void FlagButton::Setup(const FlagWrapperItem& flag, bool selected) {
  Nationality = flag.nationality;
  Owner().SetName(EnumName(Nationality));
  // The mark does not wait for the picture: the player may have chosen another flag by then.
  SetSelected(selected);
  ShowIcon(Image, GameWrapper::LoadAssetFromReference(flag.iconAssetReference));
}

void FlagButton::SetSelected(bool selected) {
  SelectionHighlight->SetActive(selected);
  SelectionCheckmark->SetActive(selected);
}

}  // namespace Pelorix
