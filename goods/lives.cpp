#include "goods/lives.h"

#include <algorithm>

#include "goods/goods.h"
#include "goods/keys.h"

namespace goods {
namespace {

// A clock set back before `moment` counts as no time passed: it neither takes lives away nor gives
// any. Worked out wide, so that no stored moment can overflow it.
long long secondsSince(int moment, int now) {
    return std::max(0LL, static_cast<long long>(now) - moment);
}

}  // namespace

int Lives::base() const {
    return goods_.read(keys::kLives.name, keys::kLives.defaultValue);
}

int Lives::setAt() const {
    return goods_.read(keys::kLivesSetAt.name, keys::kLivesSetAt.defaultValue);
}

bool Lives::unlimited(int now) const {
    const int from = goods_.read(keys::kUnlimitedLivesFrom.name, keys::kUnlimitedLivesFrom.defaultValue);
    return static_cast<long long>(now) - from < kUnlimitedLivesSeconds;
}

int Lives::current(int now) const {
    const int moment = setAt();
    if (unlimited(now) || moment == 0) return kMaxLives;
    const long long refilled = secondsSince(moment, now) / kSecondsPerLife;
    return static_cast<int>(std::clamp(base() + refilled, 0LL, static_cast<long long>(kMaxLives)));
}

int Lives::secondsToNext(int now) const {
    if (current(now) >= kMaxLives) return 0;
    return kSecondsPerLife - static_cast<int>(secondsSince(setAt(), now) % kSecondsPerLife);
}

bool Lives::lose(int now, Shown shown) {
    return goods_.commitTogether([&] {
        if (unlimited(now)) return;
        const long long elapsed = secondsSince(setAt(), now);
        const long long lives = base() + elapsed / kSecondsPerLife;
        if (lives >= kMaxLives) {
            setBase(kMaxLives - 1, now);
        } else {
            setBase(static_cast<int>(std::max(lives, 1LL)) - 1, now - elapsed % kSecondsPerLife);
        }
        goods_.noteLivesChanged(shown);
    });
}

bool Lives::gain(int count, int now, Shown shown) {
    if (count < 1) return false;
    return goods_.commitTogether([&] {
        const long long lives = static_cast<long long>(base()) + count;
        if (lives >= kMaxLives) {
            setBase(kMaxLives, now);
        } else {
            goods_.write(keys::kLives.name, static_cast<int>(std::max(lives, 0LL)));
        }
        goods_.noteLivesChanged(shown);
    });
}

bool Lives::refill(int now, Shown shown) {
    return goods_.commitTogether([&] {
        setBase(kMaxLives, now);
        goods_.noteLivesChanged(shown);
    });
}

bool Lives::grantUnlimited(int now, Shown shown) {
    return goods_.commitTogether([&] {
        goods_.write(keys::kUnlimitedLivesFrom.name, now);
        refill(now, shown);
    });
}

void Lives::setBase(int lives, long long moment) {
    goods_.write(keys::kLives.name, lives);
    goods_.write(keys::kLivesSetAt.name, static_cast<int>(moment));
}

}  // namespace goods
