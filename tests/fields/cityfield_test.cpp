// The city field's tables and hooks: the hotel zone, the entrances, the clip entries and the
// scene-change volume's tests.
#include "event/event.h"
#include "fields/city/cityexits.h"
#include "fields/city/cityfield.h"
#include "fields/city/cityscenery.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/levelfog.h"
#include "lib3d/types.h"
#include "music.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Place is judged first: a camera outside gives 0 and one well inside gives 2, whatever its turn.
// Only a camera in the doorway with the door open has its turn looked at, and then 1 means it
// faces out.
TEST(CityField, HotelZoneByCameraPlaceTurnAndPoolDoor) {
    struct Row {
        float x, z;
        int32_t angleY;
        int32_t door;
        int32_t zone;
    };
    // The doorway rows pin the turn's limits. 0x4000 and 0xC000 both count as looking out, while
    // 0x3FFF and -0x3FFF, which is 0xC001 in 16 bits, are each one step short and still give 2.
    const Row rows[] = {
        {-380.0f, 1700.0f, 0, 1, 2},       // inside the hotel
        {-380.0f, 1830.0f, 0, 1, 0},       // past the doorway
        {-410.0f, 1800.0f, 0x8000, 1, 0},  // beside the doorway (the edge is outside)
        {-350.0f, 1800.0f, 0x8000, 1, 0},  //
        {-380.0f, 1800.0f, 0x8000, 0, 2},  // doorway, door shut
        {-380.0f, 1764.0f, 0x3FFF, 1, 2},  // doorway, door open, looking in
        {-380.0f, 1800.0f, -0x3FFF, 1, 2}, //
        {-380.0f, 1800.0f, 0x4000, 1, 1},  // looking out
        {-380.0f, 1800.0f, 0xC000, 1, 1},  //
    };
    for (const Row& r : rows) {
        TaskWork camera{};
        camera.position = {r.x, 0.0f, r.z};
        camera.angle.y = r.angleY;
        EXPECT_EQ(QMHotelZoneFor(&camera, r.door), r.zone) << r.x << ", " << r.z << " angle " << r.angleY;
    }
    EXPECT_EQ(QMHotelZoneFor(nullptr, 0), 0) << "no camera";
}

// The start reads the level, act and entrance from the global game state, so these have to be set
// before each call.
TEST(CityField, EntranceStartWritesTheAreasRecordAndFallsBackToEntranceZero) {
    SetLevelAct(26, 3);
    SetEntrance(4);
    TaskWork work{};
    // Junk in all three angles shows that the record's turn replaces y and that x and z are
    // cleared, not left as they were.
    work.angle = {7, 7, 7};
    QMFieldEntranceStart(&work);
    EXPECT_FLOAT_EQ(work.position.x, 587.0f);
    EXPECT_FLOAT_EQ(work.position.y, 50.0f);
    EXPECT_FLOAT_EQ(work.position.z, 1772.0f);
    // Only the low 16 bits are compared, because a half turn may be held as 0x8000 or as its
    // negative equal.
    EXPECT_EQ(work.angle.y & 0xFFFF, 0x8000);
    EXPECT_EQ(work.angle.x, 0);
    EXPECT_EQ(work.angle.z, 0);

    SetLevelAct(26, 2);
    // The work still holds area 3's place and turn, so a call that wrote nothing for the bad
    // entrance would fail the checks below.
    SetEntrance(3); // area 2 has one entrance
    QMFieldEntranceStart(&work);
    EXPECT_FLOAT_EQ(work.position.x, 397.0f);
    EXPECT_FLOAT_EQ(work.position.y, -55.0f);
    EXPECT_EQ(work.angle.y, 0x4000);
    // The entrance is global and would otherwise carry over into later tests.
    SetEntrance(0);
}

