#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "recording/library/recording.h"

namespace Pelorix::Pendrake {

class IRecordablePrefabExposer;
class RecordablePrefabs;
class ReplayObjectPuppeteer;
class TouchPuppeteer;

NAMED_ENUM(RecordPlayerState, Idle, IdleSaved, Playing, Paused);

// Plays a recording back with copies of its templates. Those become this object's children, and any other
// child is destroyed. A replay ends by itself and then drops its recording. A call in the wrong state is
// logged and refused.
class GameplayRecordPlayer : public Component {
 public:
  static void Describe(Type<GameplayRecordPlayer>& type);

  RecordPlayerState state() const { return _state; }
  bool HasRecording() const { return static_cast<bool>(recording); }
  // These throw, and change nothing, when the file cannot be read or the stream ends in its first type name.
  void LoadFromBytes(const std::string& bytes);
  void LoadFromFile(const std::string& path);

  void StartReplay();
  void PauseReplay();
  void ResumeReplay();
  // Keeps the recording, and leaves the copies where they are.
  void StopReplay();
  void Reset();
  void Step(float deltaTime);

  // The component classes, by name, that would move a copy by themselves and are therefore taken off it.
  void AddRemovableComponentTypes(const std::vector<std::string>& types);
  void SetDefaultRemovableComponents();

  // For the puppeteers.
  void RemoveUnwantedComponents(SceneObject& copy) const;
  void AddPuppeteer(Shared<ReplayObjectPuppeteer> puppeteer) {
    addedPuppeteers.push_back(std::move(puppeteer));
  }
  Vec2 ToCanvasCoords(const Vec2& screenPosition) const;

  Event<RecordPlayerState> stateChanged;
  Event<Shared<ISerializable>> eventReplayed;
  Shared<RecordablePrefabs> recordablePrefabs;
  // `recordablePrefabs`, unless code sets another.
  Shared<IRecordablePrefabExposer> recordablePrefabExposer;
  bool replayTouches = false;
  Ref<SceneObject> touchCanvas;
  Template touchPrefab;
  float replayRate = 1;

 private:
  void FirstFrame() override;
  void Frame() override;

  void SetState(RecordPlayerState state);
  void Load(const Shared<ISerializable>& loaded);
  void AddPuppeteerFor(const RecordObject& record);
  void DropPuppeteers();
  // True when none is left.
  bool FireDueEvents();
  void StepTouches();

  RecordPlayerState _state = RecordPlayerState::Idle;
  std::vector<std::string> removableComponentTypes;
  Shared<Recording> recording;
  std::vector<Shared<ReplayObjectPuppeteer>> puppeteers;
  std::vector<Shared<ReplayObjectPuppeteer>> addedPuppeteers;
  std::vector<Shared<TouchPuppeteer>> touchPuppeteers;
  float elapsedTime = 0;
  size_t nextEventIndex = 0;
  size_t nextTouchIndex = 0;
  Vec2 touchCanvasSize{0};
  Vec2 touchCanvasSizeRatio{1};
};

}  // namespace Pelorix::Pendrake
