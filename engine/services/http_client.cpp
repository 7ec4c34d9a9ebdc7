/*
 * Carries GET requests from the game thread to a worker thread and their replies back. get() files
 * the callback under a new id in waiting_ and queues a plain Request; run() takes the queue,
 * drives the transfers through curl's multi interface and queues the results; deliverCompleted()
 * matches each result to its callback by id. The mutex covers only the two queues and the stop
 * flag, and is held just long enough to swap or append. Everything about callbacks stays on the
 * game thread.
 */
#include "engine/services/http_client.h"

#include <curl/curl.h>

#include "engine/core/director.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// One transfer in flight on the worker thread.
struct Transfer {
    Transfer(uint64_t requestId, CURL* handle) : id(requestId), easy(handle) {}
    // The handle must have left the multi handle by now, which is why TransferSet removes it
    // before destroying a Transfer.
    ~Transfer() { curl_easy_cleanup(easy); }
    // curl holds the addresses of this object and of its error buffer, so a Transfer must stay
    // where it was created; TransferSet's map stores pointers to it for that reason.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    uint64_t id;
    CURL* easy;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

size_t appendBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Comparing with the room left avoids a sum that could overflow, and the subtraction cannot
    // wrap because the body never grows past the limit. With 8,388,000 of the 8,388,608 bytes
    // used, a piece of 608 is still taken and one of 609 ends the transfer.
    if (bytes > HttpClient::kMaxBodyBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0;  // makes curl abort at once instead of reading the rest
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// The easy handle for one request, or null when curl cannot make one.
std::unique_ptr<Transfer> makeTransfer(uint64_t id, const std::string& url,
                                       std::chrono::milliseconds connectTimeout,
                                       std::chrono::milliseconds totalTimeout) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    // From here the Transfer owns the handle and frees it on every path.
    auto transfer = std::make_unique<Transfer>(id, easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // time-outs by signal are not thread-safe
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    return transfer;
}

HttpResponse describe(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    // Checked before the curl result, since a refused piece reaches us only as a general write
    // error that would hide the real reason.
    if (transfer.tooLarge) {
        response.error = "reply body larger than " + std::to_string(HttpClient::kMaxBodyBytes) + " bytes";
    } else if (result != CURLE_OK) {
        // curl does not fill the buffer for every failure; the generic text for the code stands in
        // when it is empty.
        response.error = transfer.error[0] ? transfer.error : curl_easy_strerror(result);
    } else {
        response.body = std::move(transfer.body);  // only a whole body is worth handing on
        // Redirects are not followed by default, so a 302 ends up here as a failure with the error
        // "HTTP status 302".
        response.succeeded = response.statusCode >= 200 && response.statusCode <= 299;
        if (!response.succeeded) response.error = "HTTP status " + std::to_string(response.statusCode);
    }
    return response;
}

// The transfers in flight, driven by the worker thread alone.
class TransferSet {
  public:
    explicit TransferSet(CURLM* multi) : multi_(multi) {}
    ~TransferSet() {
        // Runs before running_ is destroyed, so each handle is detached while it still exists.
        for (auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_, easy);
    }
    TransferSet(const TransferSet&) = delete;
    TransferSet& operator=(const TransferSet&) = delete;

    // False when curl cannot take the transfer on.
    bool start(uint64_t id, const std::string& url, std::chrono::milliseconds connectTimeout,
               std::chrono::milliseconds totalTimeout) {
        auto transfer = makeTransfer(id, url, connectTimeout, totalTimeout);
        // On failure the handle was not added, so the local Transfer can simply free it.
        if (!transfer || curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) return false;
        CURL* easy = transfer->easy;
        running_.emplace(easy, std::move(transfer));
        return true;
    }

    // Moves every transfer along; each one that ends goes to finish(id, response), in the order
    // they ended.
    template <class Finish>
    void advance(Finish&& finish) {
        int active = 0;
        curl_multi_perform(multi_, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto done = running_.find(message->easy_handle);
            Transfer& transfer = *done->second;
            // The message is read first because removing the handle invalidates it, and the
            // transfer is erased last because describe() and the removal still need it.
            finish(transfer.id, describe(transfer, message->data.result));
            curl_multi_remove_handle(multi_, transfer.easy);
            running_.erase(done);
        }
    }

    // Sleeps until a socket is ready, a curl timer is due, or another thread calls wakeup.
    void wait() { curl_multi_poll(multi_, nullptr, 0, 1000, nullptr); }

  private:
    CURLM* multi_;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running_;
};

}  // namespace

HttpClient* HttpClient::getInstance() {
    // Runs once, so a failed start stays null for the rest of the program. The hook calls
    // getInstance() itself and therefore must not run until this initialiser has returned.
    static std::unique_ptr<HttpClient> client = [] {
        installFrameHook();
        return create();
    }();
    return client.get();
}

void HttpClient::installFrameHook() {
    Director::getInstance()->addFrameHook([] {
        if (HttpClient* client = getInstance()) client->deliverCompleted();
    });
}

std::unique_ptr<HttpClient> HttpClient::create() {
    std::unique_ptr<HttpClient> client(new HttpClient);
    if (!client->init()) {
        log("http: cannot start libcurl");
        return nullptr;
    }
    return client;
}

bool HttpClient::init() {
    // Global initialisation happens once per process and its result is shared by all clients,
    // including those made with create().
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) return false;
    multi_ = curl_multi_init();
    if (!multi_) return false;
    // Started last, because run() uses multi_ from its first line.
    worker_ = std::thread(&HttpClient::run, this);
    return true;
}

