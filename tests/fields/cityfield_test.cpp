// The city field's tables and hooks: the hotel zone, the entrances, the clip entries and the
// scene-change volume's tests.
#include "fields/city/cityexits.h"
#include "fields/city/cityfield.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/levelfog.h"
#include "music.h"
#include "stageload.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

TEST(CityField, HotelZoneByCameraPlaceTurnAndPoolDoor) {
    struct Row {
        float x, z;
        int32_t angleY;
        int32_t door;
        int32_t zone;
    };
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

TEST(CityField, EntranceStartWritesTheAreasRecordAndFallsBackToEntranceZero) {
    SetLevelAct(26, 3);
    SetEntrance(4);
    TaskWork work{};
    work.angle = {7, 7, 7};
    QMFieldEntranceStart(&work);
    EXPECT_FLOAT_EQ(work.position.x, 587.0f);
    EXPECT_FLOAT_EQ(work.position.y, 50.0f);
    EXPECT_FLOAT_EQ(work.position.z, 1772.0f);
    EXPECT_EQ(work.angle.y & 0xFFFF, 0x8000);
    EXPECT_EQ(work.angle.x, 0);
    EXPECT_EQ(work.angle.z, 0);

    SetLevelAct(26, 2);
    SetEntrance(3); // area 2 has one entrance
    QMFieldEntranceStart(&work);
    EXPECT_FLOAT_EQ(work.position.x, 397.0f);
    EXPECT_FLOAT_EQ(work.position.y, -55.0f);
    EXPECT_EQ(work.angle.y, 0x4000);
    SetEntrance(0);
}

TEST(CityField, ClipEntriesFollowTheAreaAndTheDetailSetting) {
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
    SetLevelAct(26, 3);
    ClipLevel = 2;
    QMFieldApplyClipEntries();
    EXPECT_FLOAT_EQ(StageViewSettings.clipFar, -3000.0f);
    EXPECT_FLOAT_EQ(StageViewSettings.skyScale.x, 0.7911f);
    ClipLevel = savedClip;
}

TEST(CityField, TheAreasMusicComesOnTheEleventhFrame) {
    SetLevelAct(26, 0);
    SwitchBGM(1);
    TaskWork w{};
    Task task{};
    task.work = &w;
    w.user0.i = kQMMusic;
    w.userWord = 10;
    for (int frame = 1; frame <= 10; ++frame) {
        QMFieldMusicDelayExec(&task);
        EXPECT_EQ(GetRequestedBGM(), 1) << "frame " << frame;
    }
    QMFieldMusicDelayExec(&task);
    EXPECT_EQ(GetRequestedBGM(), kQMMusic);
}

TEST(CityExits, VolumeEdgesAreOutsideAndTheBandsEndsInside) {
    TaskWork w{};
    Task task{};
    task.work = &w;
    w.position = {100.0f, 10.0f, 200.0f};
    w.scale = {30.0f, 20.0f, 15.0f}; // half extents
    struct Row {
        float x, y, z;
        bool inside;
    };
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
    EXPECT_TRUE(IsInSceneChangeVolume(&task, 100.0f, 10.0f, 225.0f));
    EXPECT_FALSE(IsInSceneChangeVolume(&task, 120.0f, 10.0f, 200.0f));
}

TEST(CityExits, DestinationActsByLevelAndCharacter) {
    struct Row {
        int32_t level, act, character, expected;
    };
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
