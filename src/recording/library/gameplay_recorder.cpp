/*
 * Samples the owner's children into a Recording, which can then be turned into bytes, a file or an
 * upload. `recordingStep` picks which one of FixedStep, Frame and CustomStep drives Step, while
 * touches are read in Frame whatever the choice. Step first registers children that it has not met
 * and then samples, so a new child gets its first frame in the same step. The state runs from Idle
 * to Recording to IdleSaved, and only Reset leads back to Idle.
 */
#include "recording/library/gameplay_recorder.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "recording/library/recordable_prefabs.h"
#include "recording/library/recording_info.h"
#include "recording/library/recording_upload.h"
#include "recording/library/serializer.h"

namespace Pelorix::Pendrake {

REGISTER_TYPE(GameplayRecorder);

void GameplayRecorder::Describe(Type<GameplayRecorder>& type) {
  using Self = GameplayRecorder;
  type.Field("recordingStep", &Self::recordingStep)
      .Optional("recordablePrefabs", &Self::recordablePrefabs)
      .Field("recordingServer", &Self::recordingServer)
      .Field("gameName", &Self::gameName)
      .Field("allowedLerpDistance", &Self::allowedLerpDistance)
      .Field("allowedLerpScaleDifference", &Self::allowedLerpScaleDifference)
      .Field("allowedLerpRotationAngle", &Self::allowedLerpRotationAngle)
      .Field("recordTouches", &Self::recordTouches)
      .Field("allowedTouchLerpDistance", &Self::allowedTouchLerpDistance);
}

void GameplayRecorder::FirstFrame() {
  if (!recordablePrefabExposer) recordablePrefabExposer = recordablePrefabs;
  if (Application::IsDebugBuild()) CheckPrefabNames();
}

void GameplayRecorder::FixedStep() {
  if (recordingStep == RecordingStep::FixedUpdate) Step(GameTime::kFixedStep);
}

void GameplayRecorder::Frame() {
  if (recordingStep == RecordingStep::Update) Step(GameTime::Delta());
  // Touch frames carry `elapsedTime`, which only Step advances, so several frames drawn between
  // two samples share one time.
  if (_state == RecorderState::Recording && recordTouches) RecordTouches();
}

void GameplayRecorder::CustomStep(float deltaTime) {
  if (recordingStep == RecordingStep::Custom) Step(deltaTime);
}

void GameplayRecorder::SetState(RecorderState state) {
  if (std::exchange(_state, state) != state) stateChanged.Raise(state);
}

void GameplayRecorder::StartRecording() {
  if (_state != RecorderState::Idle) {
    return Log::Error("Cannot start recording, pendrake not clean. Call Reset() before attempting again.");
  }
  if (!recordablePrefabExposer) {
    return Log::Error(
        "Cannot start recording, recordable prefabs not available. Add recordablePrefabs object reference or "
        "set recordablePrefabExposer in code");
  }
  recording = MakeShared<Recording>();
  // The two distances are squared because RecordObject compares squared lengths: 0.01 becomes
  // 0.0001. The angle is compared as it is. The order must match the fields of PruningThresholds.
  recording->thresholds = {allowedLerpDistance * allowedLerpDistance,
                           allowedLerpScaleDifference * allowedLerpScaleDifference, allowedLerpRotationAngle};
  // The player divides its canvas size by these to place touches that were recorded on another
  // screen size.
  recording->screenWidth = Screen::Size().x;
  recording->screenHeight = Screen::Size().y;
  if (const auto provider = Owner().Get<IRecordingInfoProvider>())
    recording->recordingInfo = provider->GetRecordingInfo();
  elapsedTime = 0;
  SetState(RecorderState::Recording);
}

void GameplayRecorder::StopRecording() {
  if (_state != RecorderState::Recording) return Log::Error("Cannot stop recording, not currently recording");
  // The recording stays in memory, so it can still be saved or uploaded until Reset drops it.
  SetState(RecorderState::IdleSaved);
}

void GameplayRecorder::Reset() {
  recording = nullptr;
  // Forgetting the ids makes the next recording offer every child again.
  objectsBeingRecorded.clear();
  touchesBeingRecorded.clear();
  SetState(RecorderState::Idle);
}

void GameplayRecorder::RecordCustomEvent(Shared<ISerializable> eventData) {
  if (_state != RecorderState::Recording)
    return Log::Error("Cannot add custom event, not currently recording");
  if (!eventData) return Log::Error("Cannot add custom event, event was null");
  // The event gets the time of the latest sample, or 0 if it comes before the first.
  recording->AddRecordEvent(MakeShared<RecordEvent>(std::move(eventData), elapsedTime));
}

void GameplayRecorder::Step(float deltaTime) {
  if (_state != RecorderState::Recording) return;
  for (const auto& child : Owner().Children()) {
    // A child that matches no prefab is not remembered, so it is offered again, with its warning,
    // at each step.
    if (!objectsBeingRecorded.contains(child.Id())) Offer(*child);
  }
  // The clock moves before the sample, so with steps of 0.02 the first frame lies at 0.02 and not
  // at 0.
  elapsedTime += deltaTime;
  recording->RecordFrame(elapsedTime);
}

void GameplayRecorder::Offer(SceneObject& object) {
  std::optional<std::string> longest;
  for (const std::string& name : PrefabNames()) {
    // The longest matching name wins, whatever the order of the list. With prefabs "Ship" and
    // "ShipBig", an object called "ShipBig 2" is recorded as "ShipBig". The prefix test leaves
    // room for a suffix on the object's name.
    if (object.Name().starts_with(name) && (!longest || name.size() > longest->size())) longest = name;
  }
  if (!longest) return Log::Warning("Cannot add object {} to be recorded. No prefab found", object.Name());
  // This must be the same id that Step looks up, or the child would be added again at every step.
  objectsBeingRecorded.insert(AnyRef(&object).Id());
  recording->AddObjectToBeRecorded(object, *longest);
}

void GameplayRecorder::RecordTouches() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      // An index is kept because a pointer into the vector could dangle once another touch makes
      // it grow. The size before the append is the new touch's index: with two stored, it is 2. A
      // finger id that is used again gets a new touch.
      touchesBeingRecorded[touch.fingerId] = recording->recordTouches.size();
      recording->recordTouches.emplace_back();
    }
    const size_t* index = touchesBeingRecorded.Find(touch.fingerId);
    // A finger that was already down when recording started has no entry, so its frames are passed
    // over until it begins anew.
    if (!index) {
      Log::Info("Received touch frame but touch id not in record list");
    } else if (touch.IsLifted()) {
      // The lifting frame is not stored, so a touch ends at its last position before the lift.
      touchesBeingRecorded.Remove(touch.fingerId);
    } else {
      recording->recordTouches.at(*index).AddFrame(elapsedTime, touch.position, allowedTouchLerpDistance);
    }
  }
}

