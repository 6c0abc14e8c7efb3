/*
 * Replays one recorded object by posing a scene object from its frames. A top-level puppeteer
 * waits in SetTime until its first frame is due, makes the object and calls Begin; one for a part
 * gets an existing object and is begun by its parent. Begin poses the object and then binds its
 * children, so a whole tree starts within one SetTime call. Later calls go straight to
 * UpdateState.
 */
#include "recording/library/replay_object_puppeteer.h"

#include "recording/library/gameplay_record_player.h"
#include "recording/library/recording_info.h"

namespace Pelorix::Pendrake {

ReplayObjectPuppeteer::ReplayObjectPuppeteer(Shared<const RecordObject> record, Template original)
    : recordObject(std::move(record)), prefab(std::move(original)) {}

ReplayObjectPuppeteer::ReplayObjectPuppeteer(Shared<const RecordObject> record, Ref<SceneObject> object)
    : recordObject(std::move(record)), gameObject(std::move(object)) {}

bool ReplayObjectPuppeteer::SetTime(float time, GameplayRecordPlayer& recordPlayer) {
  if (state == PuppeteerState::Destroyed) return true;
  if (state == PuppeteerState::Active) return UpdateState(time);
  // Without frames the object is never made, and counts as finished at once.
  if (recordObject->transforms.empty()) return true;
  if (time < recordObject->transforms.front().elapsedTime) return false;

  gameObject = Instantiate(prefab, recordPlayer.Owner());
  gameObject->SetName(recordObject->objectTypeName);
  // Done before Begin, so that the attached info's ObjectInstantiated meets the object already
  // stripped.
  recordPlayer.RemoveUnwantedComponents(*gameObject);
  return Begin(time, recordPlayer);
}

bool ReplayObjectPuppeteer::Begin(float time, GameplayRecordPlayer& recordPlayer) {
  // Set before UpdateState, which may change it to Destroyed; setting it afterwards would undo
  // that.
  state = PuppeteerState::Active;
  if (recordObject->objectInfo) recordObject->objectInfo->ObjectInstantiated(*gameObject);
  // Frames hold world poses, so a parent has to be in its place before its children are put in theirs.
  const bool done = UpdateState(time);
  BindChildren(time, recordPlayer);
  return done;
}

void ReplayObjectPuppeteer::BindChildren(float time, GameplayRecordPlayer& recordPlayer) const {
  const std::vector<Ref<SceneObject>> parts = gameObject->Children();
  for (const auto& record : recordObject->children) {
    // A child that could not be read leaves an empty entry.
    if (!record) continue;
    // Parts are matched by name alone, and the first match is taken.
    const auto part =
        std::ranges::find(parts, record->objectTypeName, [](const auto& object) { return object->Name(); });
    if (part == parts.end()) {
      Log::Error("Cannot recreate replay: Prefab game object {} should have child named {}",
                 gameObject->Name(), record->objectTypeName);
      continue;
    }
    const auto puppeteer = MakeShared<ReplayObjectPuppeteer>(record, *part);
    // This runs inside the parent's SetTime, so the player gains puppeteers while it is updating
    // one.
    recordPlayer.AddPuppeteer(puppeteer);
    puppeteer->Begin(time, recordPlayer);
  }
}

bool ReplayObjectPuppeteer::UpdateState(float time) {
  if (recordObject->transforms.empty()) {
    Log::Warning("No recorded transforms for {}", recordObject->objectTypeName);
    return true;
  }
  // It went with its parent.
  if (!gameObject) return true;
  const auto [current, next] = _cursor.MoveTo(recordObject->transforms, time);
  // No frame is due yet, which can happen to a part that was first recorded later than its parent.
  if (!current) return false;

  // After the last frame there is nothing to blend towards, so that frame is loaded as it is.
  const bool exists = next ? LerpFrame(*gameObject, *current, *next,
                                       ShareOfInterval(current->elapsedTime, next->elapsedTime, time))
                           : LoadFrame(*gameObject, *current);
  if (!exists) {
    gameObject->Destroy();
    state = PuppeteerState::Destroyed;
  }
  // If the object was destroyed with frames still to come, this gives false, and the next SetTime
  // gives true.
  return next == nullptr;
}

}  // namespace Pelorix::Pendrake
