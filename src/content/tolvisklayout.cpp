#include "content/tolvisklayout.h"

#include "content/layoutfile.h"
#include "content/registration.h"
#include "content/tolvisk.h"
#include "content/tolviskcourse.h"
#include "setmanager.h"
#include "task.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr uint16_t kWork = kTaskFlagTaskWork;
constexpr uint16_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint16_t kCreatureWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr int16_t kOwn = kObjectSpawnOwnDistance;

// The stage's own entries first (their indices are the layouts' types), then the common objects.
enum : uint16_t { kTypeGoalFigure = 0, kTypeGoalFrog = 1, kTypeFootprints = 2, TypeRing = 4 };

const ObjectListEntry kEntries[] = {
    {kWork, 3, kOwn, 160000.0f, 0, GoalFigureExec, "O BZ"},
    {kWork, 3, kOwn, 160000.0f, 0, GoalFrogExec, "O FROG"},
    {kWork, 3, kOwn, 160000.0f, 0, InitFootprints, "O ASIATO"},
    {kWork, 3, kOwn, 360000.0f, 0, InitParasol, "O PARASOL"},
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpring, "SPRING"},
    {kWork, 2, kOwn, 360000.0f, 0, ObjectSpringB, "SPRINGB"},
    {kWork, 3, kOwn, 360000.0f, 0, ObjectDashPanel, "O AXPNL"},
    {kWork | kTaskFlagWork3, 3, 0, 0.0f, 0, InitIronBall, "O IRONB"},
    {kWork, 3, 0, 0.0f, 0, InitBouncingIronBall, "O FeBJG"},
    {kWork, 3, 0, 0.0f, 0, InitSpikes, "O TOGE"},
    {kWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, ObjectHuntPiece, "O JQO P"},
    {kWork, 3, kOwn, 360000.0f, 0, ObjectRelease, "O RELEASE"},
    {kWork | kTaskFlagWork3, 3, kOwn, 360000.0f, 0, ObjectSwitch, "O SWITCH"},
    {kWork | kTaskFlagWork4, 3, 0, 0.0f, 0, ObjectGrass, "CMN KUSA"},
    {kWork | kTaskFlagWork3 | kTaskFlagWork4, 3, 0, 0.0f, 0, ObjectDashRing, "CMN_DRING"},
    {kWork, 3, 0, 0.0f, 0, ObjectBalloon, "O BALOON"},
    {kWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "Rocket H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "Rocket HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "Rocket V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "Rocket VS"},
    {kWork, 2, kOwn, 4000000.0f, 0, ObjectJumpPanel, "O JPanel"},
    {kAllWork, 6, kOwn, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O_GRING"},
    {kWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kWork, 3, 0, 0.0f, 0, ObjectHintOrb, "O OANU"},
    {kWork, 2, 0, 0.0f, 0, LoadBreathingBubble, "O BUBBLE"},
    {kWork, 4, 0, 0.0f, 0, LoadBubbleField, "O BUBBLES"},
    {kWork, 3, 0, 0.0f, 0, SaruLoad, "E SARU"},
    {kWork, 3, kOwn, 160000.0f, 0, ChargingTankExec, "E SAITO"},
    {kWork, 3, kOwn, 360000.0f, 0, LoadWaterStrider, "E AMEMB"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExecB, "S BASS"},
    {kCreatureWork, 3, 0, 0.0f, 0, FrogExec, "S KAERU"},
    {kWork, 3, 0, 0.0f, 0, FishGeneratorExec, "S GENE"},
    {kWork | kTaskFlagWork4, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kWork, 3, kOwn, 360000.0f, 0, UpdraftExec, "O BEWIND"},
    {kWork, 3, kOwn, 160000.0f, 0, ChaserSummonInit, "O AO SUMMON"},
    {kWork, 3, kOwn, 160000.0f, 0, ChaserLeaveInit, "O AO KILL"},
    {kWork, 3, kOwn, 160000.0f, 0, PathCreatureSummonInit, "O PO SUMMON"},
    {kWork, 3, kOwn, 160000.0f, 0, DolphinSwitchExec, "O DOLSW"},
    {kWork | kTaskFlagWork4, 3, kOwn, 3240000.0f, 0, DolphinExec, "O DOLPHIN"},
    {kWork, 0, kOwn, 1000000.0f, 0, WaterJumpVolumeExec, "BIGWJUMP"},
    {kWork | kTaskFlagMotionWork, 3, kOwn, 1000000.0f, 0, InitToppleRock, "O BIGROCK"},
    {kWork, 3, kOwn, 1000000.0f, 0, InitRockArch, "O ARCHROCK"},
    {kWork, 3, kOwn, 250000.0f, 0, InitPierSection, "O PIER"},
    {kWork, 3, kOwn, 360000.0f, 0, JumpRampExec, "O JUMP"},
    {kWork | kTaskFlagMotionWork | kTaskFlagWork4, 3, kOwn, 360000.0f, 0, RockingStoneExec, "O IWA"},
    {kWork, 3, kOwn, 360000.0f, 0, StamperExec, "O BGIRO"},
    {kWork, 3, kOwn, 1000000.0f, 0, InitWaterfall, "O TAKI"},
    {kWork, 3, kOwn, 160000.0f, 0, InitFishSchool, "O SAKANA8K"},
    {kWork | kTaskFlagWork4, 3, kOwn, 160000.0f, 0, InitElasticBandLoader, "O GOMBAN"},
    {kWork | kTaskFlagMotionWork | kTaskFlagWork4, 3, kOwn, 360000.0f, 0, GullExec, "O KAMOME"},
    {kWork | kTaskFlagMotionWork | kTaskFlagWork4, 3, kOwn, 360000.0f, 0, FlapGullExec, "O KAMOMEL"},
    {kWork, 3, kOwn, 360000.0f, 0, PalmExec0, "YASI0"},
    {kWork, 3, kOwn, 360000.0f, 0, PalmExec1, "YASI1"},
    {kWork, 3, kOwn, 360000.0f, 0, PalmExec2, "YASI2"},
    {kWork, 3, kOwn, 360000.0f, 0, PalmOneModelExec, "YASI3"},
    {kWork | kTaskFlagWork3, 3, kOwn, 360000.0f, 0, InitTolviskBfloot, "O BFLOOT"},
    {kWork | kTaskFlagWork3, 3, kOwn, 360000.0f, 0, InitTolviskBunga, "O BUNGA"},
    {kWork | kTaskFlagWork3, 3, kOwn, 360000.0f, 0, InitTolviskIwapo, "O IWAPO"},
    {kWork | kTaskFlagWork3, 3, kOwn, 360000.0f, 0, InitTolviskRock, "O ROCK"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskFenA, "O FENA"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskFenB, "O FENB"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskFenD, "O FEND"},
    {kWork, 3, kOwn, 422500.0f, 0, InitTolviskFenC, "O FENC"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskCorA, "O CORA"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskCorB, "O CORB"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskGrasA, "O GRASA"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskGrasB, "O GRASB"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskGrasC, "O GRASC"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskGrasD, "O GRASD"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskSekityu, "O SEKITYU"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskKomomo, "O KOMOMO"},
    {kWork, 3, kOwn, 360000.0f, 0, InitTolviskRock2, "O Rock2"},
    {kWork, 3, kOwn, 360000.0f, 0, InitBed, "O BED"},
    {kWork, 3, kOwn, 360000.0f, 0, InitKasa, "O KASA"},
    {kWork | kTaskFlagWork4, 3, kOwn, 160000.0f, 0, BkusaExec, "O BKUSA"},
    {kWork | kTaskFlagWork4, 3, kOwn, 360000.0f, 0, MkusaExec, "O MKUSA"},
    {kWork, 3, kOwn, 160000.0f, 0, K2Exec, "O K2"},
};
const ObjectList kList = {static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]), kEntries};

