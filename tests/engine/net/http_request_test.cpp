/*
 * Sends real requests to a server on the loopback interface and checks bodies, error texts and
 * cancelling. SetUp registers the handlers before the server starts and keeps its address, which
 * the tests put before their paths. The echo handler answers with method, content type and body,
 * so a reply shows what was sent.
 */
#include "engine/net/http_request.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/loopback_server.h"

namespace Pelorix {
namespace {

using namespace std::chrono_literals;

// Polls until the request is done, so a request that does not finish hangs the test.
HttpResponse Await(HttpRequest request) {
  while (!request.IsDone()) std::this_thread::sleep_for(1ms);
  return request.Response();
}

class HttpRequestTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
      response.body = request.method + " " + request.get_header_value("Content-Type") + " " + request.body;
    };
    _server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
    _server.Get("/redirect", [](const auto& request, auto& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    _server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(300ms); });
    _address = _server.Serve();
  }

  std::string RedirectTo(const std::string& url) {
    return _address + "/redirect?to=" + HttpRequest::Escape(url);
  }

  LoopbackServer _server;
  std::string _address;
};

TEST_F(HttpRequestTest, CarriesBinaryBodiesAndFollowsRedirects) {
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  const std::string bytes("a\0\xFF\0", 4);
  EXPECT_EQ(Await(HttpRequest::Post(_address + "/echo", bytes)).body, "POST application/json " + bytes);
  EXPECT_EQ(Await(HttpRequest::Put(_address + "/echo", bytes)).body, "PUT application/octet-stream " + bytes);
  const HttpResponse response = Await(HttpRequest::Get(RedirectTo("/echo")));
  EXPECT_TRUE(response.Succeeded());
  EXPECT_EQ(response.body, "GET  ");
}

TEST_F(HttpRequestTest, EveryFailureHasAnErrorText) {
  const std::pair<HttpMessage, std::string> cases[] = {
      {{.url = _address + "/missing"}, "404"},
      {{.url = "file:///etc/hostname"}, "http"},
      {{.url = _address.substr(7) + "/echo"}, "http"},
      {{.url = RedirectTo("file:///etc/hostname")}, "\"file\""},
      {{.url = _address + "/echo", .maxResponseBytes = 2}, "exceeds"},
      {{.url = _address + "/slow", .timeoutSeconds = 0.05f}, "timed out"},
  };
  for (const auto& [message, expected] : cases) {
    const HttpResponse response = Await(HttpRequest(message));
    EXPECT_NE(response.error.find(expected), std::string::npos) << message.url << ": " << response.error;
  }
}

TEST_F(HttpRequestTest, DoesNotWaitAndCanBeCancelled) {
  // The 300 ms of /slow leave time to see the request still running.
  HttpRequest request = HttpRequest::Get(_address + "/slow");
  EXPECT_FALSE(request.IsDone());
  request.Cancel();
  EXPECT_TRUE(request.IsDone());
  EXPECT_FALSE(request.Response().Succeeded());
}

}  // namespace
}  // namespace Pelorix
