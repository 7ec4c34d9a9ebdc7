#include "host/host_message.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The codes are the host's protocol: a value changed here is a message the host no longer understands.
TEST(HostMessage, CodesAreTheHostsProtocol) {
    using host::HostMessage;
    const std::pair<HostMessage, int> cases[] = {
        {HostMessage::kShare, 1},
        {HostMessage::kExitGame, 2},
        {HostMessage::kShowInterstitialAd, 3},
        {HostMessage::kShowMoreGames, 7},
        {HostMessage::kPlayRewardedVideo, 8},
        {HostMessage::kOpenRatingPage, 30},
        {HostMessage::kShowLeaderboard, 101},
        {host::buyProduct(1), 51},
        {host::buyProduct(14), 64},
        {host::buyProduct(23), 73},
        {host::levelStarted(1), 20001},
        {host::levelStarted(220), 20220},
        {host::levelWon(7), 30007},
        {host::levelFailed(220), 40220},
    };
    for (const auto& [message, code] : cases) EXPECT_EQ(host::codeOf(message), code);
}

}  // namespace
