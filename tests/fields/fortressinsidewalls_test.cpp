// The fortress inside's rooms are closed: in every act each solid piece of the land is drawn (its walls
// too, where the view showed black past the floor's edge).
#include "collision/landtable.h"
#include "content/fortressinside.h"
#include "fields/fortress/fifield.h"

#include <gtest/gtest.h>

namespace {

TEST(FortressInsideRooms, EverySolidPieceOfEachActsLandIsDrawn) {
    for (int32_t act = 0; act < kFIActs; ++act) {
        const LANDTABLE* land = BuildFortressInsideLand(act);
        ASSERT_NE(land, nullptr) << act;
        int32_t hidden = 0;
        for (int32_t i = 0; i < land->entryCount; ++i)
            if ((land->entries[i].attributes & kLandSolid) != 0 &&
                (land->entries[i].attributes & kLandDrawn) == 0)
                ++hidden;
        EXPECT_EQ(hidden, 0) << "act " << act;
    }
}

} // namespace
