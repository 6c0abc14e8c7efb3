#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/platform/input.h"
#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

namespace Pendrake {
class GameplayRecorder;
class GameplayRecordPlayer;
class ISerializable;
enum class RecorderState : int;
enum class RecordPlayerState : int;
}  // namespace Pendrake

// One row of the recording server's listing.
struct RecordingResponseJson {
  std::string game;
  std::string url;
  std::string playerid;
  std::string date;
  std::string id;
};

// Records the opening tutorial and uploads it when the remote configuration asks for that, and can replay the
// latest upload. It must not sit under the recorder, which is switched off during a replay.
class RecordingManager : public Component {
 public:
  static void Describe(Type<RecordingManager>& type);

  Pendrake::RecorderState State() const;
  bool IsReplaying() const;
  void StartRecording();
  // Uploads whatever the recorder holds, even when it was not recording.
  void StopRecording();
  void PlaybackLatestReplay();

 private:
  void FirstFrame() override;
  void Frame() override;

  void TutorialManagerOnOnTutorialChanged(TutorialStepIds newStage, TutorialStepIds oldStage,
                                          const std::string& from, const std::string& fromId);
  void RecordingStopped(Pendrake::RecordPlayerState state);
  void GameplayRecordPlayerOneventReplayed(const Shared<Pendrake::ISerializable>& payload);

  Routine ReplayLatest();
  Routine FetchRecordings(std::string server, std::string gameName);
  // Replays what it gets, when that is a recording.
  Routine DownloadFile(std::string url);
  void Replay();

  Ref<Pendrake::GameplayRecorder> _GameplayRecorder;
  Ref<Pendrake::GameplayRecordPlayer> _GameplayRecordPlayer;
  // These work in release builds too, and the end key uploads.
  Key _Start = Key::None;
  Key _End = Key::None;
  Key _ReplayStart = Key::None;
  // The last good listing, latest first.
  std::vector<RecordingResponseJson> recordingResponses;
};

}  // namespace Pelorix
