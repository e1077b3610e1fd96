#include "content/yorrellayout.h"

#include "content/bridgeart.h"
#include "content/commonrows.h"
#include "content/layoutfile.h"
#include "content/registration.h"
#include "content/yorrel.h"
#include "content/yorrelmechanisms.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kWork6 = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint8_t kWork10 = kTaskFlagTaskWork | kTaskFlagWork4;
constexpr uint8_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint8_t kCreatureWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;
constexpr int16_t kAnywhere = kObjectSpawnAnywhere;
constexpr float k2000 = 4.0e6f, k1500 = 2.25e6f, k1200 = 1.44e6f, k1900 = 3.61e6f, k600 = 360000.0f;
constexpr float k1000 = 1.0e6f;

const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpring, "SPRING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpringB, "SPRINGB"},
    {kWork, 3, kOwn, 360000.0f, 0, ObjectDashPanel, "O AXPNL"},
    {kWork6, 3, 0, 0.0f, 0, InitIronBall, "O IRONB"},
    {kWork, 3, 0, 0.0f, 0, InitBouncingIronBall, "O FeBJG"},
    {kWork, 3, 0, 0.0f, 0, InitSpikes, "O TOGE"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, ObjectHuntPiece, "O JQO P"},
    {kWork, 3, kOwn, 360000.0f, 0, ObjectRelease, "O RELEASE"},
    {kWork6, 3, kOwn, 360000.0f, 0, ObjectSwitch, "O SWITCH"},
    {kWork10, 3, 0, 0.0f, 0, ObjectGrass, "CMN KUSA"},
    {kLauncherWork, 3, 0, 0.0f, 0, ObjectDashRing, "CMN_DRING"},
    {kWork, 3, 0, 0.0f, 0, ObjectBalloon, "O BALOON"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kWork10, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kWork, 3, 0, 0.0f, 0, ObjectHint, "O HINT"},
    {kWork, 3, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},
    {kWork, 3, 0, 0.0f, 0, LoadHintOrb, "O BU HINT"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "Rocket H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "Rocket HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "Rocket V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "Rocket VS"},
    {kWork, 2, kOwn, 4000000.0f, 0, ObjectJumpPanel, "O JPanel"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kAllWork, 3, 0, 0.0f, 0, ObjectLevelItem, "O LevelItem"},
    {kWork, 3, 0, 0.0f, 0, SnowfallLoad, "O Dd"},
    {kWork, 3, kOwn, k1200, 0, IceBlockLoad, "O Hyo1NoExp"},
    {kWork, 3, kOwn, k1200, 0, IceBlockBreakLoad, "O Hyo1Exp"},
    {kWork, 3, kOwn, k1200, 1, IceBlockLoad, "O Hyo2NoExp"},
    {kWork, 3, kOwn, k1200, 1, IceBlockBreakLoad, "O Hyo2Exp"},
    {kWork, 3, kOwn, k1200, 2, IceBlockLoad, "O Hyo3NoExp"},
    {kWork, 3, kOwn, k1200, 2, IceBlockBreakLoad, "O Hyo3Exp"},
    {kWork, 3, kOwn, k1200, 0, IceRampLoad, "O ICEJMP"},
    {kWork, 3, kOwn, 160000.0f, 0, IcicleGripLoad, "O ICICLE"},
    {kWork, 3, 0, 0.0f, 18, YorrelSceneryLoad, "O_Hako"},
    {kWork, 3, 0, 0.0f, 14, YorrelSceneryLoad, "O_Ele"},
    {kWork, 3, 0, 0.0f, 15, YorrelSceneryLoad, "O_Fiw4m"},
    {kWork, 3, 0, 0.0f, 16, YorrelSceneryLoad, "O_Fiw5m"},
    {kWork, 3, 0, 0.0f, 17, YorrelSceneryLoad, "O_Fiw6m"},
    {kWork, 3, kOwn, k1200, 10, YorrelSceneryLoad, "O_Saku01"},
    {kWork, 3, kOwn, k1200, 11, YorrelSceneryLoad, "O_Saku01b"},
    {kWork, 3, kOwn, k1200, 12, YorrelSceneryLoad, "O_Saku02"},
    {kWork, 3, kOwn, k1200, 13, YorrelSceneryLoad, "O_Saku02b"},
    {kWork, 3, kOwn, k1200, 0, PillarLoad, "O_Hashra1B"},
    {kWork, 3, kOwn, k1200, 1, PillarLoad, "O_Hashra_C"},
    {kWork, 3, kOwn, k1200, 2, PillarLoad, "O_Hashra10C"},
    {kWork, 3, kOwn, k1200, 6, YorrelSceneryLoad, "O_HouseA"},
    {kWork, 3, kOwn, k1200, 7, YorrelSceneryLoad, "O_HouseB"},
    {kWork, 3, kOwn, k1200, 8, YorrelSceneryLoad, "O_HouseC"},
    {kWork, 3, kOwn, k1200, 9, YorrelSceneryLoad, "O_HouseD"},
    {kWork, 3, kOwn, k1200, 5, YorrelSceneryLoad, "Ki01"},
    {kWork, 3, kOwn, k1200, 2, YorrelSceneryLoad, "Kareki01"},
    {kWork, 3, kOwn, k1200, 3, YorrelSceneryLoad, "Kareki02"},
    {kWork, 3, kOwn, k1200, 4, YorrelSceneryLoad, "Kareki03"},
    {kWork, 3, 0, 0.0f, 1, YorrelSceneryLoad, "BigIta"},
    {kWork, 3, 0, 0.0f, 0, YorrelSceneryLoad, "Maruta"},
    {kWork, 3, kOwn, k1200, 0, BushLoad, "O MOKU A"},
    {kWork, 3, kOwn, k1200, 1, BushLoad, "O MOKU B"},
    {kWork, 3, kOwn, k1200, 2, BushLoad, "O MOKU C"},
    {kWork, 3, kOwn, k1200, 3, BushLoad, "O DRY A"},
    {kWork, 3, kOwn, k1200, 4, BushLoad, "O DRY B"},
    {kWork, 3, kOwn, k1200, 0, SnowDoorLoad, "O SNOW DOA"},
    {kWork, 3, kOwn, 4840000.0f, 0, RopeBridgeLoad, "TURIBASI 1"},
    {kWork, 3, kOwn, k1000, 0, IceBarLoad, "O ICEBAR1"},
    {kWork, 3, kOwn, k1000, 1, IceBarLoad, "O ICEBAR2"},
    {kWork, 3, 0, 0.0f, 0, WaterWeedLoad, "O MizukusaA"},
    {kWork, 3, 0, 0.0f, 1, WaterWeedLoad, "O MizukusaB"},
    {kWork, 3, kOwn, k1200, 0, PlankLoad, "O ITA01"},
    {kWork, 3, kOwn, k1200, 1, PlankLoad, "O ITA02"},
    {kWork, 3, kOwn, k1200, 0, WindmillLoad, "O FUUSYA1"},
    {kWork, 3, 0, 0.0f, 0, WaterRockLoad, "O MIZUIWAA"},
    {kWork, 3, 0, 0.0f, 1, WaterRockLoad, "O MIZUIWAB"},
    {kWork, 3, 0, 0.0f, 2, WaterRockLoad, "O MIZUIWAC"},
    {kWork, 3, kOwn, k2000, 0, GreatIcicleLoad, "O BIGTURARA"},
    {kWork, 3, kOwn, k1500, 0, CrystalLoad, "O SuiTaore"},
    {kWork, 3, 0, 0.0f, 1, CrystalLoad, "O SuisyouB"},
    {kWork, 3, 0, 0.0f, 2, CrystalLoad, "O SuisyouBM"},
    {kWork, 3, 0, 0.0f, 4, CrystalLoad, "O SuisyouR"},
    {kWork, 3, kOwn, k1900, 0, BalloonLoad, "O BALLOON1"},
    {kWork, 3, kOwn, k1900, 1, BalloonLoad, "O BALLOON2"},
    {kWork, 3, kOwn, k1900, 2, BalloonLoad, "O BALLOON3"},
    {kWork, 3, kOwn, k1900, 3, BalloonLoad, "O BALLOON4"},
    {kWork, 3, kOwn, k1200, 0, YorrelLidLoadL, "O FUTAL"},
    {kWork, 3, kOwn, k1200, 0, YorrelLidLoadM, "O FUTAM"},
    {kWork, 3, kOwn, k1200, 0, YorrelLidLoadM2, "O FUTAM2"},
    {kWork | kTaskFlagMotionWork, 3, kOwn, 160000.0f, 0, IceRockLoad, "O BicIwa"},
    {kWork, 3, 0, 0.0f, 0, BigHoneLoad, "O BigHone"},
    {kWork, 3, 0, 0.0f, 0, SnowBoardLoad, "O SnowBoard"},
    {kWork, 3, kOwn, k2000, 0, SnowMoundObject, "O SnowNewA"},
    {kWork, 3, kOwn, k2000, 1, SnowMoundObject, "O SnowMountA"},
    {kWork, 3, kOwn, k2000, 2, SnowMoundObject, "O SnowMountB"},
    {kWork, 3, kOwn, k2000, 3, SnowMoundObject, "O SnowMountC"},
    {kWork, 3, kOwn, k2000, 4, SnowMoundObject, "O SnowMountD"},
    {kWork, 3, kOwn, k1500, 5, SnowMoundObject, "O SnowRockA"},
    {kWork, 3, kOwn, k1500, 6, SnowMoundObject, "O SnowRockB"},
    {kWork, 3, kOwn, k1500, 7, SnowMoundObject, "O SnowRockC"},
    {kWork, 3, kOwn, k1500, 8, SnowMoundObject, "O SnowRockD"},
    {kWork, 3, kOwn, k1500, 9, SnowMoundObject, "O SnowStoneA"},
    {kWork, 3, kOwn, k1500, 10, SnowMoundObject, "O SnowStoneB"},
    {kWork, 3, kOwn, k1500, 11, SnowMoundObject, "O SnowStoneC"},
    {kWork, 3, kOwn, k1500, 12, SnowMoundObject, "O SnowStoneD"},
    {kWork, 3, kOwn, k1500, 13, SnowMoundObject, "O SnowStoneE"},
    {kWork, 3, kOwn, k1500, 14, SnowMoundObject, "O SnowStoneF"},
    {kWork, 3, 0, 0.0f, 0, HasiHasiLoad, "O HasiHasi"},
    {kWork, 3, kAnywhere, 0.0f, 0, JoinPieceLoad23, "ACT23JOIN"},
    {kWork, 3, kAnywhere, 0.0f, 0, JoinPieceLoad, "ACT12JOIN"},
    {kWork, 3, kOwn, k2000, 0, RingLoad, "O Kuguri"},
    {kTaskFlagTaskWork, 3, kOwn, 160000.0f, 0, ChargingTankExec, "E SAITO"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, FlyingSerpentExec, "E HEVY"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, SnowmanLoad, "E SMAN"},
    {kWork, 3, 0, 0.0f, 0, InitSpringH, "SPRINGH"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O GRING"},
    {kWork, 2, 0, 0.0f, 0, LoadBreathingBubble, "O BUBBLE"},
    {kWork, 4, 0, 0.0f, 0, LoadBubbleField, "O BUBBLES"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExecB, "S BASS"},
    {kCreatureWork, 3, 0, 0.0f, 0, FrogExec, "S KAERU"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExec, "S GENE"},
    {kWork, 3, kOwn, 1000000.0f, 0, NoWaterVolumeExec, "NO WATER"},
    {kWork, 3, kOwn, k1000, 0, WaterJumpVolumeExec, "BIGWJUMP"},
    {kWork, 3, kOwn, k600, 0, ColdPuffLoad, "COLD"},
    {kWork, 3, 0, 0.0f, 0, GoalGemExec, "O NYRUE"},
    {kWork, 3, kAnywhere, 0.0f, 0, WaterTextureLoad, "YuraYura"},
};
constexpr int16_t kEntryCount = static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]);
static_assert(kEntryCount == 127, "one list of 127 entries");
const ObjectList kList = {kEntryCount, kEntries};

