#pragma once
// The one random source of the game: the C library's 48-bit linear congruential generator (the
// drand48 family), computed on a state of its own. Drawing through an object rather than the
// global lrand48() lets tests, the solver and the tools seed a private source and replay a deal
// exactly, while the game keeps the numbers the C library would have given it.

#include <cstdint>

namespace common {

class Random {
  public:
    // The same state srand48(seed) would give.
    explicit Random(long seed = 0);
    // The state the C library starts from when nobody calls srand48.
    static Random unseeded();

    void seed(long seed);
    // A non-negative 31-bit value, the next lrand48() of this state.
    long next();
    // next() % n, the game's way of drawing one of n choices. Answers 0 for n <= 0.
    int below(int n);

  private:
    uint64_t state_ = 0;
};

// The process-wide source the game draws from. The game itself never seeds it, neither per level
// nor from the time of day; `--seed`, the scenario runner's `seed`, the tests and the tools do, so
// two runs with the same seed draw the same numbers.
Random& gameRandom();

}  // namespace common
