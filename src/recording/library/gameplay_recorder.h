#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "recording/library/recording.h"

namespace Pelorix::Pendrake {

class IRecordablePrefabExposer;
class RecordablePrefabs;

NAMED_ENUM(RecorderState, Idle, Recording, IdleSaved);
NAMED_ENUM(RecordingStep, Update, FixedUpdate, Custom);

// Records every direct child of its object, whose name must begin with that of a recordable template, and if
// asked the player's fingers. A call that comes in the wrong state is logged and refused.
class GameplayRecorder : public Component {
 public:
  static void Describe(Type<GameplayRecorder>& type);

  RecorderState state() const { return _state; }
  // A second recording needs a Reset first.
  void StartRecording();
  void StopRecording();
  void Reset();

  void RecordCustomEvent(Shared<ISerializable> eventData);
  // Takes a sample, when `recordingStep` leaves that to the game.
  void CustomStep(float deltaTime);

  std::optional<std::string> SaveToBytes() const;
  void SaveToFile(const std::string& path) const;
  void UploadToServer(OrderedMap<std::string, float> numberValues = {},
                      OrderedMap<std::string, std::string> stringValues = {},
                      std::vector<std::string> tags = {});

  Event<RecorderState> stateChanged;
  RecordingStep recordingStep = RecordingStep::FixedUpdate;
  Shared<RecordablePrefabs> recordablePrefabs;
  // `recordablePrefabs`, unless code sets another.
  Shared<IRecordablePrefabExposer> recordablePrefabExposer;
  std::string recordingServer = "http://localhost:3001";
  std::string gameName = "Pendrake";
  float allowedLerpDistance = 0.01f;
  float allowedLerpScaleDifference = 0.01f;
  float allowedLerpRotationAngle = 0.02f;
  bool recordTouches = false;
  float allowedTouchLerpDistance = 0.1f;

 private:
  void FirstFrame() override;
  void FixedStep() override;
  void Frame() override;

  void SetState(RecorderState state);
  void Step(float deltaTime);
  void Offer(SceneObject& object);
  void RecordTouches();
  std::vector<std::string> PrefabNames() const;
  void CheckPrefabNames() const;

  RecorderState _state = RecorderState::Idle;
  Shared<Recording> recording = MakeShared<Recording>();
  float elapsedTime = 0;
  std::set<uint64_t> objectsBeingRecorded;
  // From a finger to the index of its touch in the recording.
  OrderedMap<int, size_t> touchesBeingRecorded;
};

}  // namespace Pelorix::Pendrake
