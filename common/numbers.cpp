/*
 * Small helpers for names, counters and random picks; only the name counter keeps state here.
 */
#include "common/numbers.h"

#include <cstdio>
#include <cstdlib>

#include "common/base/random.h"
#include "engine/core/log.h"

namespace common {

std::string getSeqKey() {
    static int counter = 0;
    return std::to_string(++counter);
}

// A gap of 510 closes by 48, then 462 by 8, and from 100 down by 2. A falling count drops by 2
// however far it has to go.
int nextShownGold(int shown, int target) {
    const int gap = target - shown;
    if (std::abs(gap) <= 2) return target;
    if (gap > 500) return shown + 48;
    if (gap > 100) return shown + 8;
    return gap > 0 ? shown + 2 : shown - 2;
}

std::string lifeCountdownText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", seconds / 60, seconds % 60);
    return text;
}

int isNewAmong(int v, const int* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (values[i] == v) return 0;
    }
    return 1;
}

void drawDistinct(int* out, int n, int limit) {
    if (n > limit - 1) {
        engine::log("drawDistinct: no %d distinct values in 1..%d", n, limit - 1);
        return;
    }
    Random& random = gameRandom();
    int stored = 0;
    while (stored < n) {
        // Remainders run from 0 to limit - 1; a 0 or a repeat is simply drawn again.
        const int r = static_cast<int>(random.next() % limit);
        if (r != 0 && isNewAmong(r, out, stored)) out[stored++] = r;
    }
}

}  // namespace common
