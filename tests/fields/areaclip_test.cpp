// The area clip routines after a real start-up: the tables with pieces drawn twice keep only their
// trailing, late-drawn copies.
#include "collision/landtable.h"
#include "content/modelkit.h"
#include "orv/DataModule.h"
#include "stageharness.h"

#include <gtest/gtest.h>

namespace {

TEST(AreaClip, StartUpDropsTheLeadingCopiesOnce) {
    stageharness::Stage stage(stageharness::StageSetup{}); // boots the game the way the program does
    ASSERT_TRUE(stage.Ready());
    auto** fortress = static_cast<LANDTABLE**>(BoundTables.LANDTABLEFK);
    ASSERT_NE(fortress, nullptr);
    const LANDTABLE* act0 = fortress[0];
    ASSERT_EQ(act0->entryCount, 307);
    // The former entries 0-3 sit just before the table now; they are the last four without the bias.
    for (int i = 0; i < 4; ++i) {
        const LANDENTRY& former = act0->entries[i - 4];
        const LANDENTRY& trailing = act0->entries[303 + i];
        EXPECT_EQ(former.object, trailing.object);
        EXPECT_EQ(former.attributes & kLandLateBias, 0u);
        EXPECT_NE(trailing.attributes & kLandLateBias, 0u);
    }
    EXPECT_EQ(fortress[1]->entryCount, 109);
    EXPECT_EQ(static_cast<LANDTABLE**>(BoundTables.LANDTABLEFK_C)[1]->entryCount, 128);
    struct Row {
        int level, act, count;
    };
    for (const Row& r : {Row{18, 0, 46}, Row{18, 1, 66}, Row{23, 0, 46}, Row{25, 0, 46}, Row{10, 1, 119}})
        EXPECT_EQ(LevelLandTables[r.level * kLandTableActs + r.act]->entryCount, r.count)
            << "level " << r.level;
    // Each routine runs once per run: a second call changes nothing.
    BoundTables.SetClip_FK00(0);
    EXPECT_EQ(fortress[0]->entryCount, 307);
}

} // namespace
