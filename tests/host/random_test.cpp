/*
 * Pins host::rand to the sequence its seed fixes; the generator keeps its state between calls, so
 * each test seeds before it draws.
 */
#include "host/random.h"

#include <gtest/gtest.h>

TEST(Random, FollowsTheClassicRecurrence) {
    host::srand(1);
    // First values of the classic runtime for seed 1.
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int v : expected)
        EXPECT_EQ(host::rand(), v);
}

TEST(Random, ReseedingRepeatsTheSequence) {
    host::srand(0xDEAD0CABu);
    int a = host::rand(), b = host::rand();
    host::srand(0xDEAD0CABu);
    EXPECT_EQ(host::rand(), a);
    EXPECT_EQ(host::rand(), b);
}
