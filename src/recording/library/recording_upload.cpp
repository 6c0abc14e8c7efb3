/*
 * Sends a recording to the server in two steps, as a routine that waits without blocking. The
 * metadata goes first as JSON, the reply names an id, and the stream is then put under that id. A
 * failure at any step is logged and ends the exchange, with no retry.
 */
#include "recording/library/recording_upload.h"

#include "engine/net/http_request.h"
#include "engine/platform/application.h"
#include "engine/reflect/value.h"

namespace Pelorix::Pendrake {
namespace {

// Empty when the reply names no id that is safe as one segment of a path.
std::string UploadIdIn(const std::string& reply) {
  try {
    const Value json = Value::ParseJson(reply);
    const Value& upload = json.At("upload");
    // The id may be a number or text: 42 and "42" both give "42".
    const std::string id = upload.IsNumber() ? std::to_string(upload.AsInt64()) : upload.AsText();
    // Escaping leaves dots as they are, so these two would still act as path steps and are
    // refused.
    return id == "." || id == ".." ? "" : HttpRequest::Escape(id);
  } catch (const DataError&) {
    return "";
  }
}

}  // namespace

std::string RecordingMetadata::ToJson() const {
  Value tagList = Value::List();
  for (const std::string& tag : tags) tagList.Add(tag);
  Value data = Value::Map();
  for (const auto& [name, number] : numberValues) data.Set(name, number);
  for (const auto& [name, text] : stringValues) data.Set(name, text);

  Value json = Value::Map();
  // The playerId member carries the kind of build, not a player.
  json.Set("game", game).Set("playerId", Application::IsDebugBuild() ? "Dev" : "Rel").Set("time", time);
  return json.Set("tags", tagList).Set("data", data).ToJson();
}

// The parameters are taken by value because the routine runs on after the caller's own strings may
// be gone.
Routine RecordingUploadExchange(std::string server, RecordingMetadata metadata, std::string stream) {
  const std::string endpoint = server + "/api/recordings/metadata";
  const std::string json = metadata.ToJson();
  HttpRequest request = HttpRequest::Post(endpoint, json);
  co_await Until([&] { return request.IsDone(); });
  if (!request.Response().Succeeded()) {
    Log::Error("Error posting to {}: {} metadata: {} payload size {} bytes", endpoint,
               request.Response().error, json, stream.size());
    co_return;
  }

  Log::Info("Metadata send complete");
  // Taken before request is assigned again below, which replaces this response.
  const std::string id = UploadIdIn(request.Response().body);
  // Also reached when the reply does not parse or its id was refused.
  if (id.empty()) {
    Log::Error("Upload failed: metadata request received empty response");
    co_return;
  }

  // The stream is moved out here, so its size can be logged only before this line.
  request = HttpRequest::Put(server + "/api/recordings/upload/" + id, std::move(stream));
  co_await Until([&] { return request.IsDone(); });
  if (request.Response().Succeeded()) {
    Log::Info("Upload complete!");
  } else {
    Log::Error("Error uploading: {}", request.Response().error);
  }
}

}  // namespace Pelorix::Pendrake
