#include "common/first_run.h"

#include <array>
#include <limits>

#include "common/base/clock.h"
#include "common/goods_store.h"
#include "common/profile.h"

namespace common {
namespace {

// The value's type follows the key's, so an int key cannot be given a bool by mistake.
constexpr FirstRunValue firstRun(const BoolKey& key, bool value) {
    return {key.name, value};
}
constexpr FirstRunValue firstRun(const IntKey& key, int value) {
    return {key.name, value};
}
constexpr FirstRunValue firstRun(const IntKey& key, LaunchTime value) {
    return {key.name, value};
}

// A new player's coins and boosters.
constexpr goods::GoodCount kStartingGoods[] = {
    {goods::Good::kCoins, 0},     {goods::Good::kShuffles, 1}, {goods::Good::kJokers, 1},
    {goods::Good::kFireworks, 1}, {goods::Good::kUndos, 2},
};

constexpr std::array kFirstRunProfile = {
    firstRun(key::kMusic, true),
    firstRun(key::kSound, true),
    firstRun(key::kCardBackType, 1),
    firstRun(key::kHaveCardBack1, true),
    firstRun(key::kHaveCardBack2, false),
    firstRun(key::kHaveCardBack3, false),
    firstRun(key::kGuide1, false),
    firstRun(key::kGuide3, false),
    firstRun(key::kNoAds, false),
    firstRun(key::kRateClick, false),
    firstRun(key::kNotShowTip, false),
    firstRun(key::kLanguage, -1),
    firstRun(key::kIsExist, true),
    firstRun(key::kVersion, 7),
    firstRun(key::kStartTime, LaunchTime{}),
};

struct FirstRunWriter {
    std::string_view key;
    void operator()(bool value) const { setDefaultBool(key, value); }
    void operator()(int value) const { setDefaultInt(key, value); }
    // The clock is read when the entry is written, because a compile-time table cannot hold the
    // time of a launch.
    void operator()(LaunchTime) const { setDefaultInt(key, getTimeSec()); }
};

}  // namespace

std::span<const FirstRunValue> firstRunProfile() {
    return kFirstRunProfile;
}

bool initFirstRunProfile() {
    if (getDefaultBool(key::kIsExist)) return false;
    playerGoods().startWith(kStartingGoods);
    for (const FirstRunValue& entry : kFirstRunProfile) std::visit(FirstRunWriter{entry.key}, entry.value);
    return true;
}

void addEnterTimes() {
    // The count stays at the largest int once there (a store edited by hand may hold it).
    const int launches = getDefaultInt(key::kEnterTimes);
    if (launches < std::numeric_limits<int>::max()) setDefaultInt(key::kEnterTimes, launches + 1);
}

}  // namespace common
