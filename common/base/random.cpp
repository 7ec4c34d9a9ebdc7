#include "common/base/random.h"

namespace common {
namespace {

// The drand48 family's constants: X' = (a X + c) mod 2^48, and srand48 puts the seed's low 32 bits
// above the fixed low word 0x330E.
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kStateMask = (uint64_t{1} << 48) - 1;
constexpr uint64_t kSeedLowWord = 0x330E;

}  // namespace

Random::Random(long seed) {
    this->seed(seed);
}

Random Random::unseeded() {
    Random random;
    random.state_ = 0;
    return random;
}

void Random::seed(long seed) {
    state_ = ((static_cast<uint64_t>(seed) & 0xFFFFFFFFULL) << 16) | kSeedLowWord;
}

long Random::next() {
    state_ = (kMultiplier * state_ + kIncrement) & kStateMask;
    return static_cast<long>(state_ >> 17);
}

int Random::below(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(next() % n);
}

Random& gameRandom() {
    static Random random = Random::unseeded();
    return random;
}

}  // namespace common
