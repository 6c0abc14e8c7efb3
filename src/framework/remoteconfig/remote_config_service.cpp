/*
 * Holds one map of configuration values, filled from the bundled files on construction and
 * overlaid by a server's answer in Fetch. Whatever the outcome, Fetch reports through
 * FetchCompleted, and its origin tells whether an answer was taken.
 */
#include "framework/remoteconfig/remote_config_service.h"

#include "engine/net/http_request.h"
#include "engine/reflect/content.h"

namespace Pelorix {
namespace {

constexpr size_t kLargestAnswerBytes = 1 << 20;

}  // namespace

RemoteConfigService::RemoteConfigService() {
  for (const std::string& file : Content::List("remote", ".yaml")) {
    // Each file is guarded by itself, so an unreadable one does not keep the rest from loading.
    // Where two files share a key, the one read later wins.
    Guarded(nullptr, [&] {
      const Value bundled = Content::ReadYaml(file);
      for (const auto& [key, value] : bundled.Members()) _values.Set(key, value);
    });
  }
}

Routine RemoteConfigService::Fetch(std::string server, std::string userId, std::string environment) {
  if (server.empty()) {
    FetchCompleted.Raise(Origin::Bundled);
    co_return;
  }
  HttpRequest request({
      .url = fmt::format("{}?userId={}&environment={}", server, HttpRequest::Escape(userId),
                         HttpRequest::Escape(environment)),
      .maxResponseBytes = kLargestAnswerBytes,
  });
  co_await Until([&] { return request.IsDone(); });

  const HttpResponse& response = request.Response();
  const bool taken = response.Succeeded() && TakeAnswer(response.body);
  if (!taken)
    Log::Warning("No remote configuration: {}", response.Succeeded() ? "malformed answer" : response.error);
  FetchCompleted.Raise(taken ? Origin::Remote : Origin::Bundled);
}

bool RemoteConfigService::TakeAnswer(const std::string& body) {
  try {
    const Value answer = Value::ParseJson(body);
    // Parsing has finished by now, so malformed text has changed nothing. Keys that the answer
    // lacks keep their bundled values.
    for (const auto& [key, value] : answer.Members()) _values.Set(key, value);
    return answer.IsMap();
  } catch (const DataError&) {
    return false;
  }
}

}  // namespace Pelorix
