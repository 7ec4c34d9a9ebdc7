#include "goods/lives.h"

#include <algorithm>
#include <limits>

#include "goods/goods.h"
#include "goods/keys.h"

namespace goods {
namespace {

// A clock set back before `moment` counts as no time passed: it neither takes lives away nor gives
// any. Exact for any two moments: the gap is taken unsigned and stops at the largest one.
std::int64_t secondsSince(std::int64_t moment, std::int64_t now) {
    if (now <= moment) return 0;
    const std::uint64_t gap = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(moment);
    constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(gap, kLargest));
}

}  // namespace

int Lives::base() const {
    return goods_.read(keys::kLives.name, keys::kLives.defaultValue);
}

std::optional<std::int64_t> Lives::setAt() const {
    return goods_.readTime(keys::kLivesSetAt.name);
}

bool Lives::unlimited(std::int64_t now) const {
    const std::optional<std::int64_t> from = goods_.readTime(keys::kUnlimitedLivesFrom.name);
    return from && secondsSince(*from, now) < kUnlimitedLivesSeconds;
}

int Lives::current(std::int64_t now) const {
    const std::optional<std::int64_t> moment = setAt();
    if (unlimited(now) || !moment) return kMaxLives;
    const std::int64_t refilled = secondsSince(*moment, now) / kSecondsPerLife;
    // A damaged base below 0 or above five, or any refill, stays within 0 to 5 (no sum can overflow:
    // a base is an int, the refill at most 2^63 / 900).
    return static_cast<int>(std::clamp<std::int64_t>(base() + refilled, 0, kMaxLives));
}

int Lives::secondsToNext(std::int64_t now) const {
    if (current(now) >= kMaxLives) return 0;
    return kSecondsPerLife - static_cast<int>(secondsSince(setAt().value_or(now), now) % kSecondsPerLife);
}

bool Lives::lose(std::int64_t now, Shown shown) {
    return goods_.commitTogether([&] {
        if (unlimited(now)) return;
        const std::optional<std::int64_t> moment = setAt();
        const std::int64_t elapsed = moment ? secondsSince(*moment, now) : 0;
        const std::int64_t lives = base() + elapsed / kSecondsPerLife;
        if (!moment || lives >= kMaxLives) {  // never set: five lives
            setBase(kMaxLives - 1, now);
        } else {
            setBase(static_cast<int>(std::max<std::int64_t>(lives, 1)) - 1, now - elapsed % kSecondsPerLife);
        }
        goods_.noteLivesChanged(shown);
    });
}

bool Lives::gain(int count, std::int64_t now, Shown shown) {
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

bool Lives::refill(std::int64_t now, Shown shown) {
    return goods_.commitTogether([&] {
        setBase(kMaxLives, now);
        goods_.noteLivesChanged(shown);
    });
}

bool Lives::grantUnlimited(std::int64_t now, Shown shown) {
    return goods_.commitTogether([&] {
        goods_.writeTime(keys::kUnlimitedLivesFrom.name, now);
        refill(now, shown);
    });
}

void Lives::setBase(int lives, std::int64_t moment) {
    goods_.write(keys::kLives.name, lives);
    goods_.writeTime(keys::kLivesSetAt.name, moment);
}

}  // namespace goods
