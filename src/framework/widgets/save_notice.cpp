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
  type.Field("_panel", &SaveNotice::_panel).Field("_message", &SaveNotice::_message);
}

void SaveNotice::Wake() { Owner().KeepAcrossScenes(); }

void SaveNotice::Enabling() {
  ListenWhileEnabled(SaveGameManager::OnTroubleChanged, &SaveNotice::Show);
  Show();
}

void SaveNotice::Show() {
  const SaveTrouble trouble =
      SaveGameManager::Instance() ? SaveGameManager::Instance()->Trouble() : SaveTrouble::None;
  if (trouble != SaveTrouble::None) _message->SetKey(MessageOf(trouble));
  _panel->SetActive(trouble != SaveTrouble::None);
}

}  // namespace Pelorix
