/*
 * Runs an HTTP exchange through curl's multi interface, moved on by polling instead of a thread
 * that waits. The constructor settles a request at once if its address is refused or a test
 * responder answers; otherwise it creates a Transfer, which each call of IsDone drives further.
 * Every ending goes through Finish, which destroys the Transfer and stores the response. A request
 * is therefore done exactly when it holds no Transfer.
 */
#include "engine/net/http_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/memory.h"

namespace Pelorix {
namespace {

// curl reports a null from its allocator as a request that failed, which a caller takes for the network's
// fault and tries again. Its name look-ups run on a thread of their own, which the hooks allow for.
const bool kCurlAllocator = [] {
  curl_global_init_mem(
      CURL_GLOBAL_DEFAULT, AllocateOrEnd, [](void* memory) { std::free(memory); }, ReallocateOrEnd,
      DuplicateOrEnd, AllocateZeroedOrEnd);
  return true;
}();

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

HttpRequest::Responder& TestResponder() {
  // Created on first use, so it can be set from any file without regard to the order in which
  // globals are initialised.
  static HttpRequest::Responder responder;
  return responder;
}

// Left to itself, curl would guess a protocol for an address that names none.
bool IsWebAddress(const std::string& url) {
  const auto startsWith = [&](std::string_view scheme) {
    return curl_strnequal(url.c_str(), scheme.data(), scheme.size()) != 0;
  };
  // curl reads the address as a C string and would stop at a zero byte, asking for a shorter
  // address than the caller gave.
  return (startsWith("http://") || startsWith("https://")) && url.find('\0') == std::string::npos;
}

}  // namespace

// The curl side of a request. It stays at one address, since curl points into it.
class HttpRequest::Transfer {
 public:
  explicit Transfer(HttpMessage message) : _message(std::move(message)) {
    Set(CURLOPT_URL, _message.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    // Zero would mean no time limit to curl, so a timeout of 0.0004 seconds, which truncates to 0,
    // becomes 1 millisecond.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, long{TruncateToInt(_message.timeoutSeconds * 1000)}));
    // Keeps curl from using signals for its timeouts, which would not suit a program with several
    // threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, cancelling waits for a name look-up that is under way.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, _errorText);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (_message.method != HttpMethod::Get) AttachBody();
    curl_multi_add_handle(_multi, _easy);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // The easy handle has to leave the multi handle before either is cleaned up. The header list
    // goes last because curl uses it without copying it.
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_multi_cleanup(_multi);
    curl_slist_free_all(_headers);
  }

  std::optional<HttpResponse> Poll() {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(_multi, &count); code != CURLM_OK) {
      return HttpResponse{.error = curl_multi_strerror(code)};
    }
    // There is one transfer in this multi handle, so a message here means that it has ended. The
    // count is not needed.
    const CURLMsg* done = curl_multi_info_read(_multi, &count);
    if (!done) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // The received bytes are moved out, so a response can be taken only once; IsDone destroys the
    // Transfer right after.
    return HttpResponse{static_cast<int>(status), std::move(_received), ErrorText(done->data.result)};
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    // The option call is variadic and converts nothing, so numbers must arrive exactly as long or
    // curl_off_t. That is why callers write 1L and cast sizes.
    curl_easy_setopt(_easy, option, value);
  }

  void AttachBody() {
    // An explicit size lets the body hold zero bytes. curl does not copy the body, so it must stay
    // unchanged in _message until the transfer ends.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_message.body.size()));
    Set(CURLOPT_POSTFIELDS, _message.body.data());
    if (_message.method == HttpMethod::Put) {
      // The body options make this a POST, and only the verb is replaced.
      Set(CURLOPT_CUSTOMREQUEST, "PUT");
      // A redirected upload must keep its body, or an empty one would be reported as a success.
      Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    }
    _headers = curl_slist_append(_headers, ("Content-Type: " + _message.contentType).c_str());
    // A header without a value removes the one curl may add itself, which would make it wait for
    // the server's consent before sending a body.
    _headers = curl_slist_append(_headers, "Expect:");
    Set(CURLOPT_HTTPHEADER, _headers);
  }

  std::string ErrorText(CURLcode code) const {
    if (code == CURLE_OK) return "";
    // Receive causes this code by refusing bytes, so it is reported as the size limit.
    if (code == CURLE_WRITE_ERROR) return fmt::format("Response exceeds {} bytes", _message.maxResponseBytes);
    return _errorText[0] != '\0' ? _errorText : curl_easy_strerror(code);
  }

  static size_t Receive(char* bytes, size_t /*itemSize*/, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes curl abort. The limit itself is allowed: with 8 of 10
    // bytes received, 2 more fit and 3 do not.
    if (transfer._received.size() + count > transfer._message.maxResponseBytes) return 0;
    transfer._received.append(bytes, count);
    return count;
  }

  HttpMessage _message;
  std::string _received;
  char _errorText[CURL_ERROR_SIZE] = {};
  CURL* _easy = curl_easy_init();
  CURLM* _multi = curl_multi_init();
  curl_slist* _headers = nullptr;
};

HttpRequest HttpRequest::Get(std::string url) { return HttpRequest({.url = std::move(url)}); }

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  return HttpRequest({HttpMethod::Post, std::move(url), std::move(body), std::move(contentType)});
}

HttpRequest HttpRequest::Put(std::string url, std::string body, std::string contentType) {
  return HttpRequest({HttpMethod::Put, std::move(url), std::move(body), std::move(contentType)});
}

std::string HttpRequest::Escape(const std::string& text) {
  // The text is allocated by curl and has to go back through curl_free.
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
  return escaped ? escaped.get() : "";
}

void HttpRequest::SetResponder(Responder responder) { TestResponder() = std::move(responder); }

HttpRequest::HttpRequest(HttpMessage message) {
  // Tested before the responder, so a test sees bad addresses refused just as they are in real
  // use.
  if (!IsWebAddress(message.url)) {
    Finish({.error = "Not an http or https address"});
  } else if (TestResponder()) {
    Finish(TestResponder()(message));
  } else {
    _transfer = std::make_unique<Transfer>(std::move(message));
  }
}

// Defined here because Transfer is incomplete in the header. A move passes on the pointer and
// leaves the Transfer where curl expects it.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() {
  if (!_transfer) return true;
  if (std::optional<HttpResponse> response = _transfer->Poll()) Finish(std::move(*response));
  return !_transfer;
}

void HttpRequest::Cancel() {
  // A finished request keeps the response it has.
  if (_transfer) Finish({.error = "Cancelled"});
}

void HttpRequest::Finish(HttpResponse response) {
  _transfer.reset();
  _response = std::move(response);
  const bool goodStatus = _response.status >= 200 && _response.status < 300;
  // An earlier error takes precedence. A plain 404 becomes "HTTP 404" and keeps its body.
  if (_response.error.empty() && !goodStatus) _response.error = fmt::format("HTTP {}", _response.status);
}

}  // namespace Pelorix
