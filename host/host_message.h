#pragma once
// The messages the game sends the host application. The values are the host's protocol: the host
// (the JNI bridge, the desktop host, a script's "events") sees only the number.

namespace host {

enum class HostMessage : int {
    kShare = 1,               // share the game
    kExitGame = 2,            // the player leaves the game (the map's back key, the settings' exit)
    kShowInterstitialAd = 3,  // never sent while ads are switched off ("noads")
    kShowMoreGames = 7,       // list the studio's other games
    kPlayRewardedVideo = 8,   // play a video that earns a reward (the video gifts, the daily bonus)
    kOpenRatingPage = 30,     // the store page where the game is rated
    kShowLeaderboard = 101,   // the ranking list
    // The first codes of ranges: the code plus a number (the functions below).
    kBuyProductBase = 50,       // + the product (1..23): ask for the purchase
    kLevelStartedBase = 20000,  // + the level
    kLevelWonBase = 30000,      // + the level
    kLevelFailedBase = 40000,   // + the level
};

constexpr int codeOf(HostMessage message) {
    return static_cast<int>(message);
}

constexpr HostMessage buyProduct(int product) {
    return HostMessage{codeOf(HostMessage::kBuyProductBase) + product};
}
constexpr HostMessage levelStarted(int level) {
    return HostMessage{codeOf(HostMessage::kLevelStartedBase) + level};
}
constexpr HostMessage levelWon(int level) {
    return HostMessage{codeOf(HostMessage::kLevelWonBase) + level};
}
constexpr HostMessage levelFailed(int level) {
    return HostMessage{codeOf(HostMessage::kLevelFailedBase) + level};
}

}  // namespace host