constexpr float kRingEvery = 60.0f, kRingHeight = 10.0f;
// Act 0's enemies by the way from the start to the exit: how far along it and how far to its side (the
// snowman and the tank on opposite sides). The serpent circles this high over the way, at this
// radius, low enough for a jump to reach its lowest segments.
constexpr float kSnowmanAlong = 135.0f, kSnowmanAside = 40.0f;
constexpr float kTankAlong = 225.0f, kTankAside = -50.0f;
constexpr float kSerpentAlong = 150.0f, kSerpentHeight = 50.0f, kSerpentRadius = 100.0f;
// The heading that faces back along the way toward the start (+x and +z).
constexpr int16_t kFacingStart = static_cast<int16_t>(0xE000);
// The end pad's goal gem reaches (1 + this) x 14 = 196: just inside the 200 about the end point at which
// the level stops the descent, so the stop always comes first, and a rider it stops (still sliding in
// from the chute) is in the gem's reach a frame or two later wherever he crosses that circle, not only
// one who slides on down the funnel to its neck.
constexpr float kEndGemReach = 13.0f;
// The lake cave's goal gem reaches (1 + this) x 14 = 42 about it: a tall runner's body, whose middle
// stands higher over the floor than the plain reach of 14, takes it passing over it.
constexpr float kLakeGemReach = 2.0f;
// The upgrade on the lake cave's floor is character 7's lure.
constexpr float kLureItem = 13.0f;

