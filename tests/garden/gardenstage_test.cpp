/*
 * Checks the garden's table of live objects, the links between them, the places where the player
 * enters and the grids that give a position its area code. The table, the links and the current
 * stage are state shared by the al_ calls, so the slot tests begin with al_resetslots, and the
 * area test sets a stage, commits it and builds the grids before asking. Distance and turning are
 * read from the positions and angles in the linked tasks' work.
 */
#include "garden/gardenstage.h"

#include "content/gardenlands.h"
#include "garden/texgroups.h"
#include "gardenfixture.h"

namespace {

class GardenStageTest : public GardenFixture {};

TEST_F(GardenStageTest, A33rdCreatureIsRefusedAndChangesNothing) {
    al_resetslots();
    std::vector<Task*> tasks;
    for (int i = 0; i < 33; ++i)
        tasks.push_back(CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, nullptr));
    for (int i = 0; i < 32; ++i)
        ASSERT_EQ(al_enterslot(0, tasks[i], i, nullptr), 1);
    EXPECT_EQ(al_enterslot(0, tasks[32], 32, nullptr), 0);
    // The refused task leaves no trace: the count stays at 32, it has no entry and its kind reads
    // -1.
    EXPECT_EQ(al_getobjectcount(0), 32);
    EXPECT_EQ(al_getslotentry(tasks[32]), nullptr);
    EXPECT_EQ(al_getobjectkind(tasks[32]), -1);
}

TEST_F(GardenStageTest, LiveEntriesCountInTableOrderAndPairNumbersWrap) {
    al_resetslots();
    Task* t[6];
    for (Task*& x : t)
        x = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, nullptr);
    for (int i = 0; i < 6; ++i)
        al_enterslotplain(0, t[i], 0);
    for (int i : {1, 2, 4})
        al_leaveslot(t[i]);
    // Entries 0, 3 and 5 are still live, so live number 2 is t[5] and number 3 is past the end.
    EXPECT_EQ(al_getobject(0, 2), t[5]);
    EXPECT_EQ(al_getobject(0, 3), nullptr);
    // These 256 links go once through the numbers 0 to 255, so the next one gets 0 again.
    for (int i = 0; i < 256; ++i)
        al_linkwithnumber(t[0], t[3]);
    al_linkwithnumber(t[0], t[3]);
    EXPECT_EQ(al_getslotentry(t[0])->pairNumber, 0);
}

TEST_F(GardenStageTest, ALinkedTaskGivesItsDistanceAndATurnTowardIt) {
    al_resetslots();
    Task* a = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, nullptr);
    Task* b = CreateTask(kTaskFlagTaskWork | kTaskFlagWork3, 3, nullptr);
    al_enterslotplain(0, a, 0);
    al_enterslotplain(0, b, 0);
    EXPECT_FLOAT_EQ(al_getlinkeddist(a), -1.0f) << "no link";
    EXPECT_EQ(al_turntolinked(a, 0x100), -1) << "no link";
    ASSERT_EQ(al_linkobject(a, b), 1);
    // The distance includes height, sqrt(30*30 + 40*40) = 50, while the heading ignores it.
    b->work->position = {30.0f, 40.0f, 0.0f};
    EXPECT_FLOAT_EQ(al_getlinkeddist(a), 50.0f);
    // b lies along +x: heading 0x4000. From 0, a step of 0x1000 leaves 0x3000, a step of 0x8000 none.
    struct Case {
        int32_t step, heading, remaining;
    } const cases[] = {{0x1000, 0x1000, 0x3000}, {0x8000, 0x4000, 0}};
    for (const Case& c : cases) {
        // The call turns a in place, so each case has to start from 0 again.
        a->work->angle.y = 0;
        EXPECT_EQ(al_turntolinked(a, c.step), c.remaining) << c.step;
        EXPECT_EQ(a->work->angle.y, c.heading) << c.step;
    }
}

TEST_F(GardenStageTest, EntryPointsFollowTheStageAndWhereThePlayerCameFrom) {
    struct Case {
        int32_t current, previous;
        VECTOR position;
        uint32_t heading;
    };
    const Case cases[] = {{5, 3, {111.3f, 0, -200}, 0x9800},       {5, 6, {100, 16, -34.5f}, 0xD511},
                          {6, 4, {200.2f, 15.4f, -80.9f}, 0x6000}, {4, 2, {-2.2f, 0, -120}, 0x4000},
                          {4, 7, {2.38f, 0, 119}, 0xC354},         {4, -1, {0, 0, 120}, 0xC000}};
    for (const Case& c : cases) {
        GardenEntryPoint e = al_entrypoint(c.current, c.previous);
        EXPECT_FLOAT_EQ(e.position.x, c.position.x);
        EXPECT_FLOAT_EQ(e.position.z, c.position.z);
        EXPECT_EQ(e.heading, c.heading) << c.current << " from " << c.previous;
    }
}

TEST_F(GardenStageTest, AreaCodesMapPositionsToCellsTruncatingTowardZero) {
    al_setnextstage(kGardenStageQM);
    al_commitstage();
    al_buildareagrids();
    const int32_t* grid = al_areagrid(kGardenStageQM);
    struct Case {
        float x, z;
        int32_t row, column; // -1: outside
    };
    // Cells are 10 units wide, with the origin in row 20, column 20. Truncation puts x = -5 in
    // column 20 just like x = 5, while x = -15 gives -1.5, cut to -1, so column 19. x = 250 would
    // be column 45, beyond the 40 columns, and yields code 0.
    const Case cases[] = {{0, 0, 20, 20},   {5, -5, 20, 20},  {-5, 0, 20, 20},
                          {-15, 0, 20, 19}, {250, 0, -1, -1}, {60, -100, 10, 26}};
    for (const Case& c : cases) {
        VECTOR p{c.x, 0, c.z};
        const int32_t expected = c.row < 0 ? 0 : grid[c.row * 40 + c.column];
        EXPECT_EQ(al_getareacode(&p), expected) << c.x << "," << c.z;
    }
    VECTOR pond{60, 0, -100};
    EXPECT_EQ(al_getareacode(&pond), kGardenAreaPond);
    for (int32_t k = 0; k < kAreaCodeCount; ++k)
        EXPECT_LE(al_areacellcount(k), kAreaCellMax);
    // In the jungle garden row 15 is z = 0, and a point of area k lies in one of k's cells.
    al_setnextstage(kGardenStageJD);
    al_commitstage();
    al_buildareagrids();
    VECTOR origin{0, 0, 0};
    EXPECT_EQ(al_getareacode(&origin), al_areagrid(kGardenStageJD)[15 * 40 + 20]);
    // z = -170 lies 17 rows before row 15, so at row -2, outside the grid.
    VECTOR below{0, 0, -170};
    EXPECT_EQ(al_getareacode(&below), 0);
    // The 7 in y must survive the call, which chooses only x and z.
    VECTOR point{0, 7, 0};
    ASSERT_EQ(al_randompointinarea(kGardenAreaPond, &point), 1);
    EXPECT_FLOAT_EQ(point.y, 7);
    EXPECT_GE(point.x, -160);
    EXPECT_LT(point.x, -100);
    EXPECT_EQ(al_randompointinarea(5, &point), 0);
}

} // namespace
