/*
 * Tests the HTTP client against a small server run by the test itself, which answers by path
 * through route. Transfers go on in the background, while callbacks wait until the game thread
 * delivers them, so a test has to keep pumping to see a reply. Most tests pump their own client by
 * hand; the last one uses the game's shared client and lets the director's main loop do it. Waits
 * are bounded by a deadline, so a lost reply fails a test instead of hanging it.
 */
#include "engine/services/http_client.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/director.h"
#include "tests/engine/services/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::CannedReply;
using testing::LoopbackServer;

// Picks the reply from the path, which may carry a number: /slow/300 answers after 300 ms and
// /bytes/5 sends five characters. An unlisted path gets a 500, so a mistyped one cannot pass for
// success.
CannedReply route(const std::string& path) {
    if (path == "/hello") return {200, "hello, table"};
    if (path == "/missing") return {404, "no such page"};
    // The substr offsets are the prefix lengths, 6 for "/slow/" and 7 for "/bytes/". What follows
    // must start with digits, or the conversion throws.
    if (path.starts_with("/slow/"))
        return {200, "late", std::chrono::milliseconds(std::stoi(path.substr(6)))};
    if (path.starts_with("/bytes/")) return {200, std::string(std::stoul(path.substr(7)), 'x')};
    return {500, "unknown route"};
}

// Waits (delivering as the frame loop would) until `done` holds or a generous deadline passes.
template <class Done>
void pumpUntil(HttpClient& client, Done done) {
    // The condition is tested before each delivery, so nothing is delivered once it holds. Running
    // out of time is not reported here; the caller has to check its condition again.
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         !done() && std::chrono::steady_clock::now() < deadline;) {
        client.deliverCompleted();
        std::this_thread::sleep_for(1ms);
    }
}

class HttpClientTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests can use the client
    // without checking it.
    void SetUp() override { ASSERT_NE(client_, nullptr); }

    // One request, its reply checked to arrive on this (the game) thread.
    HttpResponse fetch(const std::string& url) {
        std::optional<HttpResponse> reply;
        std::thread::id deliveredOn;
        client_->get(url, "GET test", [&](const HttpResponse& response) {
            reply = response;
            deliveredOn = std::this_thread::get_id();
        });
        pumpUntil(*client_, [&] { return reply.has_value(); });
        EXPECT_TRUE(reply.has_value()) << "no reply for " << url;
        // A default-made id matches no running thread, so this fails too when no reply came.
        EXPECT_EQ(deliveredOn, std::this_thread::get_id());
        return reply.value_or(HttpResponse{});
    }

    // Declared before the client and so destroyed after it: the server is still there while the
    // client shuts its transfers down.
    LoopbackServer server_{&route};
    std::unique_ptr<HttpClient> client_ = HttpClient::create();
};

