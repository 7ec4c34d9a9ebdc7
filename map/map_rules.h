#pragma once
// What the map's view works out for its pictures: when a touch on a level button was a drag, the
// stars' flight into the star chest, and the chest's rewards. The map's decisions are its
// controller's (map/control/map_controller.h).

#include <array>
#include <vector>

#include "common/video_gifts.h"
#include "engine/core/math.h"
#include "map/control/map_controller.h"

namespace levelmap {

// A level button whose page moved farther than this under the finger was dragged, not tapped.
inline constexpr float kTapSlop = 50;

// Whether a level button that was at `began` when the touch began and is at `ended` when it ends was
// carried away with its page.
bool wasDragged(engine::Vec2 began, engine::Vec2 ended);

// --- the stars' flight into the chest --------------------------------------------------------------

// One star of the level just won: it pops out of the centre of its level button into its place on
// the button, and a copy of it ("starAni_<star>") then flies into the chest.
struct StarFlight {
    int star;          // 1..3: the button's first, second or third star
    float popDelay;    // seconds after entry
    int chestIndex;    // 1.. in the order the copies reach the chest
    float chestDelay;  // seconds after entry
};
// The last star first: three stars pop at 1.0, 1.3 and 1.6 s and reach the chest from 2.2 s on.
std::vector<StarFlight> starFlights(int stars);

// --- the star chest ---------------------------------------------------------------------------------

// A chest opens with goods::kStarsPerChest stars (goods/chest.h); three taps reveal its rewards.
inline constexpr int kChestTaps = 3;
inline constexpr int kChestRewardRows = 43;

// What a chest holds: coins, a booster, coins, in the reward codes the video gifts pay in too.
using Reward = gifts::Reward;
// The three rewards of the chest opened after `openedBefore` others; an empty chest past the list.
std::array<Reward, kChestTaps> chestRewards(int openedBefore);

}  // namespace levelmap
