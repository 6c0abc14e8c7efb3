#include "framework/widgets/save_notice.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/savegame/save_game_manager.h"

namespace Pelorix {
namespace {

const char* MessageOf(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::None:
      break;
    case SaveTrouble::CannotWrite:
      return "loc_savenotcannotwrite";
    case SaveTrouble::DiskFull:
      return "loc_savenotdiskfull";
    case SaveTrouble::Stopped:
      return "loc_savenotstopped";
    case SaveTrouble::AnotherCopy:
      return "loc_savenotanothercopy";
  }
  return "";
}

}  // namespace

REGISTER_TYPE(SaveNotice);

void SaveNotice::Describe(Type<SaveNotice>& type) {
  type.Field("_panel", &SaveNotice::_panel)
      .Field("_message", &SaveNotice::_message)
      .Field("_places", &SaveNotice::_places);
}

void SaveNotice::Wake() { Owner().KeepAcrossScenes(); }

void SaveNotice::Enabling() {
  ListenWhileEnabled(SaveGameManager::OnTroubleChanged, &SaveNotice::Show);
  ListenWhileEnabled(SaveNoticePlace::OnAskedChanged, &SaveNotice::Place);
  Place();
  Show();
}

void SaveNotice::Place() {
  if (_places.empty()) return;
  const auto asked = std::ranges::find_if(
      _places, [](const Ref<SceneObject>& each) { return each->Name() == SaveNoticePlace::Asked(); });
  const Ref<SceneObject>& place = asked != _places.end() ? *asked : _places.front();
  if (_panel->Parent() != place) _panel->SetParent(place);
}

void SaveNotice::Show() {
  const SaveTrouble trouble =
      SaveGameManager::Instance() ? SaveGameManager::Instance()->Trouble() : SaveTrouble::None;
  if (trouble != SaveTrouble::None) _message->SetKey(MessageOf(trouble));
  _panel->SetActive(trouble != SaveTrouble::None);
}

}  // namespace Pelorix

namespace Pelorix {

REGISTER_TYPE(SaveNoticePlace);

void SaveNoticePlace::Describe(Type<SaveNoticePlace>& type) {
  type.Field("_place", &SaveNoticePlace::_place);
}

void SaveNoticePlace::Enabling() {
  _asked = _place;
  OnAskedChanged.Raise();
}

void SaveNoticePlace::Disabling() {
  if (_asked != _place) return;
  _asked.clear();
  OnAskedChanged.Raise();
}

}  // namespace Pelorix
