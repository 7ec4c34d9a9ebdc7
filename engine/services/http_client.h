#pragma once
// HTTP GET requests for the promotion feed and its pictures. Transfers run on one worker thread, so
// the game never waits on the network; each reply is handed back on the game thread when the frame
// loop calls deliverCompleted(), in the order the transfers finished. A failure (no connection, a
// time-out, an error status, a body too large) is a reply that is not a success, never a crash.

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

struct HttpResponse {
    long statusCode = 0;     // 0 when no HTTP reply came at all
    bool succeeded = false;  // a 2xx reply whose body arrived whole
    std::string body;
    std::string error;  // why it did not succeed; empty on success
    std::string tag;    // the tag given with the request
};

using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient {
  public:
    static constexpr size_t kMaxBodyBytes = 8u << 20;

    // The game's client; on first use it makes the Director's frame loop deliver its replies. Null
    // when curl cannot start.
    static HttpClient* getInstance();
    // Hooks the game's client into the frame loop again, after Director::reset() dropped the hook.
    static void installFrameHook();
    // A client of one's own (tests): the caller runs deliverCompleted(). Null when curl cannot start.
    static std::unique_ptr<HttpClient> create();
    // Cancels the transfers still running; no callback runs afterwards.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET of `url` (http or https only). `callback` runs on the game thread with the reply.
    void get(const std::string& url, const std::string& tag, HttpCallback callback);
    // Runs the callbacks of the transfers finished so far. Game thread only.
    void deliverCompleted();

    // Apply to requests started afterwards.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);

  private:
    struct Request {
        uint64_t id;
        std::string url;
        std::chrono::milliseconds connectTimeout;
        std::chrono::milliseconds totalTimeout;
    };
    struct Completed {
        uint64_t id;
        HttpResponse response;
    };
    struct Waiting {
        std::string tag;
        HttpCallback callback;
    };

    HttpClient() = default;
    bool init();
    void run();

    // Game thread only. Callbacks never reach the worker, so whatever they hold is released on the
    // game thread too.
    std::unordered_map<uint64_t, Waiting> waiting_;
    uint64_t nextId_ = 1;
    std::chrono::milliseconds connectTimeout_{10'000};
    std::chrono::milliseconds totalTimeout_{30'000};

    std::mutex mutex_;  // guards the two queues and stopping_
    std::vector<Request> pending_;
    std::deque<Completed> completed_;
    bool stopping_ = false;

    void* multi_ = nullptr;  // the curl multi handle, used by the worker only (and to wake it)
    std::thread worker_;
};

}  // namespace engine
