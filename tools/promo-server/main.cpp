// promo-server: a promotion server on this machine, for playing and testing the promotion feed
// without the network. Serves the four lists from text files (with "{base}" standing for its own
// address) and the pictures of one directory.
//   promo-server --port PORT [--content DIR]
#include <httplib.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "promo/feed_requests.h"
#include "promo/reply_checks.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    // Stays -1 until --port is read. parseCommandLine refuses a negative port, which is what makes
    // the flag mandatory, while --content may be left out.
    int port = -1;
    fs::path content = PROMO_SERVER_SAMPLE_DIR;
};

// Which file answers each list's path, whatever the query.
struct ListFile {
    std::string_view path;
    const char* file;
};
constexpr ListFile kListFiles[] = {
    {promo::kGameListPath, "games.txt"},
    {promo::kMoreGameListPath, "more_games.txt"},
    {promo::kBigGameListPath, "big_games.txt"},
    {promo::kAdConfigPath, "ad_config.txt"},
};

// The whole text must be a decimal number from 0 to 65535. from_chars stops at the first character
// it cannot use, so "80x" parses as 80 and is refused only because end falls short of the text's
// end. "70000" parses in full and fails the range test.
std::optional<int> portNumber(std::string_view text) {
    int port = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc{} || end != text.data() + text.size() || port < 0 || port > 65535) return std::nullopt;
    return port;
}

// Reads the arguments as flag and value pairs; a repeated flag keeps its last value.
std::optional<Options> parseCommandLine(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string_view flag = argv[i];
        if (flag == "--port") {
            std::optional<int> port = portNumber(argv[i + 1]);
            if (!port) return std::nullopt;
            options.port = *port;
        } else if (flag == "--content") {
            options.content = argv[i + 1];
        } else {
            return std::nullopt;
        }
    }
    // An even argc means a flag without a value, which the loop never looks at: "--port 8080
    // --content" gives argc 4, and the loop stops after the first pair.
    if (argc % 2 == 0 || options.port < 0) return std::nullopt;
    return options;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    // The overload with an error code makes a failed lookup return false instead of throwing, so
    // it ends as nullopt like a missing file.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string withBase(std::string text, const std::string& base) {
    constexpr std::string_view kMark = "{base}";
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + base.size())) {
        text.replace(at, kMark.size(), base);
    }
    return text;
}

// The match is case-sensitive: "a.PNG" gets the general binary type.
const char* pictureType(const std::string& name) {
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return "image/jpeg";
    return "application/octet-stream";
}

void serveList(httplib::Server& server, const fs::path& file, const std::string& base, std::string_view path) {
    // The handler runs long after this function has returned, so it holds copies of file and base.
    // It reads the file on every request, so edits show without a restart and a missing list gives
    // a 404 rather than stopping the start.
    server.Get(std::string(path), [file, base](const httplib::Request&, httplib::Response& response) {
        std::optional<std::string> text = readFile(file);
        if (!text) {
            response.status = 404;
            return;
        }
        response.set_content(withBase(*text, base), "text/plain");
    });
}

void servePictures(httplib::Server& server, const fs::path& directory) {
    server.Get("/img/([^/]+)", [directory](const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.matches[1];
        // Must come before the join below, since the name is taken from the request and becomes
        // part of a file path.
        if (!promo::isPlainPictureName(name)) {
            response.status = 400;
            return;
        }
        std::optional<std::string> bytes = readFile(directory / name);
        if (!bytes) {
            response.status = 404;
            return;
        }
        response.set_content(*bytes, pictureType(name));
    });
}

// Binds to 127.0.0.1 only; port 0 takes a free one. The port bound, or -1.
int bind(httplib::Server& server, int port) {
    if (port == 0) return server.bind_to_any_port("127.0.0.1");
    return server.bind_to_port("127.0.0.1", port) ? port : -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parseCommandLine(argc, argv);
    if (!options) {
        std::cerr << "usage: promo-server --port PORT [--content DIR]  (PORT 0 to 65535; 0 picks a free one)\n";
        return 2;
    }
    std::error_code error;
    if (!fs::is_directory(options->content, error)) {
        std::cerr << "promo-server: no content directory " << options->content << "\n";
        return 2;
    }
    httplib::Server server;
    // Binding comes before the handlers are registered because they need the address: with port 0
    // the real number is known only now.
    int port = bind(server, options->port);
    if (port < 0) {
        std::cerr << "promo-server: cannot listen on 127.0.0.1 port " << options->port << "\n";
        return 1;
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    for (const ListFile& list : kListFiles) serveList(server, options->content / list.file, base, list.path);
    servePictures(server, options->content / "img");
    std::printf("listening on %d\n", port);
    // listen_after_bind blocks while the server runs, so without the flush a program reading this
    // line through a pipe could wait for the port indefinitely.
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
