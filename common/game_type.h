#pragma once
// Which full-screen scene is current. Dialogs that live in more than one scene (the store, the piggy
// bank) and the shared background read it to behave as the scene around them needs; each scene sets
// it when it is built.

namespace common {

enum GameType : int {
    kGameTypeLoading = 0,
    kGameTypeLevelMap = 1,
    kGameTypePlaying = 2,
};

extern int gameType;

}  // namespace common
