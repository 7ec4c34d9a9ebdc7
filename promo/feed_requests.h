#pragma once
// Where the four lists are fetched: the promotion server is a setting (scheme, host, port), and each
// request is a fixed path with its query on that server.

#include <string>
#include <string_view>

namespace promo {

struct ServerAddress {
    std::string scheme = "http";
    std::string host;
    int port = 80;
};

// "scheme://host:port", the base every request address starts with.
std::string baseUrl(const ServerAddress& server);

// The paths the server answers, without their queries.
inline constexpr std::string_view kGameListPath = "/ad/get_games_from_qorvex2d.php";
inline constexpr std::string_view kMoreGameListPath = "/ad/new_more/new_more.php";
inline constexpr std::string_view kBigGameListPath = "/newgame/bigad.php";
inline constexpr std::string_view kAdConfigPath = "/ad/get_ad_config.php";

// The whole request addresses.
std::string gameListUrl(std::string_view base);
std::string moreGameListUrl(std::string_view base);
std::string bigGameListUrl(std::string_view base);
// `language` is one of the game's two-letter codes ("en", "pt", ...).
std::string adConfigUrl(std::string_view base, int package, std::string_view language);

}  // namespace promo
