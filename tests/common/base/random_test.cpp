#include "common/base/random.h"

#include <gtest/gtest.h>

#include <stdlib.h>

namespace common {
namespace {

// The whole point of the class is to give what the C library gives, so compare it with the C library.
class RandomMatchesLibc : public ::testing::TestWithParam<long> {};

TEST_P(RandomMatchesLibc, SameSequenceAsSrand48) {
    srand48(GetParam());
    Random random(GetParam());
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(random.next(), lrand48()) << "draw " << i;
}

// Negative seeds and seeds above 32 bits: srand48 keeps only the low 32 bits.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomMatchesLibc,
                         ::testing::Values(0L, 1L, 42L, -1L, 1234567890123L, 0x7FFFFFFFL, -987654321L));

TEST(Random, ReseedingRestartsTheSequence) {
    Random random(7);
    const long first = random.next();
    random.next();
    random.seed(7);
    EXPECT_EQ(random.next(), first);
}

TEST(Random, UnseededStartsWhereTheLibraryStartsWithAZeroState) {
    unsigned short zeroState[3] = {0, 0, 0};
    seed48(zeroState);
    Random random = Random::unseeded();
    for (int i = 0; i < 100; ++i) ASSERT_EQ(random.next(), lrand48()) << "draw " << i;
}

TEST(Random, BelowIsTheDrawModuloN) {
    Random random(99);
    Random reference(99);
    for (int n : {1, 2, 13, 24, 1000}) EXPECT_EQ(random.below(n), reference.next() % n) << "n " << n;
}

TEST(Random, BelowWithNoChoicesGivesZeroWithoutDrawing) {
    Random random(5);
    Random reference(5);
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(-3), 0);
    EXPECT_EQ(random.next(), reference.next());
}

}  // namespace
}  // namespace common
