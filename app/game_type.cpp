#include "app/game_type.h"

namespace app {

int gameType = kGameTypeLoading;

}  // namespace app
