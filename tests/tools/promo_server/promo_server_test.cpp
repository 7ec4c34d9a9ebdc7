// promo-server started as a child process on a free port and asked over a plain socket: the four
// lists with "{base}" replaced, pictures, 404s, refused names and a bad command line.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "promo/feed_replies.h"
#include "promo/feed_requests.h"

// Every test starts the built binary as a child, reads what it prints through a pipe, and checks
// its answers or its exit code. A test that asks for pages waits on listeningPort first, since the
// child picks its own port and get needs the number. The ServerProcess has to stay in scope while
// requests are made, because its destructor stops the child. The fixture tests serve a small
// directory written afresh for each of them, while the sample test passes no --content.
extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kServer = std::string(SOLITAIRE_BIN_DIR) + "/promo-server";

// A failed connection, or an answer that does not begin with an HTTP/1.1 status line, leaves
// status at 0, so it shows up as a wrong status in the caller's check.
struct Reply {
    int status = 0;
    std::string body;
};

// One GET with exactly this request target (no client tidies the path first).
Reply get(int port, const std::string& target) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Reply reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // "Connection: close" matters because the loop below reads until the peer closes; on a
        // connection kept open it would go on waiting.
        std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        ::send(fd, request.data(), request.size(), 0);
        std::string raw;
        char buffer[4096];
        // Appending by count keeps zero bytes, which the test picture contains.
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) raw.append(buffer, static_cast<size_t>(n));
        std::sscanf(raw.c_str(), "HTTP/1.1 %d", &reply.status);
        size_t headersEnd = raw.find("\r\n\r\n");
        if (headersEnd != std::string::npos) reply.body = raw.substr(headersEnd + 4);
    }
    ::close(fd);
    return reply;
}

