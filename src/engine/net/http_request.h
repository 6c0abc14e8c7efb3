#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Pelorix {

enum class HttpMethod { Get, Post, Put };

// What to send. Bodies are bytes, and may hold zeros.
struct HttpMessage {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  std::string body;
  std::string contentType;
  float timeoutSeconds = 30;
  size_t maxResponseBytes = size_t{64} << 20;
};

struct HttpResponse {
  int status = 0;  // 0 when no server answered.
  std::string body;
  std::string error;  // Says what went wrong: the network, a limit, or a status outside 2xx.

  bool Succeeded() const { return error.empty(); }
};

// One exchange with a server, which never blocks: ask `IsDone` once a frame. Destroying it cancels it.
// Only http and https are spoken, in redirects too, and certificates are checked.
class HttpRequest {
 public:
  using Responder = std::function<HttpResponse(const HttpMessage&)>;

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string body, std::string contentType = "application/json");
  static HttpRequest Put(std::string url, std::string body,
                         std::string contentType = "application/octet-stream");
  // Makes text safe as one path segment or query value.
  static std::string Escape(const std::string& text);
  // For tests: while one is set, it answers every request in place of the network.
  static void SetResponder(Responder responder);

  explicit HttpRequest(HttpMessage message);
  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;
  ~HttpRequest();

  // Moves the exchange on as far as it can go without waiting.
  bool IsDone();
  void Cancel();
  // Meaningful once the request is done.
  const HttpResponse& Response() const { return _response; }

 private:
  class Transfer;

  void Finish(HttpResponse response);

  std::unique_ptr<Transfer> _transfer;
  HttpResponse _response;
};

}  // namespace Pelorix