TEST(CityField, ClipEntriesFollowTheAreaAndTheDetailSetting) {
    // The detail setting is global, so it is saved here and put back at the end. The checks are
    // EXPECTs, which go on after a failure, so the restoring line is still reached.
    const int32_t savedClip = ClipLevel;
    SetLevelAct(26, 2);
    ClipLevel = 1;
    QMFieldApplyClipEntries();
    EXPECT_FLOAT_EQ(LevelFog.nearZ, -0.5f);
    EXPECT_FLOAT_EQ(LevelFog.farZ, -599.5f);
    EXPECT_EQ(LevelFog.colour, 0xFF292722u);
    EXPECT_EQ(LevelFog.enabled, 1u);
    EXPECT_FLOAT_EQ(StageViewSettings.skyClipFar, -2000.0f) << "the backdrop's far made 1000 farther";
    EXPECT_FLOAT_EQ(StageViewSettings.clipFar, -500.0f);
    // Area and detail setting change together here, so the -3000 belongs to the pair of area 3 and
    // setting 2. The settings written for area 2 are still in place and must be overwritten.
    SetLevelAct(26, 3);
    ClipLevel = 2;
    QMFieldApplyClipEntries();
    EXPECT_FLOAT_EQ(StageViewSettings.clipFar, -3000.0f);
    EXPECT_FLOAT_EQ(StageViewSettings.skyScale.x, 0.7911f);
    ClipLevel = savedClip;
}

TEST(CityField, TheAreasMusicComesOnTheEleventhFrameUnlessAListedEventIsInCharge) {
    struct Row {
        int32_t event; // the running event (-1 none; 1 is one of the listed ones)
        int32_t music; // what plays after the 11th frame
    };
    // Both rows run the same countdown. The second expects track 1 to stay, as event 1 keeps the
    // task from asking for the area's music even though its time has run out.
    for (const Row& r : {Row{-1, kQMMusic}, Row{1, 1}}) {
        SetLevelAct(26, 0);
        EV_SetCurrentEvent(r.event);
        // A known track is requested first, so that the frame on which the task changes it can be
        // seen.
        SwitchBGM(1);
        GameHeapInit();
        // Emptying the pool for each row leaves the delay task as the only one of its kind, which
        // the count at the end relies on.
        TaskPoolInit();
        Task* task = CreateTask(kTaskFlagTaskWork, 0, QMFieldMusicDelayExec);
        // The task takes its input from its work: the track in user0 and the frames to wait in
        // userWord. With 10 to wait, frames 1 to 10 change nothing and the 11th acts.
        task->work->user0.i = kQMMusic;
        task->work->userWord = 10;
        for (int frame = 1; frame <= 10; ++frame) {
            TaskExecAll();
            EXPECT_EQ(GetRequestedBGM(), 1) << "frame " << frame;
        }
        TaskExecAll();
        EXPECT_EQ(GetRequestedBGM(), r.music) << "event " << r.event;
        EXPECT_EQ(CountTasksWithExec(QMFieldMusicDelayExec), 0) << "the task ends either way";
    }
    EV_SetCurrentEvent(-1);
    TaskPoolInit();
}

TEST(CityScenery, UvScrollMovesEveryTenthCallAndTakesTheWrapBackOut) {
    struct Row {
        uint16_t flags;
        int32_t calls;
        int16_t u, v; // of the corner that starts at (10, 20)
    };
    // Each move adds 45, or takes it away without the plus flag, on the axis the flags name.
    // Thirty calls make three moves, so u goes from 10 to 145. Twenty calls toward minus take v
    // from 20 to -70, so the coordinates must be signed.
    const Row rows[] = {
        {kUvScrollV | kUvScrollPlus, 9, 10, 20},   // not before the 10th call
        {kUvScrollV | kUvScrollPlus, 10, 10, 65},  //
        {kUvScrollV, 20, 10, -70},                 // toward minus
        {kUvScrollU | kUvScrollPlus, 30, 145, 20}, //
        {kUvScrollV | kUvScrollPlus, 60, 10, 34},  // the 6th move wraps the offset: 5 x 45 + 45 - 256
    };
    for (const Row& r : rows) {
        // The scroll changes the corners in place and keeps its count and offset in the record, so
        // each row needs fresh ones.
        MESHSET_UV corners[2] = {{10, 20}, {0, 0}};
        UvScrollList lists[1] = {{corners, 2}};
        UvScrollRecord record{lists, 1, r.flags, 45, 9, 0, 0};
        for (int32_t i = 0; i < r.calls; ++i)
            ScrollMeshUV(&record);
        EXPECT_EQ(corners[0].u, r.u) << "flags " << r.flags << ", " << r.calls << " calls";
        EXPECT_EQ(corners[0].v, r.v) << "flags " << r.flags << ", " << r.calls << " calls";
    }
}