// The server as a child process, its standard output read through a pipe.
class ServerProcess {
  public:
    explicit ServerProcess(std::vector<std::string> arguments) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        // Goes in before the pointers are taken: inserting moves the strings, and pointers
        // collected earlier would dangle.
        arguments.insert(arguments.begin(), kServer);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // posix_spawn returns an error number and leaves the pid unspecified on failure, hence the
        // reset to -1, which the destructor and exitCode both test for.
        if (posix_spawn(&pid_, kServer.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        // With the parent's copy of the write end closed, a child that exits without printing
        // gives end of file here instead of a read that never returns.
        output_ = ::fdopen(pipeEnds[0], "r");
    }
    ~ServerProcess() {
        // Once exitCode has reaped the child its pid may belong to another process, so it must not
        // be signalled again.
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_) std::fclose(output_);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Blocks until the child prints a line or closes its output; the newline stays on, and end of
    // file gives an empty string.
    std::string firstLine() {
        char line[256] = {};
        if (!output_ || !std::fgets(line, sizeof line, output_)) return {};
        return line;
    }
    // The port of its "listening on PORT" line, or std::nullopt.
    std::optional<int> listeningPort() {
        int port = 0;
        std::string line = firstLine();
        // The newline proves the number is whole: "listening on 54321" cut short after "543" would
        // otherwise pass as port 543. back() is reached only after a match, so the line is not
        // empty.
        if (std::sscanf(line.c_str(), "listening on %d", &port) != 1 || line.back() != '\n') return std::nullopt;
        return port;
    }
    // Waits for the child to end by itself, so call it only where the server is expected to quit.
    // Death by a signal gives -1, as does a second call.
    int exitCode() {
        int status = 0;
        if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return -1;
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
    bool exited_ = false;
};

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class PromoServer : public ::testing::Test {
  protected:
    void SetUp() override {
        content_ = fs::temp_directory_path() / ("promo-server-test-" + std::to_string(::getpid()));
        fs::remove_all(content_);
        writeFile(content_ / "games.txt", "x*1*{base}/img/a.png*{base}/game/a*A*{base}");
        writeFile(content_ / "ad_config.txt", "a*b*c*true*3*8*3*10*1");
        writeFile(content_ / "big_games.txt", "{base}/game/b\t{base}/img/b.jpg\n");
        // The explicit length of 6 keeps the zero byte and the one after it; without it the string
        // would end at "PNG".
        writeFile(content_ / "img" / "a.png", std::string("\x89PNG\0\1", 6));
        // Lies beside img, not in it; its text is what the refused requests must never bring back.
        writeFile(content_ / "secret.txt", "not a picture");
    }
    void TearDown() override { fs::remove_all(content_); }

    fs::path content_;
};

TEST_F(PromoServer, ServesTheListsWithItsOwnAddress) {
    ServerProcess server({"--port", "0", "--content", content_.string()});
    std::optional<int> port = server.listeningPort();
    ASSERT_TRUE(port.has_value());
    // Port 0 asks for any free port, so the line has to name the one really bound, not repeat the
    // 0.
    ASSERT_GT(*port, 0);
    const std::string base = "http://127.0.0.1:" + std::to_string(*port);

    Reply games = get(*port, "/ad/get_games_from_qorvex2d.php?id=0&lang=zh");
    EXPECT_EQ(games.status, 200);
    EXPECT_EQ(games.body, "x*1*" + base + "/img/a.png*" + base + "/game/a*A*" + base);
    // Whatever the query, the path chooses the file.
    EXPECT_EQ(get(*port, "/ad/get_ad_config.php?package=147&lang=pt").body, "a*b*c*true*3*8*3*10*1");
    EXPECT_EQ(get(*port, "/ad/get_ad_config.php").body, "a*b*c*true*3*8*3*10*1");
    EXPECT_EQ(get(*port, "/newgame/bigad.php?id=1&lang=en").body, base + "/game/b\t" + base + "/img/b.jpg\n");

    Reply picture = get(*port, "/img/a.png");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.body, std::string("\x89PNG\0\1", 6));
}

TEST_F(PromoServer, AnswersNotFoundAndRefusesNamesOutsideThePictures) {
    ServerProcess server({"--port", "0", "--content", content_.string()});
    std::optional<int> port = server.listeningPort();
    ASSERT_TRUE(port.has_value());
    struct Case {
        const char* target;
        int status;
    };
    // A single bad name after /img/ expects 400, encoded or not; a target with a further slash
    // expects 404, like a picture that is absent.
    const Case cases[] = {
        {"/ad/new_more/new_more.php?id=0&lang=zh", 404},  // no more_games.txt in the directory
        {"/img/missing.png", 404},
        {"/games.txt", 404},
        {"/img/../secret.txt", 404},
        {"/img/..%2Fsecret.txt", 404},
        {"/img/%2e%2e", 400},
        {"/img/..", 400},
        {"/img/a%20b.png", 400},
        {"/img/", 404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Reply reply = get(*port, c.target);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.body.find("not a picture"), std::string::npos);
    }
}

TEST(PromoServerSample, ServesTwelveGamesTheGameCanRead) {
    ServerProcess server({"--port", "0"});
    std::optional<int> port = server.listeningPort();
    ASSERT_TRUE(port.has_value());
    const std::string base = "http://127.0.0.1:" + std::to_string(*port);

    // Addresses and parsers both come from promo, so this checks the server against the code that
    // reads its lists.
    std::optional<promo::FeedList> games = promo::parseGameList(get(*port, promo::gameListUrl("")).body);
    ASSERT_TRUE(games.has_value());
    ASSERT_EQ(games->size(), 12u);
    // The last check cuts this base off an image address to get its request target.
    for (const promo::FeedRecord& game : *games) EXPECT_TRUE(game.imageUrl.starts_with(base + "/img/"));
    std::optional<promo::FeedList> more = promo::parseMoreGameList(get(*port, promo::moreGameListUrl("")).body);
    ASSERT_TRUE(more.has_value());
    EXPECT_GE(more->size(), 5u);
    std::optional<promo::FeedList> big = promo::parseBigGameList(get(*port, promo::bigGameListUrl("")).body);
    ASSERT_TRUE(big.has_value());
    EXPECT_FALSE(big->empty());
    std::optional<promo::FeedList> ads = promo::parseAdConfigList(get(*port, promo::adConfigUrl("", 147, "en")).body);
    ASSERT_TRUE(ads.has_value());
    EXPECT_EQ(ads->size(), 6u);
    // The sample's pictures are drawn by the content generator, not committed.
    EXPECT_EQ(get(*port, (*games)[0].imageUrl.substr(base.size())).status, 404);
}

TEST(PromoServerCommandLine, ABadCommandLineExitsWithTwo) {
    const std::vector<std::vector<std::string>> commandLines = {
        {},
        {"--port"},
        {"--port", "x"},
        {"--port", "65536"},
        {"--port", "-1"},
        {"--port", "80a"},
        {"--content", "."},
        {"--port", "0", "--content"},
        {"--port", "0", "--content", "/no/such/directory"},
        {"--port", "0", "--colour", "red"},
    };
    for (const std::vector<std::string>& arguments : commandLines) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        ServerProcess server(arguments);
        // Reading to end of file first shows that no "listening" line came out before the exit.
        EXPECT_EQ(server.firstLine(), "");
        EXPECT_EQ(server.exitCode(), 2);
    }
}

}  // namespace
