// The request addresses the server is asked, byte for byte.
#include "promo/feed_requests.h"

#include <gtest/gtest.h>

namespace promo {
namespace {

// Builds the base address once from scheme, host and port, passes it to the four address functions
// and compares whole strings, so a change in path, parameter order or fixed value shows up.
TEST(FeedRequests, AddressesOnTheConfiguredServer) {
    const std::string base = baseUrl(ServerAddress{"http", "127.0.0.1", 8080});
    EXPECT_EQ(base, "http://127.0.0.1:8080");
    EXPECT_EQ(gameListUrl(base), "http://127.0.0.1:8080/ad/get_games_from_qorvex2d.php?id=0&lang=zh");
    EXPECT_EQ(moreGameListUrl(base), "http://127.0.0.1:8080/ad/new_more/new_more.php?id=0&lang=zh");
    EXPECT_EQ(bigGameListUrl(base), "http://127.0.0.1:8080/newgame/bigad.php?id=1&lang=en");
    EXPECT_EQ(adConfigUrl(base, 147, "pt"), "http://127.0.0.1:8080/ad/get_ad_config.php?package=147&lang=pt");
}

// The port is written out even when it is the scheme's usual one.
TEST(FeedRequests, TheSchemeAndPortAreSettings) {
    EXPECT_EQ(baseUrl(ServerAddress{"https", "promo.example.org", 443}), "https://promo.example.org:443");
}

}  // namespace
}  // namespace promo