TEST(CityExits, VolumeEdgesAreOutsideAndTheBandsEndsInside) {
    TaskWork w{};
    // No task manager is involved: a bare task pointing at a local work is enough, since the test
    // reads the volume's place, size and turn from there.
    Task task{};
    task.work = &w;
    w.position = {100.0f, 10.0f, 200.0f};
    w.scale = {30.0f, 20.0f, 15.0f}; // half extents
    struct Row {
        float x, y, z;
        bool inside;
    };
    // The sides are strict and the height is inclusive. With the base at y 10 and hy 20, the band
    // runs from 10 - 10 = 0 to 10 + 2 x 20 - 10 = 40, so it is not centred on the base.
    const Row rows[] = {
        {100.0f, 10.0f, 200.0f, true},  // the base point
        {130.0f, 10.0f, 200.0f, false}, // |local x| = hx
        {129.9f, 10.0f, 200.0f, true},  //
        {100.0f, 10.0f, 215.0f, false}, // |local z| = hz
        {100.0f, 0.0f, 200.0f, true},   // the band's bottom: 10 below the base
        {100.0f, 40.0f, 200.0f, true},  // its top: 2 hy - 10 above
        {100.0f, -0.1f, 200.0f, false}, //
        {100.0f, 40.1f, 200.0f, false}, //
    };
    for (const Row& r : rows)
        EXPECT_EQ(IsInSceneChangeVolume(&task, r.x, r.y, r.z), r.inside) << r.x << ", " << r.y << ", " << r.z;
    // Turned a quarter: the long side lies along z.
    w.angle.y = 0x4000;
    // The point lies 25 along z, inside the long half extent of 30 but beyond the 15 that applied
    // before the turn.
    EXPECT_TRUE(IsInSceneChangeVolume(&task, 100.0f, 10.0f, 225.0f));
    // The point lies 20 along x, now beyond the short half extent of 15. Both answers would be
    // reversed if the turn were ignored.
    EXPECT_FALSE(IsInSceneChangeVolume(&task, 120.0f, 10.0f, 200.0f));
}

TEST(CityExits, DestinationActsByLevelAndCharacter) {
    struct Row {
        int32_t level, act, character, expected;
    };
    // The same level and act lead to different acts by character: level 1 act 1 gives 0 for
    // character 0, 2 for 7 and 1 for 3. The last two rows show act 3 becoming 0 on level 35 and
    // staying 3 on level 26.
    const Row rows[] = {
        {1, 1, 0, 0}, {1, 1, 6, 0}, {1, 1, 7, 2}, {1, 1, 3, 1}, {3, 2, 0, 0},  {3, 2, 5, 1},
        {3, 2, 7, 1}, {3, 2, 2, 2}, {4, 1, 0, 0}, {4, 1, 2, 0}, {4, 1, 3, 2},  {4, 1, 5, 1},
        {9, 2, 0, 0}, {9, 2, 3, 0}, {9, 2, 2, 1}, {9, 2, 6, 2}, {35, 3, 7, 0}, {26, 3, 0, 3},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SceneChangeAct(r.level, r.act, r.character), r.expected)
            << "level " << r.level << " act " << r.act << " character " << r.character;
}

} // namespace
