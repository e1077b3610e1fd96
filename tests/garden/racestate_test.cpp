// The race state a garden file brings: course group states and course levels out of their ranges are put
// back before the races read them.
#include "garden/gardendata.h"
#include "host/random.h"

#include <gtest/gtest.h>

namespace {

TEST(GardenRaceStateRepair, GroupStatesAndLevelsOutOfRangeAreReset) {
    host::srand(5);
    al_newgardendata();
    GardenData block = *al_getgardendata();
    uint8_t* race = block.bytes + kGardenRaceState;
    struct Case {
        size_t at;
        uint8_t stored, repaired;
    };
    const Case cases[] = {
        {0, 3, 3},    // a cleared group stays
        {1, 4, 0},    // no group state 4
        {2, 200, 0},  //
        {3, 5, 5},    // best level 5 stays
        {4, 6, 0xFF}, // no level 6: none
        {8, 0xFF, 0xFF}, {12, 0x80, 0xFF},
    };
    for (const Case& c : cases)
        race[c.at] = c.stored;
    EXPECT_EQ(al_repairgardendata(&block), 4);
    for (const Case& c : cases)
        EXPECT_EQ(race[c.at], c.repaired) << "byte " << c.at;
    EXPECT_EQ(al_repairgardendata(&block), 0);
}

} // namespace
