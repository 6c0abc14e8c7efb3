/*
 * Drives a replay from one clock, `elapsedTime`. Loading stores the recording, and StartReplay
 * makes a puppeteer for each recorded object that has a matching prefab and sets the event and
 * touch indices to zero. Step then hands the total time to the puppeteers, raises the events that
 * are due and moves the touch markers, in that order. When objects and events are both done, Step
 * clears the scene and calls Reset. Listeners run inside Step and may call back into the player,
 * so its lists are copied or swapped out before they are walked.
 */
#include "recording/library/gameplay_record_player.h"

#include "engine/engine.h"
#include "engine/scene/object_path.h"
#include "engine/ui/ui_rect.h"
#include "recording/library/deserializer.h"
#include "recording/library/recordable_prefabs.h"
#include "recording/library/recording_info.h"
#include "recording/library/replay_object_puppeteer.h"
#include "recording/library/touch_puppeteer.h"

namespace Pelorix::Pendrake {

REGISTER_TYPE(GameplayRecordPlayer);

void GameplayRecordPlayer::Describe(Type<GameplayRecordPlayer>& type) {
  using Self = GameplayRecordPlayer;
  type.Optional("recordablePrefabs", &Self::recordablePrefabs)
      .Field("replayTouches", &Self::replayTouches)
      .Optional("touchCanvas", &Self::touchCanvas)
      .Optional("touchPrefab", &Self::touchPrefab)
      .Field("replayRate", &Self::replayRate);
}

void GameplayRecordPlayer::FirstFrame() {
  // The defaults fill only an empty list, so types added before the first frame replace them
  // instead of joining them.
  if (removableComponentTypes.empty()) SetDefaultRemovableComponents();
  if (!recordablePrefabExposer) recordablePrefabExposer = recordablePrefabs;
  if (replayTouches && (!touchCanvas || !touchPrefab)) {
    Log::Error("Touch canvas and touch prefab must be set in order to replay touches");
    // With the flag cleared Step never reaches StepTouches, and the objects and events still
    // replay.
    replayTouches = false;
  }
  if (touchCanvas) touchCanvasSize = touchCanvas->Get<UiRect>()->Size();
}

void GameplayRecordPlayer::Frame() { Step(GameTime::Delta() * replayRate); }

void GameplayRecordPlayer::SetState(RecordPlayerState state) {
  // The new state is stored before listeners hear of it, so state() already agrees with what they
  // are told. Setting the same state again raises nothing.
  if (std::exchange(_state, state) != state) stateChanged.Raise(state);
}

void GameplayRecordPlayer::LoadFromBytes(const std::string& bytes) {
  // Decoding finishes before Load changes any member, so a throw leaves the earlier recording and
  // state as they were.
  Load(Deserializer::DeserializeFromBytes(bytes));
}
void GameplayRecordPlayer::LoadFromFile(const std::string& path) {
  Load(Deserializer::DeserializeFromFile(path));
}

void GameplayRecordPlayer::Load(const Shared<ISerializable>& loaded) {
  recording = loaded.As<Recording>();
  if (recording && recording->recordingInfo) recording->recordingInfo->RecordingLoaded(Owner());
  SetState(RecordPlayerState::IdleSaved);
}

void GameplayRecordPlayer::StartReplay() {
  if (!recording) return Log::Error("Cannot start replay, no recording available");
  if (!recordablePrefabExposer) {
    return Log::Error(
        "Cannot start replay, recordable prefabs not available. Add recordablePrefabs object reference or "
        "set recordablePrefabExposer in code");
  }
  // No state is refused here: a start while playing or paused begins again, with DropPuppeteers
  // setting the clock back to zero.
  Owner().DestroyChildren();
  DropPuppeteers();
  for (const auto& touch : std::exchange(touchPuppeteers, {})) touch->DestroyMarker();
  for (const RecordObject& record : recording->recordObjects) AddPuppeteerFor(record);

  // A canvas 800 wide and a recorded screen 1600 wide give 0.5 canvas units for each recorded
  // pixel.
  touchCanvasSizeRatio = touchCanvasSize / Vec2(recording->screenWidth, recording->screenHeight);
  nextEventIndex = nextTouchIndex = 0;
  SetState(RecordPlayerState::Playing);
  // Shows the first poses at once. It must follow SetState, because Step does nothing unless the
  // state is Playing.
  Step(0);
}

void GameplayRecordPlayer::AddPuppeteerFor(const RecordObject& record) {
  for (const Template& prefab : recordablePrefabExposer->GetRecordablePrefabs()) {
    // The match is exact, since the recorder stores the prefab's own name and not the object's. A
    // record without a name equals no prefab.
    if (prefab.Root().Name() != record.objectPrefabName) continue;
    // The puppeteer gets a copy of the record, not a pointer into the recording, which Reset
    // drops.
    return puppeteers.push_back(MakeShared<ReplayObjectPuppeteer>(MakeShared<RecordObject>(record), prefab));
  }
  Log::Error("Cannot create object with prefab name {}. Not found in recordable prefab list.",
             record.objectPrefabName.value_or(""));
}

void GameplayRecordPlayer::PauseReplay() {
  if (_state != RecordPlayerState::Playing) return Log::Error("Cannot pause replay, no replay in progress");
  SetState(RecordPlayerState::Paused);
}

void GameplayRecordPlayer::ResumeReplay() {
  if (_state != RecordPlayerState::Paused) return Log::Error("Cannot resume replay, not paused");
  SetState(RecordPlayerState::Playing);
}

void GameplayRecordPlayer::StopReplay() {
  if (_state != RecordPlayerState::Playing && _state != RecordPlayerState::Paused) {
    return Log::Error("Cannot stop replay, no replay in progress");
  }
  DropPuppeteers();
  SetState(RecordPlayerState::IdleSaved);
}

void GameplayRecordPlayer::Reset() {
  recording = nullptr;
  // Types added by code are lost here, and so also at the end of a replay, which calls Reset.
  SetDefaultRemovableComponents();
  DropPuppeteers();
  SetState(RecordPlayerState::Idle);
}

void GameplayRecordPlayer::DropPuppeteers() {
  puppeteers.clear();
  addedPuppeteers.clear();
  elapsedTime = 0;
}

void GameplayRecordPlayer::Step(float deltaTime) {
  if (_state != RecordPlayerState::Playing) return;
  elapsedTime += deltaTime;
  bool objectsDone = true;
  // `&=` does not short-circuit, so every puppeteer is moved even after one has reported that it
  // is not done.
  for (const auto& puppeteer : std::vector(puppeteers)) objectsDone &= puppeteer->SetTime(elapsedTime, *this);
  const bool eventsDone = FireDueEvents();
  // A listener may have ended the replay.
  if (!recording) return;
  for (auto& added : std::exchange(addedPuppeteers, {})) puppeteers.push_back(std::move(added));
  if (replayTouches) StepTouches();
  // Touches have no say in the ending: a touch with frames left does not keep the replay going.
  if (!objectsDone || !eventsDone) return;

  SetState(RecordPlayerState::IdleSaved);
  Owner().DestroyChildren();
  Reset();
}

bool GameplayRecordPlayer::FireDueEvents() {
  while (recording && nextEventIndex < recording->recordEvents.size()) {
    const Shared<RecordEvent> event = recording->recordEvents.at(nextEventIndex);
    if (event && event->eventTime > elapsedTime) return false;
    // The index moves on before the listener runs, so a nested call cannot raise the same event
    // again.
    ++nextEventIndex;
    if (event) eventReplayed.Raise(event->eventData);
  }
  return true;
}

void GameplayRecordPlayer::StepTouches() {
  for (; nextTouchIndex < recording->recordTouches.size(); ++nextTouchIndex) {
    const RecordTouch& touch = recording->recordTouches.at(nextTouchIndex);
    if (touch.frames.empty()) continue;
    if (touch.frames.front().elapsedTime > elapsedTime) break;
    touchPuppeteers.push_back(MakeShared<TouchPuppeteer>(touch, *this));
  }
  // A touch made just above gets its first SetTime here in the same step, and one that returns
  // true is dropped.
  std::erase_if(touchPuppeteers, [this](const auto& touch) { return touch->SetTime(elapsedTime, *this); });
}

void GameplayRecordPlayer::AddRemovableComponentTypes(const std::vector<std::string>& types) {
  removableComponentTypes.insert(removableComponentTypes.end(), types.begin(), types.end());
}

void GameplayRecordPlayer::SetDefaultRemovableComponents() {
  // The engine has only one of these so far; a name that is no class matches nothing.
  removableComponentTypes = {"CharacterJoint", "HingeJoint", "HingeJoint2D", "RigidBody", "RigidBody2D"};
}

void GameplayRecordPlayer::RemoveUnwantedComponents(SceneObject& copy) const {
  for (const std::string& type : removableComponentTypes) {
    if (Component* unwanted = ObjectPath::ComponentNamed(copy, type)) unwanted->DestroyComponentNow();
  }
  for (const auto& child : copy.Children()) RemoveUnwantedComponents(*child);
}

Vec2 GameplayRecordPlayer::ToCanvasCoords(const Vec2& screenPosition) const {
  // The result is measured from the canvas centre. With a canvas of 800 by 600 and a ratio of 0.5,
  // the recorded point (1600, 1200) becomes (400, 300).
  return screenPosition * touchCanvasSizeRatio - touchCanvasSize / 2.0f;
}

}  // namespace Pelorix::Pendrake
