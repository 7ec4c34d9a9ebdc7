#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the client's tests: each connection gets its own thread,
// reads one GET and answers what the handler says, optionally after a delay that ends early when the
// server stops (so a test never waits for a slow reply it no longer needs).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

struct CannedReply {
    int status = 200;
    std::string body;
    std::chrono::milliseconds delay{0};
};

class LoopbackServer {
  public:
    using Handler = std::function<CannedReply(const std::string& path)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:<port>" + path
    std::string url(const std::string& path) const;
    int requestsReceived() const { return requestsReceived_; }
    int repliesSent() const { return repliesSent_; }

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort();

  private:
    void acceptConnections();
    void serve(int connection);

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requestsReceived_{0};
    std::atomic<int> repliesSent_{0};
    std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::thread> connections_;  // touched by the accepting thread only, until it is joined
    std::thread acceptor_;
};

}  // namespace engine::testing
