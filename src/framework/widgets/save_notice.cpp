#include "framework/widgets/save_notice.h"

#include "engine/engine.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_rect.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/widgets/page_room.h"
#include "framework/widgets/ui_follower.h"

namespace Pelorix {
namespace {

// How long a place that it prefers must stay clear before the notice goes back to it.
constexpr float kSettleSeconds = 1;
// Edges that meet by this much, where a rectangle is larger than what is drawn in it, hide nothing.
constexpr float kTouchingPixels = 4;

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

// How much a place hides of what the player reads or touches there, other than the notice itself. A list or a
// pager that takes a drag runs on under anything, and what lies under a popup or a page is not in sight. What
// the tutorial dims is in sight, but it may give way where nothing else would. A marker that leads the way,
// and where it leads, are left in sight too.
enum class Hides { Nothing, Dimmed, Something };

Hides WhatItHides(SceneObject& place, const std::vector<UiElement>& shown,
                  const std::vector<Rect>& leftInSight) {
  const Rect area = UiRect::Of(place).ScreenRect();
  if (std::ranges::any_of(leftInSight,
                          [&](const Rect& each) { return Overlap(area, each, kTouchingPixels); }))
    return Hides::Something;
  Hides hides = Hides::Nothing;
  for (const UiElement& element : shown) {
    if (!element.InSight() || element.kind == UiElement::Kind::Drag ||
        !Overlap(area, element.pixels, kTouchingPixels))
      continue;
    if (!element.dimmed) return Hides::Something;
    hides = Hides::Dimmed;
  }
  return hides;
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

std::vector<Ref<SceneObject>> SaveNotice::Preferred() const {
  std::vector<Ref<SceneObject>> places = _places;
  const auto asked = std::ranges::find_if(
      places, [](const Ref<SceneObject>& each) { return each->Name() == SaveNoticePlace::Asked(); });
  if (asked != places.end()) std::rotate(places.begin(), asked, asked + 1);
  return places;
}

void SaveNotice::Place() {
  if (_places.empty()) return;
  MoveTo(Preferred().front());
}

void SaveNotice::MoveTo(const Ref<SceneObject>& place) {
  _better = nullptr;
  if (_panel->Parent() != place) _panel->SetParent(place);
}

void SaveNotice::LateFrame() {
  if (_places.empty() || !_panel->IsActiveInHierarchy()) return;
  const std::vector<UiElement> shown = UiInspector::Elements(&Owner());
  const std::vector<Rect> leftInSight = UIFollower::LeftInSight();
  const Ref<SceneObject> now = _panel->Parent();
  const Hides hidesNow = WhatItHides(*now, shown, leftInSight);
  // The first of the places that hide the least.
  Ref<SceneObject> best;
  Hides hidesBest = Hides::Something;
  for (const Ref<SceneObject>& place : Preferred()) {
    const Hides hides = place == now ? hidesNow : WhatItHides(*place, shown, leftInSight);
    if (!best || hides < hidesBest) {
      best = place;
      hidesBest = hides;
    }
  }
  // Where nothing is better it stays, rather than jump about.
  if (best == now || hidesBest == Hides::Something) {
    _better = nullptr;
    return;
  }
  if (hidesBest < hidesNow) return MoveTo(best);
  if (best != _better) {
    _better = best;
    _betterSince = GameTime::Real();
  } else if (GameTime::Real() - _betterSince >= kSettleSeconds) {
    MoveTo(best);
  }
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
  type.Field("_place", &SaveNoticePlace::_place)
      .Optional("_room", &SaveNoticePlace::_room)
      .Optional("_endHigher", &SaveNoticePlace::_endHigher)
      .Optional("_stepAside", &SaveNoticePlace::_stepAside);
}

std::string SaveNoticePlace::Asked() {
  for (auto each = _asking.rbegin(); each != _asking.rend(); ++each) {
    if (*each) return (*each)->_place;
  }
  return "";
}

void SaveNoticePlace::Enabling() {
  std::erase_if(_asking, [](const Ref<SaveNoticePlace>& each) { return !each; });
  _asking.push_back(this);
  ListenWhileEnabled(SaveGameManager::OnTroubleChanged, &SaveNoticePlace::KeepRoom);
  KeepRoom();
  OnAskedChanged.Raise();
}

void SaveNoticePlace::Disabling() {
  std::erase_if(_asking, [this](const Ref<SaveNoticePlace>& each) { return !each || each.Get() == this; });
  MakeRoom(false);
  OnAskedChanged.Raise();
}

void SaveNoticePlace::KeepRoom() { MakeRoom(SaveGameManager::SavesNothing()); }

void SaveNoticePlace::MakeRoom(bool room) {
  if (room == _roomMade) return;
  _roomMade = room;
  MakeRoomOnAPage(room, _room, _endHigher, _stepAside);
}

}  // namespace Pelorix
