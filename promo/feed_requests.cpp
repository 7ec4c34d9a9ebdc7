/*
 * Builds the request addresses by joining the base, a fixed path and its query.
 */
#include "promo/feed_requests.h"

namespace promo {

std::string baseUrl(const ServerAddress& server) {
    // The port is written even when it is 80. No "/" ends the base, because each path starts with
    // one.
    return server.scheme + "://" + server.host + ":" + std::to_string(server.port);
}

std::string gameListUrl(std::string_view base) {
    return std::string(base) + std::string(kGameListPath) + "?id=0&lang=zh";
}

std::string moreGameListUrl(std::string_view base) {
    return std::string(base) + std::string(kMoreGameListPath) + "?id=0&lang=zh";
}

std::string bigGameListUrl(std::string_view base) {
    return std::string(base) + std::string(kBigGameListPath) + "?id=1&lang=en";
}

std::string adConfigUrl(std::string_view base, int package, std::string_view language) {
    // The language goes in as it stands, without escaping.
    return std::string(base) + std::string(kAdConfigPath) + "?package=" + std::to_string(package) +
           "&lang=" + std::string(language);
}

}  // namespace promo
