#include "recording/integration/recording_manager.h"

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/net/http_request.h"
#include "framework/remoteconfig/remote_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "recording/library/gameplay_record_player.h"
#include "recording/library/gameplay_recorder.h"

namespace Pelorix {
namespace {

using Pendrake::RecorderState;
using Pendrake::RecordPlayerState;

constexpr float kLongestTutorialRecordingSeconds = 120;
constexpr const char* kListedGame = "FishingGame";

RecordingResponseJson ReadRow(const Value& row) {
  Log::Info("Parse: {}", LogExcerpt(row.ToJson()));
  const auto text = [&](const char* name) {
    const Value* member = row.Find(name);
    return member && member->IsText() ? member->AsText() : "";
  };
  return {text("game"), text("url"), text("playerid"), text("date"), text("id")};
}

// None unless the reply is a JSON array with objects in it.
std::vector<RecordingResponseJson> ReadListing(const std::string& reply) {
  std::vector<RecordingResponseJson> rows;
  try {
    const Value listing = Value::ParseJson(reply);
    for (const Value& row : listing.Items()) {
      if (row.IsMap()) rows.push_back(ReadRow(row));
    }
  } catch (const DataError&) {
    return {};
  }
  return rows;
}

}  // namespace

REGISTER_TYPE(RecordingManager);

void RecordingManager::Describe(Type<RecordingManager>& type) {
  type.Field("_GameplayRecorder", &RecordingManager::_GameplayRecorder)
      .Field("_GameplayRecordPlayer", &RecordingManager::_GameplayRecordPlayer)
      .Field("_Start", &RecordingManager::_Start)
      .Field("_End", &RecordingManager::_End)
      .Field("_ReplayStart", &RecordingManager::_ReplayStart);
}

void RecordingManager::FirstFrame() {
  Listen(_GameplayRecordPlayer->stateChanged, &RecordingManager::RecordingStopped);
  Listen(_GameplayRecordPlayer->eventReplayed, &RecordingManager::GameplayRecordPlayerOneventReplayed);
  Listen(TutorialManager::OnTutorialChanged, &RecordingManager::TutorialManagerOnOnTutorialChanged);
}

void RecordingManager::Frame() {
  if (Input::WasKeyReleased(_Start)) StartRecording();
  if (Input::WasKeyReleased(_End)) StopRecording();
  if (Input::WasKeyReleased(_ReplayStart)) PlaybackLatestReplay();
}

RecorderState RecordingManager::State() const { return _GameplayRecorder->state(); }
bool RecordingManager::IsReplaying() const {
  return _GameplayRecordPlayer->state() == RecordPlayerState::Playing;
}
void RecordingManager::StartRecording() { _GameplayRecorder->StartRecording(); }
void RecordingManager::PlaybackLatestReplay() { Start(ReplayLatest()); }

void RecordingManager::StopRecording() {
  _GameplayRecorder->StopRecording();
  _GameplayRecorder->UploadToServer();
}

void RecordingManager::TutorialManagerOnOnTutorialChanged(TutorialStepIds newStage, TutorialStepIds oldStage,
                                                          const std::string&, const std::string&) {
  const auto stopIfRecording = [this] {
    if (State() == RecorderState::Recording) StopRecording();
  };
  if (newStage == TutorialStepIds::Step12) stopIfRecording();
  if (oldStage != TutorialStepIds::Step1 || newStage != TutorialStepIds::Step2) return;
  if (!RemoteManager::Instance()->GetBool("record_tutorial", false)) return;
  StartRecording();
  CallAfter(kLongestTutorialRecordingSeconds, stopIfRecording);
}

void RecordingManager::RecordingStopped(RecordPlayerState state) {
  if (state != RecordPlayerState::Idle && state != RecordPlayerState::IdleSaved) return;
  _GameplayRecorder->Owner().SetActive(true);
  Log::Info("Record Playback Stopped");
}

void RecordingManager::GameplayRecordPlayerOneventReplayed(const Shared<Pendrake::ISerializable>& payload) {
  if (!payload) return Log::Info("EventData is Null!");
  const auto button = payload.As<Pendrake::ButtonEvent>();
  if (!button) return Log::Info("A recorded event of another kind was passed over");
  Log::Info("RECORDED EVENT HAPPENED: Menu Opened: {}", button->ButtonPressed());
}

Routine RecordingManager::ReplayLatest() {
  co_await FetchRecordings(_GameplayRecorder->recordingServer, kListedGame);
  if (recordingResponses.empty()) {
    Log::Error("No Recordings Found!!");
    co_return;
  }
  Log::Info("Starting to download: {}", LogExcerpt(recordingResponses.front().url));
  co_await DownloadFile(recordingResponses.front().url);
}

Routine RecordingManager::FetchRecordings(std::string server, std::string gameName) {
  HttpRequest request = HttpRequest::Get(server + "/api/recordings/latest/" + gameName);
  co_await Until([&] { return request.IsDone(); });
  if (!request.Response().Succeeded()) {
    Log::Error("Error getting to {}: {}", server, request.Response().error);
    co_return;
  }
  Log::Info("Response: {}", LogExcerpt(request.Response().body));
  if (auto rows = ReadListing(request.Response().body); !rows.empty()) {
    recordingResponses = std::move(rows);
  } else {
    Log::Info("No recordings");
  }
}

Routine RecordingManager::DownloadFile(std::string url) {
  // The client speaks only http and https, whatever the listing names.
  HttpRequest request = HttpRequest::Get(url);
  co_await Until([&] { return request.IsDone(); });
  try {
    if (!request.Response().Succeeded()) throw EngineError(request.Response().error);
    _GameplayRecordPlayer->LoadFromBytes(request.Response().body);
  } catch (const EngineError& error) {
    Log::Error("Error downloading to {}: {}", LogExcerpt(url), LogExcerpt(error.what()));
    co_return;
  }
  if (_GameplayRecordPlayer->HasRecording()) Replay();
}

void RecordingManager::Replay() {
  Log::Info("Download Complete");
  _GameplayRecorder->Owner().SetActive(false);
  _GameplayRecordPlayer->StartReplay();
  if (!IsReplaying()) _GameplayRecorder->Owner().SetActive(true);
}

}  // namespace Pelorix
