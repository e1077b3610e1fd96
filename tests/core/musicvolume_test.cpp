// The music level's duck and restore: the amount comes off a level above it (a negative one raises it), a
// level not above it is left alone, and the restore puts back the level the last duck saw.
#include "music.h"

#include <gtest/gtest.h>

namespace {

TEST(MusicVolume, DuckRaisesOrLowersTheLevelAndRestorePutsItBack) {
    const int32_t start = GetMusicLevel();
    struct Case {
        int32_t amount, expected;
    };
    for (const Case& c :
         {Case{-500, start + 500}, Case{start - 100, 100}, Case{start, start}, Case{200, start}}) {
        DuckMusicVolume(c.amount);
        EXPECT_EQ(GetMusicLevel(), c.expected) << c.amount;
        RestoreMusicVolume();
        EXPECT_EQ(GetMusicLevel(), start) << c.amount;
    }
}

} // namespace