HttpClient::~HttpClient() {
    // A client whose init() failed has no worker to stop. Otherwise the order matters: set the
    // flag, wake the worker out of its poll, join it, and only then free multi_, which the
    // worker's TransferSet uses until run() returns.
    if (worker_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        worker_.join();
    }
    curl_multi_cleanup(multi_);
}

void HttpClient::get(const std::string& url, const std::string& tag, HttpCallback callback) {
    uint64_t id = nextId_++;
    waiting_.emplace(id, Waiting{tag, std::move(callback)});
    {
        std::lock_guard lock(mutex_);
        // The time-outs are copied into the request, so the worker never reads the members that
        // setTimeouts() changes.
        pending_.push_back(Request{id, url, connectTimeout_, totalTimeout_});
    }
    // If the worker is not polling at this moment, the wakeup makes its next poll return at once,
    // so the request does not wait out the one-second limit.
    curl_multi_wakeup(multi_);
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    connectTimeout_ = connect;
    totalTimeout_ = total;
}

void HttpClient::deliverCompleted() {
    std::deque<Completed> finished;
    {
        std::lock_guard lock(mutex_);
        // Swapping the queue out lets the callbacks run without the lock; a callback that calls
        // get() would otherwise block on the mutex its own thread holds.
        finished.swap(completed_);
    }
    for (Completed& done : finished) {
        // Taking the entry out first lets the callback add new requests to waiting_ without
        // disturbing the one being served.
        auto waiting = waiting_.extract(done.id);
        if (waiting.empty()) continue;
        done.response.tag = std::move(waiting.mapped().tag);
        waiting.mapped().callback(done.response);
    }
}

void HttpClient::run() {
    TransferSet transfers(multi_);
    for (;;) {
        std::vector<Request> fresh;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;  // the transfer set cancels what is still running
            fresh.swap(pending_);
        }
        std::vector<Completed> finished;
        auto finish = [&](uint64_t id, HttpResponse response) {
            finished.push_back({id, std::move(response)});
        };
        // A request that cannot start goes through the same finish path, so its callback still
        // gets a reply.
        for (Request& request : fresh) {
            if (!transfers.start(request.id, request.url, request.connectTimeout, request.totalTimeout)) {
                HttpResponse failure;
                failure.error = "cannot start the transfer";
                finish(request.id, std::move(failure));
            }
        }
        transfers.advance(finish);
        if (!finished.empty()) {
            std::lock_guard lock(mutex_);
            for (Completed& done : finished) completed_.push_back(std::move(done));
        }
        transfers.wait();
    }
}

}  // namespace engine