struct Placement {
    uint16_t type;
    float x, y, z;
    float scaleX = 0.0f;
    int16_t angleY = 0;
    float scaleY = 0.0f, scaleZ = 0.0f;
};

constexpr uint16_t kEntryCount = sizeof kEntries / sizeof kEntries[0];
constexpr uint16_t kNoEntry = 0xFFFF; // a name the list does not have: its rows are left out

// The list index of an entry by its name (the layouts' type).
uint16_t TypeOf(const char* name) {
    for (uint16_t i = 0; i < kEntryCount; ++i)
        if (std::strcmp(kEntries[i].name, name) == 0) return i;
    std::fprintf(stderr, "content: level 1's object list has no entry \"%s\"; its rows are left out\n", name);
    return kNoEntry;
}

constexpr float kRingEvery = 150.0f, kRingHeight = 10.0f, kFrogHeight = 12.0f;
// The big splash volume's half width and height.
constexpr float kSplashHalf = 30.0f, kSplashHeight = 20.0f;

// A placement `along` the act's run, `across` it and `up` above its start.
Placement OnCourse(int32_t act, uint16_t type, float along, float across, float up) {
    const VECTOR p = TolviskCoursePoint(act, along, across, up);
    return {type, p.x, p.y, p.z};
}

std::vector<Placement> ActPlacements(int32_t act) {
    std::vector<Placement> out;
    const float run = act == 0 ? kTolviskAct0Run : kTolviskGoalRun;
    // Rings down the middle of the beach, short of the end.
    for (float along = kRingEvery; along < run - kRingEvery * 0.5f; along += kRingEvery)
        out.push_back(OnCourse(act, TypeRing, along, 30.0f, kRingHeight));
    // Palms of the four designs along the edges of the beach, clear of the run.
    constexpr float kPalmsAlong[] = {100.0f, 350.0f, 650.0f, 800.0f};
    constexpr float kPalmsOut = 125.0f;
    for (int32_t i = 0; i < 4; ++i) {
        char name[] = "YASI0";
        name[4] = static_cast<char>('0' + i);
        out.push_back(OnCourse(act, TypeOf(name), kPalmsAlong[i], i % 2 == 0 ? -kPalmsOut : kPalmsOut, 0.0f));
    }
    // The beach's furniture and plants on the sand beside the run, fences along its far side, standing
    // stones and land pieces on the rock edges, and a shell on the run that lets out its fliers as a
    // runner passes.
    struct Piece {
        const char* name;
        float along, across;
        float scaleZ = 0.0f;
    };
    constexpr float kFarSand = 140.0f, kNearSand = -135.0f, kRockEdge = 200.0f;
    const Piece pieces[] = {
        {"O KASA", 40.0f, -90.0f},
        {"O BED", 70.0f, -70.0f},
        {"O FENA", 200.0f, kFarSand},
        {"O FENB", 260.0f, kFarSand},
        {"O FENC", 320.0f, kFarSand},
        {"O FEND", 380.0f, kFarSand},
        {"O GRASA", 420.0f, kNearSand},
        {"O GRASB", 450.0f, kNearSand},
        {"O GRASC", 480.0f, kNearSand},
        {"O GRASD", 510.0f, kNearSand},
        {"O CORA", 540.0f, kNearSand},
        {"O CORB", 570.0f, kNearSand},
        {"O KOMOMO", 600.0f, kNearSand},
        {"O MKUSA", 630.0f, kNearSand},
        {"O BKUSA", 660.0f, kNearSand, 0.0f},
        {"O BKUSA", 680.0f, kNearSand, 3.0f},
        {"O BKUSA", 700.0f, kNearSand, 6.0f},
        {"O SEKITYU", 300.0f, -kRockEdge},
        {"O Rock2", 500.0f, -kRockEdge},
        {"O BFLOOT", 450.0f, kRockEdge},
        {"O BUNGA", 550.0f, kRockEdge},
        {"O ROCK", 650.0f, kRockEdge},
        {"O IWAPO", 740.0f, kRockEdge},
        {"O K2", 500.0f, 0.0f},
    };
    for (const Piece& piece : pieces) {
        Placement p = OnCourse(act, TypeOf(piece.name), piece.along, piece.across, 0.0f);
        p.scaleZ = piece.scaleZ;
        out.push_back(p);
    }
    // Its dwellers: a parasol by the loungers, the monkey round the second palm's trunk, the tank out on
    // the near sand (first act), and out at sea (on its surface) the strider, a breathing bubble and a bubble
    // field below it, and the big splash volume.
    {
        constexpr float kSeaOut = 420.0f;
        const float seaBelow = kTolviskSeaHeight - TolviskActStart(act).y;
        out.push_back(OnCourse(act, TypeOf("O PARASOL"), 110.0f, -95.0f, 0.0f));
        out.push_back(OnCourse(act, TypeOf("E SARU"), kPalmsAlong[1], kPalmsOut, 0.0f));
        // The tank is a dweller of the first act only: once it has seen a runner it chases him for
        // good, and on the goal act that chase reaches the runner in the scene after the clear.
        if (act == 0) out.push_back(OnCourse(act, TypeOf("E SAITO"), 760.0f, kNearSand + 20.0f, 0.0f));
        out.push_back(OnCourse(act, TypeOf("E AMEMB"), 380.0f, kSeaOut, seaBelow));
        out.push_back(OnCourse(act, TypeOf("O BUBBLE"), 480.0f, kSeaOut, seaBelow - 60.0f));
        out.push_back(OnCourse(act, TypeOf("O BUBBLES"), 520.0f, kSeaOut, seaBelow - 60.0f));
        Placement splash = OnCourse(act, TypeOf("BIGWJUMP"), 600.0f, kSeaOut, seaBelow);
        splash.scaleX = kSplashHalf;
        splash.scaleY = kSplashHeight;
        splash.scaleZ = kSplashHalf;
        out.push_back(splash);
    }
    // The common objects of the beach. On the far sand behind the palms: item boxes, a balloon, a save
    // point, a switch, grass, a hunt piece, an animal's capsule, springs, spikes behind the fences, a dash
    // ring and a ring group. On the rock edge: the jump and dash panels of a side lane, the rockets, the
    // iron balls, and the invisible walls and shapes that keep a runner off the rocks. Out at sea, the
    // fishing spots.
    {
        struct Common {
            const char* name;
            float along, across, up, sx, sy, sz;
        };
        constexpr float kBehindPalms = 155.0f, kWalls = -215.0f;
        const Common kCommon[] = {
            {"O ITEMBOX", 440.0f, kBehindPalms, 0.0f, 0.0f, 0.0f, 0.0f},
            {"O ItemBoxAir", 480.0f, kBehindPalms, 40.0f, 0.0f, 0.0f, 0.0f},
            {"O BALOON", 520.0f, kBehindPalms, 30.0f, 0.0f, 0.0f, 0.0f},
            {"O Save Point", 560.0f, kBehindPalms, 0.0f, 0.0f, 0.0f, 0.0f},
            {"O SWITCH", 600.0f, kBehindPalms, 0.0f, 0.0f, 0.0f, 0.0f},
            {"CMN KUSA", 630.0f, kBehindPalms, 0.0f, 0.0f, 0.0f, 0.0f},
            {"O JQO P", 680.0f, kBehindPalms, 10.0f, 0.0f, 0.0f, 0.0f},
            {"O OANU", 710.0f, kBehindPalms, 0.0f, 0.0f, 0.0f, 0.0f},
            {"SPRING", 735.0f, kBehindPalms, 0.0f, 0.0f, 0.0f, 0.0f},
            {"SPRINGB", 765.0f, kBehindPalms, 0.0f, 0.0f, 0.0f, 0.0f},
            {"O TOGE", 290.0f, kBehindPalms + 10.0f, 0.0f, 0.0f, 0.0f, 0.0f},
            {"CMN_DRING", 590.0f, kBehindPalms, 60.0f, 0.0f, 0.0f, 0.0f},
            {"O_GRING", 460.0f, kBehindPalms, 10.0f, 0.0f, 0.0f, 0.0f},
            {"O JPanel", 120.0f, -kRockEdge, 0.0f, 0.0f, 0.0f, 0.0f},
            {"O AXPNL", 170.0f, -kRockEdge, 0.0f, 0.0f, 0.0f, 0.0f},
            {"Rocket H", 380.0f, -kRockEdge, 20.0f, 0.0f, 0.0f, 0.0f},
            {"Rocket HS", 420.0f, -kRockEdge, 20.0f, 0.0f, 0.0f, 0.0f},
            {"Rocket V", 460.0f, -kRockEdge, 20.0f, 0.0f, 0.0f, 0.0f},
            {"Rocket VS", 540.0f, -kRockEdge, 20.0f, 0.0f, 0.0f, 0.0f},
            {"O IRONB", 600.0f, -kRockEdge, 0.0f, 0.0f, 0.0f, 0.0f},
            {"O FeBJG", 650.0f, -kRockEdge, 0.0f, 0.0f, 0.0f, 0.0f},
            {"WALL", 220.0f, kWalls, 0.0f, 20.0f, 30.0f, 5.0f},
            {"OTTOTTO", 240.0f, kWalls, 0.0f, 20.0f, 30.0f, 5.0f},
            {"C CUBE", 260.0f, kWalls, 0.0f, 10.0f, 10.0f, 10.0f},
            {"C CYLINDER", 280.0f, kWalls, 0.0f, 10.0f, 20.0f, 0.0f},
            {"C SPHERE", 320.0f, kWalls, 0.0f, 10.0f, 0.0f, 0.0f},
        };
        for (const Common& c : kCommon) {
            Placement p = OnCourse(act, TypeOf(c.name), c.along, c.across, c.up);
            p.scaleX = c.sx, p.scaleY = c.sy, p.scaleZ = c.sz;
            out.push_back(p);
        }
        constexpr float kSeaOut = 420.0f;
        const float seaBelow = kTolviskSeaHeight - TolviskActStart(act).y;
        for (const auto& [name, along] :
             {std::pair{"S BASS", 660.0f}, std::pair{"S GENE", 700.0f}, std::pair{"S KAERU", 740.0f}})
            out.push_back(OnCourse(act, TypeOf(name), along, kSeaOut, seaBelow));
    }
    if (act == 1) {
        // Beside the goal figure, the release box that ends the act for the characters who seek one.
        out.push_back(OnCourse(act, TypeOf("O RELEASE"), run - 40.0f, 120.0f, 0.0f));
    }
    if (act == 0) {
        // The sea creatures beside the course: the path creature near the start, then the chaser out at
        // sea running along the beach (facing along the run) until the leave trigger near the end.
        constexpr float kSeaOut = 420.0f;
        constexpr int16_t kAlongBeach = static_cast<int16_t>(0x4000 + kTolviskCourseTurn);
        const float seaBelow = kTolviskSeaHeight - TolviskActStart(act).y;
        out.push_back(OnCourse(act, TypeOf("O PO SUMMON"), 60.0f, 0.0f, 0.0f));
        Placement summon = OnCourse(act, TypeOf("O AO SUMMON"), 250.0f, 0.0f, 0.0f);
        const VECTOR offset = TolviskCourseOffset(0.0f, kSeaOut, seaBelow);
        summon.angleY = kAlongBeach;
        summon.scaleX = offset.x;
        summon.scaleY = offset.y;
        summon.scaleZ = offset.z;
        out.push_back(summon);
        out.push_back(OnCourse(act, TypeOf("O AO KILL"), run - 150.0f, 0.0f, 0.0f));
    }
    if (act == 1) {
        // Its touch reaches (8 + 1) x 14 = 126 about it, most of the way across the sand: a runner carried
        // in by act 0's change point comes along the beach a little off the course's line (the camera
        // settles behind him as he goes) and still takes it.
        constexpr float kFigureTouchScale = 8.0f;
        Placement figure = OnCourse(act, kTypeGoalFigure, run, 0.0f, 0.0f);
        figure.scaleX = kFigureTouchScale;
        out.push_back(figure);
    }
    if (act == 2) {
        Placement frog = OnCourse(act, kTypeGoalFrog, run, 0.0f, kFrogHeight);
        frog.scaleX = 1.0f;
        out.push_back(frog);
    }
    return out;
}

std::vector<uint8_t> BuildLayout(int32_t act) {
    std::vector<LayoutRow> rows;
    for (const Placement& p : ActPlacements(act))
        if (p.type < kEntryCount)
            rows.push_back(
                {kEntries[p.type].name, 0, p.angleY, 0, p.x, p.y, p.z, p.scaleX, p.scaleY, p.scaleZ});
    std::vector<uint8_t> b = BuildLayoutImage(&kList, rows);
    AddTolviskCourseRows(act, &kList, &b);
    return b;
}

} // namespace

const ObjectList* GetTolviskObjectList() {
    return &kList;
}

bool WriteTolviskLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kTolviskActs; ++act)
        if (!WriteActLayoutFiles(folder, kTolviskLevel, act, "TO", BuildLayout(act))) return false;
    // Act 1 is carried into by act 0's change point as well as entered at its start: its camera starts at
    // the player's back, who faces along the run, so the stick held forward runs on toward the goal figure
    // (act 0's camera looked at the change point from far off the new start).
    return WriteActCamFile(folder, kTolviskLevel, 1, "TO", BuildBehindFollowCamFile());
}
