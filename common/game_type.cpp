#include "common/game_type.h"

namespace common {

int gameType = kGameTypeLoading;

}  // namespace common