TEST_F(HttpClientTest, RepliesAreDescribedWhateverHappened) {
    struct Case {
        const char* name;
        std::string url;
        std::chrono::milliseconds totalTimeout;
        long status;
        bool succeeded;
        const char* errorPart;  // "" for no error at all
        std::string body;
    };
    const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/hello";
    // A body of exactly the cap must pass and one byte more must fail, which holds the limit as
    // inclusive.
    const std::string largest = std::to_string(HttpClient::kMaxBodyBytes);
    const std::string tooLarge = std::to_string(HttpClient::kMaxBodyBytes + 1);
    // Status 0 marks a request that got no reply: refused, timed out or of another scheme. A body
    // over the cap keeps its 200 but fails and arrives empty. "onnect" and "imed out" lack their
    // first letter so that either case matches.
    const Case cases[] = {
        {"success", server_.url("/hello"), 10s, 200, true, "", "hello, table"},
        {"not found", server_.url("/missing"), 10s, 404, false, "404", "no such page"},
        {"connection refused", closed, 10s, 0, false, "onnect", ""},
        {"slow past the time-out", server_.url("/slow/5000"), 200ms, 0, false, "imed out", ""},
        {"body at the cap", server_.url("/bytes/" + largest), 10s, 200, true, "",
         std::string(HttpClient::kMaxBodyBytes, 'x')},
        {"body over the cap", server_.url("/bytes/" + tooLarge), 10s, 200, false, "larger", ""},
        {"not http", "ftp://127.0.0.1/hello", 10s, 0, false, "ftp", ""},
        {"local file", "file:///etc/hostname", 10s, 0, false, "file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case because they share one client; the 200 ms limit would otherwise
        // carry over to the large bodies that follow.
        client_->setTimeouts(2s, c.totalTimeout);
        HttpResponse reply = fetch(c.url);
        EXPECT_EQ(reply.statusCode, c.status);
        EXPECT_EQ(reply.succeeded, c.succeeded);
        // Compared as a plain bool so that a mismatch prints two sizes and not the whole bodies,
        // which can be as long as the cap.
        EXPECT_TRUE(reply.body == c.body) << reply.body.size() << " bytes, wanted " << c.body.size();
        if (*c.errorPart) {
            EXPECT_NE(reply.error.find(c.errorPart), std::string::npos) << reply.error;
        } else {
            EXPECT_EQ(reply.error, "");
        }
        EXPECT_EQ(reply.tag, "GET test");
    }
}

TEST_F(HttpClientTest, ReplyWaitsForTheFrameLoop) {
    bool delivered = false;
    client_->get(server_.url("/hello"), "GET IMAGE", [&](const HttpResponse&) { delivered = true; });
    // This loop watches the server and leaves the client alone: pumpUntil would deliver the reply
    // and defeat the check below.
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         server_.repliesSent() == 0 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(server_.repliesSent(), 1);
    std::this_thread::sleep_for(50ms);  // time for the worker to finish reading, were it to call back itself
    EXPECT_FALSE(delivered);
    pumpUntil(*client_, [&] { return delivered; });
    EXPECT_TRUE(delivered);
}

TEST_F(HttpClientTest, RepliesComeInTheOrderTransfersFinish) {
    std::vector<std::string> tags;
    auto record = [&](const HttpResponse& response) { tags.push_back(response.tag); };
    // The slow request goes first and is held for 300 ms, so "fast" before "slow" shows delivery
    // by finish and not by request.
    client_->get(server_.url("/slow/300"), "slow", record);
    client_->get(server_.url("/hello"), "fast", record);
    pumpUntil(*client_, [&] { return tags.size() == 2; });
    EXPECT_EQ(tags, (std::vector<std::string>{"fast", "slow"}));
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsRunningTransfers) {
    // Counts the callback's lifetime: the captured copy adds an owner, and the count is back at 1
    // once the client has let go of every copy.
    auto keptByCallback = std::make_shared<int>(0);
    client_->get(server_.url("/slow/20000"), "GET test",
                 [keptByCallback](const HttpResponse&) { ++*keptByCallback; });
    // Waits for the request to reach the server, so that the client is destroyed with a transfer
    // under way and not one still to start.
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         server_.requestsReceived() == 0 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(server_.requestsReceived(), 1);

    auto started = std::chrono::steady_clock::now();
    client_.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s)
        << "waited for the transfer instead of cancelling it";
    EXPECT_EQ(keptByCallback.use_count(), 1) << "the callback outlived its client";
    // A cancelled request's callback is dropped without being called.
    EXPECT_EQ(*keptByCallback, 0);
}

TEST(GameHttpClientTest, DeliversThroughTheDirectorFrameLoop) {
    LoopbackServer server(&route);
    Director::reset();
    HttpClient::installFrameHook();  // the fresh director has not heard of the game's client yet
    ASSERT_NE(HttpClient::getInstance(), nullptr);

    std::optional<std::string> body;
    HttpClient::getInstance()->get(server.url("/hello"), "GET test",
                                   [&](const HttpResponse& response) { body = response.body; });
    for (auto deadline = std::chrono::steady_clock::now() + 10s;
         !body && std::chrono::steady_clock::now() < deadline;) {
        // Nothing here calls deliverCompleted, so a reply can arrive only if the installed hook
        // runs within the main loop.
        Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(body, "hello, table");
    Director::reset();
}

}  // namespace
}  // namespace engine
