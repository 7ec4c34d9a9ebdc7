/*
 * Serves canned HTTP replies over loopback sockets. The constructor binds and listens, then starts
 * a thread that accepts connections and gives each one its own thread, which reads the request,
 * asks the handler, waits out the delay and sends the reply. The destructor raises a stop flag
 * that the accept loop polls and that wakes delayed replies, then joins the threads before closing
 * the listening socket.
 */
#include "tests/engine/services/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine::testing {

namespace {

// A socket bound to 127.0.0.1 on a port the system picks; its port goes to `port`.
int bindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The zeroed address asks for port 0, which lets the system choose; getsockname then reads the
    // chosen port back.
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// The path of the request line "GET <path> HTTP/1.1", read up to the blank line ending the header.
std::string readRequestPath(int connection) {
    std::string request;
    char buffer[4096];
    // A header may arrive in several pieces, so reading goes on until the blank line or until 64
    // KiB are held. A connection that ends earlier yields an empty path.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        request.append(buffer, static_cast<size_t>(got));
    }
    size_t start = request.find(' ');
    size_t end = request.find(' ', start + 1);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 on are taken:
    // "/a".
    return start == std::string::npos || end == std::string::npos
               ? std::string{}
               : request.substr(start + 1, end - start - 1);
}

bool sendAll(int connection, const std::string& data) {
    for (size_t sent = 0; sent < data.size();) {
        // send may accept only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test process.
        ssize_t put = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) return false;  // the client gave up, as it does for a body too large
        sent += static_cast<size_t>(put);
    }
    return true;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = bindLoopback(port_);
    if (listener_ >= 0 && listen(listener_, 16) == 0)
        acceptor_ = std::thread(&LoopbackServer::acceptConnections, this);
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a thread in serve cannot check the flag, miss the
        // notification and then sleep through its whole delay.
        stopping_ = true;
    }
    stopped_.notify_all();
    // The acceptor goes first because it appends to connections_; once it has ended, the list can
    // be walked.
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    if (listener_ >= 0) close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackServer::closedPort() {
    int port = 0;
    int fd = bindLoopback(port);
    if (fd >= 0) close(fd);  // freed again at once: nothing listens there, so a connection is refused
    return port;
}

void LoopbackServer::acceptConnections() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms timeout brings the loop back to stopping_ even when no client connects.
        if (poll(&waiting, 1, 20) <= 0) continue;
        int connection = accept(listener_, nullptr, nullptr);
        if (connection >= 0) connections_.emplace_back(&LoopbackServer::serve, this, connection);
    }
}

void LoopbackServer::serve(int connection) {
    std::string path = readRequestPath(connection);
    ++requestsReceived_;
    // Called without a lock on the connection's own thread, so a handler must cope with
    // overlapping calls.
    CannedReply reply = handler_(path);
    {
        std::unique_lock lock(mutex_);
        stopped_.wait_for(lock, reply.delay, [this] { return stopping_.load(); });
    }
    std::string header = "HTTP/1.1 " + std::to_string(reply.status) +
                         " Canned\r\nContent-Length: " + std::to_string(reply.body.size()) +
                         "\r\nConnection: close\r\n\r\n";
    // A reply counts only once header and body have both been handed over in full.
    if (!stopping_ && sendAll(connection, header) && sendAll(connection, reply.body)) ++repliesSent_;
    close(connection);
}

}  // namespace engine::testing