std::vector<std::string> GameplayRecorder::PrefabNames() const {
  std::vector<std::string> names;
  // The exposer must be set by now; StartRecording and CheckPrefabNames both test it first.
  for (const Template& prefab : recordablePrefabExposer->GetRecordablePrefabs())
    names.push_back(prefab.Root().Name());
  return names;
}

void GameplayRecorder::CheckPrefabNames() const {
  if (!recordablePrefabExposer) return Log::Warning("Cannot check prefab names, prefab exposer not set");
  const std::vector<std::string> names = PrefabNames();
  for (auto first = names.begin(); first != names.end(); ++first) {
    for (auto second = std::next(first); second != names.end(); ++second) {
      // Testing both directions makes the order of the pair irrelevant and also reports two equal
      // names, since a string starts with itself.
      if (!first->starts_with(*second) && !second->starts_with(*first)) continue;
      Log::Error("Incompatible prefab names: {} and {}. Prefab names cannot start with other prefab names.",
                 *first, *second);
    }
  }
}

std::optional<std::string> GameplayRecorder::SaveToBytes() const {
  // The state is not asked, so a save during recording holds what has been sampled up to then.
  if (recording) return Serializer::SerializeToBytes(*recording);
  Log::Error("Cannot serialize recording, nothing recorded");
  return std::nullopt;
}

void GameplayRecorder::SaveToFile(const std::string& path) const {
  if (!recording) return Log::Error("Cannot save recording, nothing recorded");
  Serializer::SerializeToFile(*recording, path);
}

void GameplayRecorder::UploadToServer(OrderedMap<std::string, float> numberValues,
                                      OrderedMap<std::string, std::string> stringValues,
                                      std::vector<std::string> tags) {
  // The bytes are made before the exchange starts, so a later Reset or further samples do not
  // change what is sent.
  std::optional<std::string> stream = SaveToBytes();
  if (!stream) return;
  RecordingMetadata metadata{gameName, recording->Time(), std::move(numberValues), std::move(stringValues),
                             std::move(tags)};
  Start(RecordingUploadExchange(recordingServer, std::move(metadata), std::move(*stream)));
}

}  // namespace Pelorix::Pendrake
