#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "playtest/playtest.h"

namespace Pelorix {

// An HTTP server on a free port of this machine. Give it its routes, then call Serve.
class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override { stop(); }

  // Returns its address, without a trailing slash.
  std::string Serve() {
    const int port = bind_to_any_port("127.0.0.1");
    _thread = std::jthread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
    return "http://127.0.0.1:" + std::to_string(port);
  }

 private:
  std::jthread _thread;
};

// The network runs on the real clock.
inline void AwaitNetwork(const std::string& what, const std::function<bool()>& done) {
  Playtest::Until(what, [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return done();
  });
}

}  // namespace Pelorix