LayoutRow Row(const char* name, VECTOR at, float sx = 0.0f, float sy = 0.0f, float sz = 0.0f,
              int16_t ay = 0) {
    return LayoutRow{name, 0, ay, 0, at.x, at.y, at.z, sx, sy, sz};
}

// The point `along` from act 0's start toward its exit and `aside` off that way (positive toward +x and -z).
VECTOR AlongAct0(float along, float aside) {
    const VECTOR& a = kYorrelStartAct0;
    const VECTOR& b = kYorrelExitAct0;
    const float dx = b.x - a.x, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dz * dz);
    const float ux = dx / length, uz = dz / length;
    return {a.x + ux * along - uz * aside, a.y, a.z + uz * along + ux * aside};
}

// Rings every 60 from a toward b (short of both ends), raised off the ground.
void AddRings(std::vector<LayoutRow>& rows, const char* name, VECTOR a, VECTOR b, float every = kRingEvery) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    for (float d = every; d < length - every * 0.5f; d += every) {
        const float t = d / length;
        rows.push_back(Row(name, {a.x + dx * t, a.y + dy * t + kRingHeight, a.z + dz * t}));
    }
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> rows;
    switch (act) {
    case 0: {
        AddRings(rows, "RING", kYorrelStartAct0, kYorrelExitAct0);
        // The field's enemies on the way to the exit, facing the start: the snowman beside it, near enough
        // that a runner passing wakes it; the tank on the other side further on, where a runner comes into
        // its sight; the serpent circling low over the middle of the way.
        rows.push_back(
            Row("E SMAN", AlongAct0(kSnowmanAlong, kSnowmanAside), 0.0f, 0.0f, 0.0f, kFacingStart));
        rows.push_back(Row("E SAITO", AlongAct0(kTankAlong, kTankAside), 0.0f, 0.0f, 0.0f, kFacingStart));
        VECTOR serpent = AlongAct0(kSerpentAlong, 0.0f);
        serpent.y += kSerpentHeight;
        rows.push_back(Row("E HEVY", serpent, 0.0f, 0.0f, kSerpentRadius));
        // Off the way: two balloons rising over the field's far corner.
        rows.push_back(
            Row("O BALLOON1", {kYorrelFieldX1 - 60.0f, kYorrelStartAct0.y + 20.0f, kYorrelFieldZ0 + 60.0f}));
        rows.push_back(
            Row("O BALLOON3", {kYorrelFieldX1 - 90.0f, kYorrelStartAct0.y + 40.0f, kYorrelFieldZ0 + 60.0f}));
        // Snow on the field's far side, off the way: a mound, a rock, a stone and a bone.
        rows.push_back(Row("O SnowMountA",
                           {kYorrelFieldX0 + 80.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 80.0f}, 1.0f, 0.5f,
                           1.0f));
        rows.push_back(Row("O SnowRockB",
                           {kYorrelFieldX0 + 160.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 60.0f}, 1.0f, 1.0f,
                           1.0f));
        rows.push_back(Row("O SnowStoneC",
                           {kYorrelFieldX0 + 220.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 60.0f}, 1.0f, 1.0f,
                           1.0f));
        rows.push_back(
            Row("O BigHone", {kYorrelFieldX0 + 80.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 180.0f}));
        // A house, a tree, a fence and a box by the field's far corner.
        rows.push_back(Row("O_HouseA", {kYorrelFieldX0 + 60.0f, kYorrelStartAct0.y, kYorrelFieldZ0 + 60.0f}));
        rows.push_back(Row("Ki01", {kYorrelFieldX0 + 140.0f, kYorrelStartAct0.y, kYorrelFieldZ0 + 40.0f}));
        rows.push_back(
            Row("O_Saku01", {kYorrelFieldX0 + 200.0f, kYorrelStartAct0.y, kYorrelFieldZ0 + 30.0f}));
        rows.push_back(Row("O_Hako", {kYorrelFieldX0 + 250.0f, kYorrelStartAct0.y, kYorrelFieldZ0 + 30.0f}));
        // By the start's corner a windmill and bushes; on the balloons' side the three pillars.
        rows.push_back(
            Row("O FUUSYA1", {kYorrelFieldX1 - 50.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 30.0f}));
        rows.push_back(Row("O MOKU A", {kYorrelFieldX1 - 20.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 90.0f}));
        rows.push_back(
            Row("O MOKU B", {kYorrelFieldX1 - 20.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 130.0f}));
        rows.push_back(
            Row("O MOKU C", {kYorrelFieldX1 - 110.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 20.0f}));
        rows.push_back(Row("O DRY A", {kYorrelFieldX1 - 150.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 20.0f}));
        rows.push_back(Row("O DRY B", {kYorrelFieldX1 - 190.0f, kYorrelStartAct0.y, kYorrelFieldZ1 - 20.0f}));
        rows.push_back(
            Row("O_Hashra1B", {kYorrelFieldX1 - 160.0f, kYorrelStartAct0.y + 91.0f, kYorrelFieldZ0 + 30.0f}));
        rows.push_back(
            Row("O_Hashra_C", {kYorrelFieldX1 - 200.0f, kYorrelStartAct0.y + 36.0f, kYorrelFieldZ0 + 30.0f}));
        rows.push_back(
            Row("O_Hashra10C", {kYorrelFieldX1 - 300.0f, kYorrelStartAct0.y, kYorrelFieldZ0 + 30.0f}));
        // The village beyond the field's -z edge: the rest of the snow, the ice blocks, the dead trees, the
        // houses, fences and signs in rows of five.
        {
            constexpr const char* kVillage[] = {
                "O SnowMountB", "O SnowMountC", "O SnowMountD", "O SnowNewA",   "O SnowRockA",
                "O SnowRockC",  "O SnowRockD",  "O SnowStoneA", "O SnowStoneB", "O SnowStoneD",
                "O SnowStoneE", "O SnowStoneF", "O Hyo1NoExp",  "O Hyo2Exp",    "O Hyo3Exp",
                "O Hyo3NoExp",  "O ICEJMP",     "Kareki01",     "Kareki02",     "Kareki03",
                "Maruta",       "BigIta",       "O_Ele",        "O_Fiw4m",      "O_Fiw5m",
                "O_Fiw6m",      "O_HouseB",     "O_HouseC",     "O_HouseD",     "O_Saku01b",
                "O_Saku02",     "O_Saku02b",    "O BALLOON2",   "O BALLOON4"};
            for (int32_t i = 0; i < static_cast<int32_t>(std::size(kVillage)); ++i)
                rows.push_back(
                    Row(kVillage[i], {kYorrelFieldX0 + 45.0f + 90.0f * float(i % 5), kYorrelStartAct0.y,
                                      kYorrelFieldZ0 - 40.0f - 65.0f * float(i / 5)}));
        }
        // A rope bridge hanging out over the drop from the field's far edge.
        rows.push_back(Row("TURIBASI 1", {kYorrelFieldX0 - kYorrelRopeBridgeSpan, kYorrelStartAct0.y,
                                          kYorrelFieldZ1 - 120.0f}));
        // The common set objects in a block in the yard past the village's houses, far from the start and
        // the way.
        AddCommonObjectBlock(
            rows,
            {"O ITEMBOX",  "O ItemBoxAir", "O BALOON", "O Save Point", "CMN KUSA", "CMN_DRING", "O OANU",
             "SPRING",     "SPRINGB",      "SPRINGH",  "O AXPNL",      "O TOGE",   "O IRONB",   "O FeBJG",
             "Rocket H",   "Rocket HS",    "Rocket V", "Rocket VS",    "WALL",     "OTTOTTO",   "C CUBE",
             "C CYLINDER", "C SPHERE",     "NO WATER", "O BU HINT",    "O HINT",   "O GRING",   "O JQO P"},
            {kYorrelFieldX0 + 100.0f, kYorrelStartAct0.y, kYorrelVillageZ0 + 60.0f}, {1.0f, 0.0f, 0.0f},
            {0.0f, 0.0f, 1.0f}, 8);
        break;
    }
    case 1: {
        AddRings(rows, "RING", kYorrelStartAct1, kYorrelExitAct1);
        // A cold draught by the corridor's middle: a puff in one frame of eight, rising slowly.
        LayoutRow cold =
            Row("COLD", {kYorrelCaveJoin.x, kYorrelCaveJoin.y + 5.0f, kYorrelCaveJoin.z}, 0.0f, 0.1f);
        cold.angleX = 0x2000;
        cold.angleY = 0x0400;
        rows.push_back(cold);
        // An icicle over the landing for character 0 to grab.
        rows.push_back(Row("O ICICLE", kYorrelGripIcicle));
        // A loose rock on the corridor, and the three lids on the landing.
        rows.push_back(Row("O BicIwa", kYorrelIceRock));
        rows.push_back(Row("O FUTAM", {kYorrelDirectEntry.x + 40.0f, 0.0f, kYorrelDirectEntry.z + 60.0f}));
        rows.push_back(Row("O FUTAM2", {kYorrelDirectEntry.x + 40.0f, 0.0f, kYorrelDirectEntry.z - 60.0f}));
        rows.push_back(Row("O FUTAL", {691.4f, 355.5f, -6.7f})); // on the corridor past the ramp's top
        // The ice bars: switch 0 and 1 on the landing, each bar reaching out from its edge.
        rows.push_back(Row("O SWITCH", {kYorrelDirectEntry.x - 60.0f, 0.0f, kYorrelDirectEntry.z + 40.0f}));
        rows.push_back(
            Row("O SWITCH", {kYorrelDirectEntry.x - 60.0f, 0.0f, kYorrelDirectEntry.z - 40.0f}, 0.0f, 1.0f));
        rows.push_back(Row("O ICEBAR1", {kYorrelDirectEntry.x - 100.0f, 0.0f, kYorrelDirectEntry.z + 40.0f},
                           8.0f, 0.0f, 0.0f, 0x8000));
        rows.push_back(Row("O ICEBAR2", {kYorrelDirectEntry.x - 100.0f, 0.0f, kYorrelDirectEntry.z - 40.0f},
                           8.0f, 0.0f, 0.0f, 0x8000));
        // The piece joining the corridor's end to act 2's platform: it keeps its place through the change to
        // act 2 (entering act 2 directly, the stage makes it itself).
        rows.push_back(Row("ACT23JOIN", kYorrelJoin23));
        break;
    }
    case 2:
        rows.push_back(Row("O SnowBoard", kYorrelBoardStand, 0.0f, 0.0f, 0.0f, kYorrelBoardStandAngle));
        AddRings(rows, "O Kuguri", kYorrelChuteFoot, kYorrelLineEnd, 400.0f);
        // The snowfall on the last chute, where player 0 passes -6650.
        rows.push_back(Row("O Dd", kYorrelSnowfall));
        // The goal gem on the end pad, at the neck of its funnel: the descent ends there (the level hands
        // the control back at the pad) and touching the gem clears the stage; its reach takes in every
        // place where the descent's end stops a rider, not only the neck.
        rows.push_back(Row("O NYRUE", kYorrelEndPad, kEndGemReach));
        // A direct entry rides the landing's own chute along +x: its end pad holds a goal gem too, so that
        // run ends at the goal instead of over the pad's far edge.
        rows.push_back(Row("O NYRUE", kYorrelDirectChuteEnd));
        break;
    case 3: {
        AddRings(rows, "RING", kYorrelStartAct3, kYorrelGem);
        rows.push_back(Row("O NYRUE", kYorrelGem, kLakeGemReach));
        // Beside the floor, off the way to the gem: the crystals and a breakable and an unbreakable block.
        rows.push_back(Row("O SuiTaore",
                           {kYorrelStartAct3.x + 150.0f, kYorrelStartAct3.y, kYorrelStartAct3.z + 150.0f}));
        rows.push_back(Row("O SuisyouB",
                           {kYorrelStartAct3.x - 100.0f, kYorrelStartAct3.y, kYorrelStartAct3.z + 150.0f}));
        rows.push_back(Row("O SuisyouBM",
                           {kYorrelStartAct3.x - 130.0f, kYorrelStartAct3.y, kYorrelStartAct3.z + 150.0f}));
        rows.push_back(Row("O SuisyouR",
                           {kYorrelStartAct3.x - 160.0f, kYorrelStartAct3.y, kYorrelStartAct3.z + 150.0f}));
        rows.push_back(
            Row("O Hyo1Exp", {kYorrelStartAct3.x + 150.0f, kYorrelStartAct3.y, kYorrelStartAct3.z - 100.0f}));
        rows.push_back(Row("O Hyo2NoExp",
                           {kYorrelStartAct3.x + 150.0f, kYorrelStartAct3.y, kYorrelStartAct3.z - 250.0f}));
        // The great icicle over the lake past the floor's +x edge, the snow door at the edge, and jump
        // panel 3, whose lighting brings the icicles down.
        rows.push_back(
            Row("O BIGTURARA", kYorrelGreatIcicle, 0.0f, kYorrelGreatIcicleParam2, kYorrelGreatIcicleParam3));
        rows.push_back(Row("O SNOW DOA", kYorrelSnowDoor));
        rows.push_back(Row("O JPanel",
                           {kYorrelStartAct3.x + 100.0f, kYorrelStartAct3.y, kYorrelStartAct3.z + 100.0f},
                           3.0f));
        // The lake: its shimmer, rocks to stand on, weeds on its bed, posts and planks at the floor's edge,
        // and the place where character 7 leaps out of it.
        rows.push_back(Row("YuraYura", {kYorrelLakeX0, kYorrelLakeLevel, 0.0f}));
        rows.push_back(Row("O MIZUIWAA", {520.0f, kYorrelLakeLevel - 10.0f, 120.0f}, 1.0f, 0.0f, 0.0f));
        rows.push_back(Row("O MIZUIWAB", {560.0f, kYorrelLakeLevel - 14.0f, -120.0f}));
        rows.push_back(Row("O MIZUIWAC", {330.0f, kYorrelLakeLevel - 18.0f, 180.0f}));
        rows.push_back(Row("O MizukusaA", {300.0f, kYorrelLakeBed, -120.0f}, 1.0f, 1.0f, 1.0f));
        rows.push_back(Row("O MizukusaB", {380.0f, kYorrelLakeBed, 120.0f}, 1.0f, 1.5f, 1.0f));
        rows.push_back(Row("O HasiHasi", {kYorrelLakeX0 - 5.0f, kYorrelStartAct3.y - 20.0f, 150.0f}));
        rows.push_back(
            Row("O HasiHasi", {kYorrelLakeX0 - 5.0f, kYorrelStartAct3.y - 20.0f, -150.0f}, 0.2f, 0.2f, 0.2f));
        rows.push_back(Row("O ITA01", {kYorrelLakeX0 - 10.0f, kYorrelStartAct3.y, 120.0f}));
        rows.push_back(Row("O ITA02", {kYorrelLakeX0 - 10.0f, kYorrelStartAct3.y, -120.0f}));
        rows.push_back(Row("BIGWJUMP", {660.0f, kYorrelLakeLevel, 0.0f}, 30.0f, 20.0f, 30.0f));
        // The lake's life: fish at two spots, the frog at its near edge, a breathing bubble and a bubble
        // field rising from its bed; and character 7's lure on the floor by the lake, off the way.
        rows.push_back(Row("S BASS", {450.0f, kYorrelLakeLevel - 15.0f, -60.0f}));
        rows.push_back(Row("S GENE", {600.0f, kYorrelLakeLevel - 15.0f, 180.0f}));
        // The frog swims as deep as the fish: at the surface the sweep that moves it meets the water's own
        // land and it never leaves its place.
        rows.push_back(Row("S KAERU", {kYorrelLakeX0 + 30.0f, kYorrelLakeLevel - 15.0f, 200.0f}));
        rows.push_back(Row("O BUBBLE", {450.0f, kYorrelLakeBed + 10.0f, 60.0f}));
        rows.push_back(Row("O BUBBLES", {480.0f, kYorrelLakeBed + 10.0f, -40.0f}));
        rows.push_back(Row("O LevelItem",
                           {kYorrelStartAct3.x + 120.0f, kYorrelStartAct3.y, kYorrelStartAct3.z - 175.0f},
                           kLureItem));
        break;
    }
    default:
        break;
    }
    return rows;
}

} // namespace

const ObjectList* GetYorrelObjectList() {
    return &kList;
}

bool WriteYorrelLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kYorrelActs; ++act)
        if (!WriteActLayoutFiles(folder, kYorrelLevel, act, "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    return true;
}
