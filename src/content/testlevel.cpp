#include "content/testlevel.h"

#include "content/animdemo.h"
#include "content/collisiontoys.h"
#include "content/registration.h"
#include "content/shapes.h"
#include "content/testcarry.h"
#include "content/testlift.h"
#include "content/testscenery.h"
#include "host/fileio.h"
#include "modedispatch.h"
#include "pad.h"
#include "setmanager.h"
#include "stageclear.h"
#include "stagemode.h"
#include "task.h"
#include "taskmode.h"

#include <cstring>

namespace {

// The story event whose fight the test level's fight object starts (type 0, against Torvo).
constexpr int32_t kTestFightEvent = 4;
// Frames the goal waits before it requests the clear.
constexpr int32_t kGoalFrames = 180;

struct Placement {
    uint16_t type;
    int16_t rotY;
    float x, y, z;
    uint8_t acts = 0x7; // bit n: placed in act n
    VECTOR params = {1.0f, 1.0f, 1.0f};
    int16_t rotX = 0, rotZ = 0;
};

enum : uint16_t {
    kTypeMarker = 0,
    kTypeSpinner = 1,
    kTypeBeacon = 2,
    kTypeGoal = 3,
    kTypeLamp = 4,
    kTypeToy = 5,
    kTypeShapes = 6,
    kTypeMessage = 7,
    TypeRing = 8,
    kTypeSpring = 14,
    kTypeSpringB = 16,
    kTypeSpringH = 18,
    kTypeLift = 20,
    kTypeDashPanel = 21,
    kTypeDashRing = 23,
    kTypeJumpPanel = 25,
    kTypeSphereVolume = 27,
    kTypeCylinderVolume = 29,
    kTypeCubeVolume = 31,
    kTypeWallVolume = 33,
    kTypeLedgeMarker = 35,
    kTypeWaterJumpMarker = 37,
    kTypeNoWaterVolume = 38,
    kTypeSpikes = 40,
    kTypeIronBall = 41,
    kTypeBouncingIronBall = 43,
    kTypeBlock = 45,
    kTypeBall = 46,
    kTypeSwitch = 47,
    kTypeItemBox = 48,
    kTypeItemBoxLate = 49,
    kTypeAirItemBox = 50,
    kTypeCrate = 53,
    kTypeHeavy = 54,
    kTypePole = 55,
    kTypeBar = 56,
    kTypeSavePoint = 57,
    kTypePit = 59,
    kTypeBalloon = 60,
    kTypeGrass = 61,
    kTypeSampleS = 62,
    kTypeSampleM = 63,
    kTypeSampleL = 64,
    kTypeSampleSW = 65,
    kTypeLevelItem = 66,
    kTypeFight = 67,
    kTypeRelease = 68,
    kTypeLineRing = 70,
    kTypeLineRingV = 72,
    kTypeGroupRing = 74,
    kTypeDynamite = 77,
    kTypeActChange = 79,
    kTypeFrog = 80,
    kTypeFishGenerator = 82,
    kTypeRocketH = 86,
    kTypeRocketHS = 89,
    kTypeRocketV = 92,
    kTypeRocketVS = 95,
    kTypeBubble = 98,
    kTypeBubbleField = 99,
    kTypeParasol = 101,
    kTypeMonkey = 102,
    kTypeStrider = 103,
    kTypeTank = 104,
    kTypeBridge = 105,
    kTypeBreakingBridge = 106,
    kTypeBreakingBridge2 = 107,
    kTypeCube = 108,
    kTypeSpinnerObject = 109,
    kTypeEvent = 110,
    kTypeEmblem = 111,
    kTypeLeon = 112,
    kTypeUniA = 113,
    kTypeUniB = 114,
    kTypeUniC = 115,
    kTypeSpinaA = 116,
    kTypeSpinaB = 117,
    kTypeSpinaC = 118,
    kTypeSerpent = 119,
    kTypeHuntOrb = 120,
    kTypeClearObject = 121,
    kTypeSceneChanger = 122,
    kTypePursuerVolume = 123,
    kTypeRobo = 124,
    kTypeHiyoko = 125,
    kTypePolice = 126,
    kTypeSnowman = 127,
    kTypeAcLift = 128,
    kTypePlobbit = 129,
    kTypeStatue = 130,
    kTypeSlab = 131,
};

// The switch of act 1's switch launchers, and where act 1 lies along z.
constexpr int16_t kRocketSwitch = 5;
constexpr float kActOneZ = 2000.0f;

// Act 3 holds the enemies.
constexpr uint8_t kEnemyAct = 0x8;
constexpr int16_t kEmblemSpin = 0x200;

// The drone B's sweep: hunt piece 0 in the low byte, 64 angle units a frame above it.
constexpr int16_t kDroneSweep = 0x4000;
// The scene changer's destination: the test level (bits 8-15), entrance 0, act 1.
constexpr int16_t kToActOne = static_cast<int16_t>(kTestLevel << 8 | 1);

// The heading of a tank on the floor that looks back along the run of the stick held back.
constexpr int16_t kTankTowardStart = 0x6000;

// The heading that turns a bridge's deck (its +x) along the run of the stick held forward.
constexpr int16_t kBridgeHeading = 0x6000;

// Act 2 holds the common objects' course.
constexpr uint8_t kCourseAct = 0x4;
// The event of props and screen effects that act 2 places far off its runs.
constexpr float kPropsEvent = static_cast<float>(kTestPropsEventNumber);
constexpr float kOanuEvent = static_cast<float>(kTestOanuEventNumber);
constexpr float kNyruEvent = static_cast<float>(kTestNyruEventNumber);
// The heading that sends a runner along +z.
constexpr int16_t kCourseNorth = 0;
// The heading of the run along (-1, 0, -1) that the stick held forward takes from the start.
constexpr int16_t kRunForwardHeading = -0x6000;

// Markers near the start, one in the distance (spawned once a player comes near), a spinner, a beacon
// far away, a lamp lit on the first pass only, and in act 0 the goal by the start; each act moves the group
// further along Z. Act 1 has its goal at the end of its course, act 2 a message board instead, so play goes
// on after its pages. Act 0 also has the collision block with the ball placed inside it, off the run ahead of
// the start.
const Placement kActPlacements[] = {
    {kTypeMarker, 0, 0.0f, 0.0f, 50.0f},
    {kTypeMarker, 0, 40.0f, 0.0f, 300.0f},
    {kTypeMarker, 0, 0.0f, 0.0f, 1200.0f},
    {kTypeSpinner, 0x4000, 30.0f, 10.0f, 30.0f},
    {kTypeBeacon, 0, 5000.0f, 0.0f, 5000.0f},
    {kTypeGoal, 0, 0.0f, 0.0f, 20.0f, 0x1},
    {kTypeLamp, 0, -900.0f, 0.0f, 900.0f},
    {kTypeToy, 0, -20.0f, 0.0f, 40.0f},
    {kTypeShapes, 0, 10.0f, 5.0f, 40.0f},
    {kTypeMessage, 0, 0.0f, 0.0f, 10.0f, 0x4},
    // Act 0's switches, one of each kind on numbers 0 to 3 (the timed one for 120 frames); the toggle lies
    // on the run that holding the stick right takes from the start.
    {kTypeSwitch, 0, 22.0f, 0.0f, -22.0f, 0x1, {0.0f, 0.0f, 0.0f}},
    {kTypeSwitch, 0, 90.0f, 0.0f, -60.0f, 0x1, {1.0f, 1.0f, 0.0f}},
    {kTypeSwitch, 0, 120.0f, 0.0f, -60.0f, 0x1, {2.0f, 2.0f, 120.0f}},
    {kTypeSwitch, 0, 150.0f, 0.0f, -60.0f, 0x1, {3.0f, 3.0f, 0.0f}},
    // Act 1's course ahead on the run that holding the stick forward takes from the start: the save point
    // across the run, the pit, and the release box at the end beyond it.
    {kTypeSavePoint, kRunForwardHeading, -50.0f, 0.0f, -50.0f, 0x2, {0.0f, 0.0f, 0.0f}},
    {kTypePit, 0, -110.0f, 0.0f, -110.0f, 0x2, {0.0f, 0.0f, 0.0f}},
    {kTypeRelease, 0, -170.0f, 0.0f, -170.0f, 0x2},
    // Along the diagonal the start faces: five rings, the spring, then the dash panel, which sends the
    // runner along +z through the dash ring.
    {TypeRing, 0, -28.3f, 6.0f, -28.3f, kCourseAct},
    {TypeRing, 0, -38.9f, 6.0f, -38.9f, kCourseAct},
    {TypeRing, 0, -49.5f, 6.0f, -49.5f, kCourseAct},
    {TypeRing, 0, -60.1f, 6.0f, -60.1f, kCourseAct},
    {TypeRing, 0, -70.7f, 6.0f, -70.7f, kCourseAct},
    {kTypeSpring, 0, -113.1f, 0.0f, -113.1f, kCourseAct, {0.0f, 0.0f, 0.0f}},
    {kTypeDashPanel, kCourseNorth, -233.3f, 0.0f, -233.3f, kCourseAct, {0.0f, 0.0f, 0.0f}},
    {kTypeDashRing, 0, -233.3f, 8.0f, 60.0f, kCourseAct, {-233.3f, 8.0f, 4660.0f}},
    // Beside the run: spring B, the side spring, the lift with its ring, jump panels 1, 2 and 0, and one
    // volume of each kind.
    {kTypeSpringB, 0, 120.0f, 0.0f, -150.0f, kCourseAct, {60.0f, 2.0f, 0.0f}},
    {kTypeSpringH, 0x4000, 160.0f, 0.0f, -150.0f, kCourseAct, {1.0f, 0.0f, 0.0f}},
    {kTypeLift, 0, 80.0f, 0.0f, -260.0f, kCourseAct},
    {TypeRing, 0, 80.0f, 8.0f, -260.0f, kCourseAct, {kRingFollowsGround, 0.0f, 0.0f}},
    {kTypeJumpPanel, 0, 200.0f, 0.0f, -300.0f, kCourseAct, {1.0f, 0.0f, 0.0f}},
    {kTypeJumpPanel, 0, 260.0f, 20.0f, -300.0f, kCourseAct, {2.0f, 0.0f, 0.0f}},
    {kTypeJumpPanel, 0, 320.0f, 0.0f, -300.0f, kCourseAct, {0.0f, 0.0f, 0.0f}},
    {kTypeSphereVolume, 0, 400.0f, 10.0f, 0.0f, kCourseAct, {10.0f, 10.0f, 10.0f}},
    {kTypeCylinderVolume, 0, 400.0f, 10.0f, 60.0f, kCourseAct, {10.0f, 10.0f, 10.0f}},
    {kTypeCubeVolume, 0, 400.0f, 10.0f, 120.0f, kCourseAct, {20.0f, 10.0f, 10.0f}},
    {kTypeWallVolume, 0, 400.0f, 10.0f, 180.0f, kCourseAct, {30.0f, 20.0f, 5.0f}},
    {kTypeLedgeMarker, 0, 400.0f, 0.0f, 240.0f, kCourseAct, {20.0f, 10.0f, 10.0f}},
    {kTypeWaterJumpMarker, 0, -650.0f, 5.0f, 1150.0f, kCourseAct, {20.0f, 10.0f, 20.0f}},
    {kTypeNoWaterVolume, 0, -520.0f, 5.0f, 1280.0f, kCourseAct, {20.0f, 20.0f, 20.0f}},
    // After the dash ring: the spike bed across the run, the iron balls beside it.
    {kTypeSpikes, 0, -233.3f, 0.0f, 760.0f, kCourseAct, {3.0f, 0.0f, 2.0f}},
    {kTypeIronBall, 1500, -320.0f, 30.0f, 900.0f, kCourseAct, {2.0f, 10.0f, 2011.0f}},
    {kTypeBouncingIronBall, 0, -150.0f, 0.0f, 900.0f, kCourseAct, {30.0f, 1.0f, 0.0f}, 0, 1},
    {kTypeBlock, 0, -80.0f, 0.0f, 80.0f, 0x1},
    {kTypeBall, 0, -73.0f, 0.0f, 82.0f, 0x1},
    // Item boxes along the diagonal behind the start: five rings, ten rings, a life; then speed-up,
    // invincibility and barrier (the last one late-drawn) and the thunder barrier further on.
    {kTypeItemBox, 0, 24.7f, 0.0f, 24.7f, kCourseAct, {2.0f, 0.0f, 0.0f}},
    {kTypeItemBox, 0, 49.5f, 0.0f, 49.5f, kCourseAct, {3.0f, 0.0f, 0.0f}},
    {kTypeItemBox, 0, 74.2f, 0.0f, 74.2f, kCourseAct, {6.0f, 0.0f, 0.0f}},
    {kTypeItemBox, 0, -60.0f, 0.0f, 60.0f, kCourseAct, {0.0f, 0.0f, 0.0f}},
    {kTypeItemBox, 0, -80.0f, 0.0f, 60.0f, kCourseAct, {1.0f, 0.0f, 0.0f}},
    {kTypeItemBoxLate, 0, -100.0f, 0.0f, 60.0f, kCourseAct, {5.0f, 0.0f, 0.0f}},
    {kTypeItemBox, 0, -120.0f, 0.0f, 60.0f, kCourseAct, {8.0f, 0.0f, 0.0f}},
    {kTypeAirItemBox, 0, -150.0f, 20.0f, 60.0f, kCourseAct, {3.0f, 0.0f, 0.0f}},
    // Things to carry, push and hang from around the start, off the course, the item boxes and the run of
    // the stick's right: the crate where the stick's left leads, the block straight along +x, the heavy
    // block along -z, the pole and the bar along -x.
    {kTypeCrate, 0x2E00, -14.1f, 0.0f, 14.1f, kCourseAct},
    {kTypeBlock, 0, 50.0f, 0.0f, 0.0f, kCourseAct},
    {kTypeHeavy, 0, 0.0f, 0.0f, -60.0f, kCourseAct},
    {kTypePole, 0, -60.0f, 0.0f, 0.0f, kCourseAct},
    {kTypeBar, 0, -100.0f, 0.0f, 0.0f, kCourseAct},
    // Two grass tufts to the left of the start, the four samples beside the volumes and the balloon past
    // the iron balls, off the runs.
    {kTypeGrass, 0, -40.0f, 0.0f, 110.0f, kCourseAct},
    {kTypeGrass, 0, -52.0f, 0.0f, 118.0f, kCourseAct},
    {kTypeSampleS, 0, 300.0f, 0.0f, 60.0f, kCourseAct},
    {kTypeSampleM, 0, 300.0f, 0.0f, 120.0f, kCourseAct},
    {kTypeSampleL, 0, 300.0f, 0.0f, 200.0f, kCourseAct},
    {kTypeSampleSW, 0, 300.0f, 0.0f, 280.0f, kCourseAct},
    {kTypeBalloon, 0, -300.0f, 0.0f, 1000.0f, kCourseAct},
    // A lure upgrade beyond the samples (only character 7 sees it).
    {kTypeLevelItem, 0, 300.0f, 0.0f, 360.0f, kCourseAct, {13.0f, 0.0f, 0.0f}},
    // Act 1: on the run that holding the stick right takes from the start, a fight against Torvo begins.
    {kTypeFight, 0, 70.0f, 0.0f, -70.0f, 0x2},
    // On the run of the stick's right: an on-only switch (number 4) and the six-ring trail, 15 apart along
    // +x, that it lays where the run bends; a bent trail on the same switch off the run; a group of four
    // rings in a row.
    {kTypeSwitch, 0, 22.0f, 0.0f, -22.0f, kCourseAct, {3.0f, 4.0f, 0.0f}},
    {kTypeLineRing, 0, 50.0f, 6.0f, -50.0f, kCourseAct, {75.0f, 0.0f, -5.0f}, 4},
    {kTypeLineRingV, 0, 100.0f, 6.0f, 60.0f, kCourseAct, {0.0f, 40.0f, 0.0f}, 4},
    {kTypeGroupRing, 0, -180.0f, 6.0f, -20.0f, kCourseAct, {3.0f, 20.0f, 0.0f}},
    // Act 1, off the runs: two charges of dynamite 1. Act 0, far off the runs: the act change to act 1.
    {kTypeDynamite, 0, -150.0f, 0.0f, 60.0f, 0x2, {1.0f, 0.0f, 0.0f}},
    {kTypeDynamite, 0, -150.0f, 0.0f, 120.0f, 0x2, {1.0f, 0.0f, 0.0f}},
    {kTypeActChange, 0, -600.0f, 0.0f, 200.0f, 0x1},
    // In the pool of every act, far from the start: the frog and a fish generator of random kinds.
    {kTypeFrog, 0, -600.0f, 2.0f, 1100.0f},
    {kTypeFishGenerator, 0, -700.0f, 2.0f, 1200.0f, 0x7, {0.0f, 0.0f, 0.0f}},
    // Act 1: a frog halfway down the deep pool ahead of the start.
    {kTypeFrog, 0x4000, 85.0f, 9.0f, 3.0f, 0x2},
    // Act 1, past the ledge beside the start: a rocket launcher of each kind, the horizontal ones aimed 200
    // along +x (their targets are world points: the act's offset is added), the upright ones off their paths
    // aimed at a point 40 above them; the switch launchers on the on-only switch 5.
    {kTypeRocketH, 0, 320.0f, 0.0f, 60.0f, 0x2, {520.0f, 20.0f, kActOneZ + 60.0f}},
    {kTypeRocketV, 0, 400.0f, 0.0f, 140.0f, 0x2, {400.0f, 40.0f, kActOneZ + 140.0f}},
    {kTypeRocketHS, 0, 320.0f, 0.0f, -40.0f, 0x2, {520.0f, 20.0f, kActOneZ - 40.0f}, kRocketSwitch},
    {kTypeRocketVS, 0, 400.0f, 0.0f, -120.0f, 0x2, {400.0f, 40.0f, kActOneZ - 120.0f}, kRocketSwitch},
    {kTypeSwitch, 0, 360.0f, 0.0f, -90.0f, 0x2, {3.0f, static_cast<float>(kRocketSwitch), 0.0f}},
    // Act 3, the enemies: five rings on the start; a monkey 50 to the right that sits on the ground and
    // throws bombs at once (circle of radius 5 around x 55, patience 0); a parasol behind the start; the
    // tank on the block 60 high, where it keeps to the top; a strider, a breathing spot and a bubble field
    // in the pool.
    {TypeRing, 0, 0.0f, 3.0f, 0.0f, kEnemyAct},
    {TypeRing, 0, 2.0f, 3.0f, 0.0f, kEnemyAct},
    {TypeRing, 0, -2.0f, 3.0f, 0.0f, kEnemyAct},
    {TypeRing, 0, 0.0f, 3.0f, 2.0f, kEnemyAct},
    {TypeRing, 0, 0.0f, 3.0f, -2.0f, kEnemyAct},
    {kTypeMonkey, 0, 55.0f, 0.0f, 0.0f, kEnemyAct, {-1.0f, 0.0f, 5.0f}, static_cast<int16_t>(0x8000)},
    {kTypeParasol, 0, 0.0f, 0.0f, -60.0f, kEnemyAct, {2.0f, 0.0f, 0.0f}},
    {kTypeTank, static_cast<int16_t>(0x8000), -400.0f, 60.0f, 0.0f, kEnemyAct},
    {kTypeTank, kTankTowardStart, 300.0f, 0.0f, 300.0f, kEnemyAct},
    {kTypeStrider, 0, -650.0f, 5.0f, 1150.0f, kEnemyAct},
    {kTypeBubble, 0, -620.0f, 1.0f, 1100.0f, kEnemyAct, {0.0f, 0.0f, 0.0f}},
    {kTypeBubbleField, 0, -700.0f, 1.0f, 1200.0f, kEnemyAct, {20.0f, 0.5f, 16.0f}},
    // Act 3: a hanging bridge out over the void from the floor's edge, on the run ahead of the start and
    // heading along it.
    {kTypeBridge, kBridgeHeading, -400.0f, 0.0f, -400.0f, kEnemyAct},
    // Act 3, off the runs: two breakable cubes of break id 1 (large and small), a spinner, and a breaking
    // bridge out over the void from the floor's west edge.
    {kTypeCube, 0, 100.0f, 0.0f, -150.0f, kEnemyAct, {0.0f, 0.0f, 1.0f}},
    {kTypeCube, 0, 100.0f, 0.0f, -190.0f, kEnemyAct, {2.0f, 0.0f, 1.0f}},
    {kTypeSpinnerObject, 0, 150.0f, 0.0f, -170.0f, kEnemyAct, {4.0f, 0.0f, 0.0f}},
    {kTypeBreakingBridge, static_cast<int16_t>(0x8000), -1000.0f, 0.0f, 300.0f, kEnemyAct},
    // Act 2: the test event, on the loop that holding the stick right runs, where it comes round the
    // second time (about 180 frames in).
    {kTypeEvent, 0, 94.0f, 0.0f, 88.0f, kCourseAct, {static_cast<float>(kTestEventNumber), 0.0f, 0.0f}},
    // Act 2, far off the runs: the event of props and screen effects.
    {kTypeEvent, 0, 1500.0f, 0.0f, -1500.0f, kCourseAct, {kPropsEvent, 0.0f, 0.0f}},
    // Act 2, far off the runs on the other side: the event of the ancient girl and the cutscene actors.
    {kTypeEvent, 0, -1500.0f, 0.0f, 1500.0f, kCourseAct, {kOanuEvent, 0.0f, 0.0f}},
    // Act 2, far off the runs in a third corner: the event of the water creature's cutscene forms.
    {kTypeEvent, 0, 1500.0f, 0.0f, 1500.0f, kCourseAct, {kNyruEvent, 0.0f, 0.0f}},
    // Act 3, off the runs: a field emblem of ID 0, spinning.
    {kTypeEmblem, 0, kTestEmblemX, kTestEmblemY, kTestEmblemZ, kEnemyAct, {0.0f, 0.0f, 0.0f}, kEmblemSpin},
    // Act 3: a hover drone A where holding the stick left for two seconds leads, hovering 10 up on a leash
    // of 80, so it never comes within sight (80) of a player on the start nor into the monkey's reach; far
    // off
    // the runs beyond the wall, drones B and C sweeping 50 along x, the three urchins, the chameleon and
    // the serpent circling 160 up; the hunt orb (gone for every character but Brudo), and in the far
    // corners a clear object and a scene changer to act 1.
    {kTypeSpinaA, 0, -20.0f, 10.0f, 180.0f, kEnemyAct, {20.0f, 0.0f, 0.0f}},
    {kTypeSpinaB, 0, 700.0f, 20.0f, 1200.0f, kEnemyAct, {50.0f, 0.0f, 0.0f}, 0, kDroneSweep},
    {kTypeSpinaC, 0, 800.0f, 20.0f, 1300.0f, kEnemyAct, {50.0f, 0.0f, 0.0f}, 0, kDroneSweep},
    {kTypeUniA, 0, 700.0f, 0.0f, 900.0f, kEnemyAct, {100.0f, 0.0f, 0.0f}},
    {kTypeUniB, 0, 800.0f, 0.0f, 1000.0f, kEnemyAct, {100.0f, 0.0f, 0.0f}},
    {kTypeUniC, 0, 900.0f, 0.0f, 1100.0f, kEnemyAct, {100.0f, 0.0f, 0.0f}},
    {kTypeLeon, 0, 700.0f, 0.0f, 1450.0f, kEnemyAct, {0.0f, 0.0f, 0.0f}},
    {kTypeSerpent, 0, 200.0f, 160.0f, 1450.0f, kEnemyAct, {0.0f, 0.0f, 20.0f}},
    {kTypeHuntOrb, 0, -60.0f, 10.0f, 220.0f, kEnemyAct, {0.0f, 0.0f, 0.0f}},
    {kTypeClearObject, 0, 900.0f, 0.0f, -300.0f, kEnemyAct, {0.0f, 0.0f, 0.0f}},
    {kTypeSceneChanger, 0, -900.0f, 0.0f, -300.0f, kEnemyAct, {0.0f, 0.0f, 0.0f}, 0, kToActOne},
    // Act 3, far off the runs beyond the clear object: one pursuer control volume of each type, boxes of 20
    // by 10 by 20 in a row.
    {kTypePursuerVolume, 0, 1000.0f, 0.0f, -900.0f, kEnemyAct, {2.0f, 1.0f, 2.0f}, 0},
    {kTypePursuerVolume, 0, 1000.0f, 0.0f, -800.0f, kEnemyAct, {2.0f, 1.0f, 2.0f}, 1},
    // Act 3, beside the chameleon: a jelly blob hopping about its home.
    {kTypePlobbit, 0, 600.0f, 0.0f, 1450.0f, kEnemyAct, {0.0f, 0.0f, 0.0f}},
    {kTypePursuerVolume, 0, 1000.0f, 0.0f, -700.0f, kEnemyAct, {2.0f, 1.0f, 2.0f}, 2},
    {kTypePursuerVolume, 0, 1000.0f, 0.0f, -600.0f, kEnemyAct, {2.0f, 1.0f, 2.0f}, 3},
    {kTypePursuerVolume, 0, 1000.0f, 0.0f, -500.0f, kEnemyAct, {2.0f, 1.0f, 2.0f}, 4},
    {kTypePursuerVolume, 0, 1000.0f, 0.0f, -400.0f, kEnemyAct, {2.0f, 1.0f, 2.0f}, 5},
    {kTypePursuerVolume, 0, 1000.0f, 0.0f, -300.0f, kEnemyAct, {2.0f, 1.0f, 2.0f}, 6},
    // The robot enemies, off the runs the other enemies' checks take: the hovering robot (dozing)
    // along the run of the stick held right, the snowman along the run of the stick held forward and right,
    // the police robot (chasing within 300 of home) and, at the far end of the floor, the launch lift
    // whose robot flies a right loop.
    {kTypeRobo, 0, 196.0f, 0.0f, -362.0f, kEnemyAct, {1.0f, 0.0f, 0.0f}},
    {kTypeSnowman, 0, -120.0f, 0.0f, -13.0f, kEnemyAct, {0.0f, 0.0f, 0.0f}},
    {kTypePolice, 0, -700.0f, 0.0f, 500.0f, kEnemyAct, {0.0f, 0.0f, 0.0f}},
    {kTypeAcLift, 0, -900.0f, 0.0f, 1550.0f, kEnemyAct, {0.0f, 0.0f, 1.0f}},
    // Act 0, behind the start and off its runs: a lift of moving land, a statue and a slab of land scenery.
    {kTypeLift, 0, -100.0f, 0.0f, -300.0f, 0x1},
    {kTypeStatue, 0x2000, -100.0f, 0.0f, -360.0f, 0x1},
    {kTypeSlab, 0, -170.0f, 0.0f, -300.0f, 0x1},
};

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    Put32(b, at, u);
}

float ActOffset(int32_t act) {
    return static_cast<float>(act) * 2000.0f;
}

void MarkerExec(Task* task) {
    CheckRangeOut(task);
}

void SpinnerExec(Task* task) {
    if (CheckRangeOut(task)) return;
    task->work->angle.y += 0x100;
}

void BeaconExec(Task* task) {
    if (CheckRangeOut(task)) return;
    ++task->work->user0.i;
}

void GoalExec(Task* task) {
    if (CheckRangeOut(task)) return;
    // In mission play the act's goals are the mission layout's.
    if (ModeWord == kTopModeMission) return;
    if (++task->work->user0.i == kGoalFrames) BeginStageClear();
}

// The message board: three pages, a second apart, shown once 60 frames after it spawned. Its busy byte
// is 1 while they show.
constexpr int32_t kMessageDelay = 60;
const char* const kMessagePages[] = {"\x07TEST MESSAGE\nPage one of three.",
                                     "\x07TEST MESSAGE\nPage two of three.",
                                     "\x07TEST MESSAGE\nPage three of three.", nullptr};

void MessageBoardDestructor(Task* task) {
    ClearMessageBusyFlag(&task->work->userByte);
}

void MessageBoardExec(Task* task) {
    task->destructor = MessageBoardDestructor;
    if (CheckRangeOut(task)) return;
    if (++task->work->user0.i != kMessageDelay) return;
    SetMessageBusyFlag(&task->work->userByte);
    ShowMessagePages(kMessagePages);
}

// The pit: player 0 dies when it comes within its radius (once; the restart spawns it afresh).
constexpr float kPitRadius = 20.0f, kPitHalfHeight = 20.0f;

void PitExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->user0.i != 0 || IsPlayerInCylinder(&w->position, kPitRadius, kPitHalfHeight) == 0) return;
    w->user0.i = 1;
    KillPlayer(0);
}

// Moves the stage on to the next act (the music stays) once player 0 comes within its radius.
constexpr float kActChangeRadius = 15.0f, kActChangeHalfHeight = 20.0f;

void ActChangeExec(Task* task) {
    if (CheckRangeOut(task)) return;
    if (IsPlayerInCylinder(&task->work->position, kActChangeRadius, kActChangeHalfHeight) == 0) return;
    DisableObjectRespawn(task);
    DestroyTask(task);
    ChangeStageAct(1, -1);
}

// Starts the story fight of event 4 (against Torvo) once a player comes within 30, then goes for the act.
void FightStartExec(Task* task) {
    if (StartStoryFight(kTestFightEvent, -1) != nullptr || PlayerTasks[1] != nullptr) {
        DisableObjectRespawn(task);
        DestroyTask(task);
    }
}

constexpr uint16_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;
constexpr uint16_t kCreatureWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kLauncherWork = kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;

const ObjectListEntry kTestObjects[] = {
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, MarkerExec, "TEST MARKER"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, SpinnerExec, "TEST SPINNER"},
    {kTaskFlagTaskWork, 3, kObjectSpawnAnywhere, 0.0f, 0, BeaconExec, "TEST BEACON"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 2500.0f, 0, GoalExec, "TEST GOAL"},
    {kTaskFlagTaskWork, 3, kObjectSpawnFirstPass, 0.0f, 0, MarkerExec, "TEST LAMP"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, AnimToyLoad, "TEST TOY"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, TestShapesLoad, "TEST SHAPES"},
    {kTaskFlagTaskWork, 3, kObjectSpawnAnywhere, 0.0f, 0, MessageBoardExec, "TEST MESSAGE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRing, "RING   "},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRing, "RING___"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRing, "O RING"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRing, "I RING"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRing, "DL_KANBAN"},
    {kTaskFlagTaskWork, 2, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectSpring, "O SPRING"},
    {kTaskFlagTaskWork, 2, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectSpring, "SPRING "},
    {kTaskFlagTaskWork, 2, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectSpringB, "O SPRING B"},
    {kTaskFlagTaskWork, 2, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectSpringB, "SPRINGB"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitSpringH, "O SPRING H"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitSpringH, "SPRINGH"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, TestLiftLoad, "TEST LIFT"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectDashPanel, "O DUSH PANEL"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectDashPanel, "O AXPNL"},
    {kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4, 3, 0, 0.0f, 0, ObjectDashRing, "O DUSH RING"},
    {kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4, 3, 0, 0.0f, 0, ObjectDashRing, "CMN_DRING"},
    {kTaskFlagTaskWork, 2, kObjectSpawnOwnDistance, 4000000.0f, 0, ObjectJumpPanel, "O JPanel"},
    {kTaskFlagTaskWork, 2, kObjectSpawnOwnDistance, 4000000.0f, 0, ObjectJumpPanel, "O JUMP PANEL"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionSphereExec, "COLLI SPHERE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionCylinderExec, "COLLI CYLINDER"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionCubeExec, "COLLI CUBE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionWallExec, "C WALL"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, CollisionWallExec, "WALL"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "C OTTOTTO"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, OttottoVolumeExec, "OTTOTTO"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, WaterJumpVolumeExec, "DUNMOWJUMP"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, NoWaterVolumeExec, "C NOT UNDER WATER"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 1000000.0f, 0, NoWaterVolumeExec, "NO WATER"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitSpikes, "O TOGE"},
    {kTaskFlagTaskWork | kTaskFlagWork3, 3, 0, 0.0f, 0, InitIronBall, "O IRON BALL"},
    {kTaskFlagTaskWork | kTaskFlagWork3, 3, 0, 0.0f, 0, InitIronBall, "O IRONB"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitBouncingIronBall, "O IRON BALL JG"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitBouncingIronBall, "O FeBJG"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, TestBlockLoad, "TEST BLOCK"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, TestBallLoad, "TEST BALL"},
    {kTaskFlagTaskWork | kTaskFlagWork3, 3, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectSwitch, "O SWITCH"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ItemBoxExec, "O ITEMBOX"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 48400.0f, 0, ItemBoxLateExec, "O ITEMBOX"},
    {kTaskFlagTaskWork | kTaskFlagWork4, 3, 0, 0.0f, 0, AirItemBoxExec, "O ItemBoxAir"},
    {kTaskFlagTaskWork | kTaskFlagWork4, 3, 0, 0.0f, 0, AirItemBoxExec, "O ITEMBOXAIR"},
    {kTaskFlagTaskWork | kTaskFlagWork4, 3, 0, 0.0f, 0, AirItemBoxExec, "O ITEMBOX AIR"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, TestCrateLoad, "TEST CRATE"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, TestHeavyLoad, "TEST HEAVY"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, TestPoleLoad, "TEST POLE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, TestBarLoad, "TEST BAR"},
    {kAllWork, 6, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectSavePoint, "O SAVE POINT"},
    {kAllWork, 6, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectSavePoint, "O Save Point"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, PitExec, "TEST PIT"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectBalloon, "O BALOON"},
    {kTaskFlagTaskWork | kTaskFlagWork4, 3, 0, 0.0f, 0, ObjectGrass, "CMN KUSA"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitSampleS, "O SAMPLE S"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitSampleM, "O SAMPLE M"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitSampleL, "O SAMPLE L"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitSampleSW, "O SAMPLE SW"},
    {kAllWork, 3, 0, 0.0f, 0, ObjectLevelItem, "O LevelItem"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 900.0f, 0, FightStartExec, "TEST FIGHT"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 360000.0f, 0, ObjectRelease, "O RELEASE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectRelease, "O RELEASE BOX"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitLineRing, "O LINE RING"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitLineRing, "O LINERING"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitLineRingV, "O LINE RING V"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitLineRingV, "O LINERING V"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O GROUP RING"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O GRING"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectGroupRing, "O_GRING"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitDynamite, "DYNAMITE"},
    {kTaskFlagTaskWork | kTaskFlagMotionWork, 3, 0, 0.0f, 0, InitDynamite, "O DYNAMITE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ActChangeExec, "TEST ACT CHANGE"},
    {kCreatureWork, 3, 0, 0.0f, 0, FrogExec, "S KAERU"},
    {kCreatureWork, 3, 0, 0.0f, 0, FrogExec, "S DUNMOKAERU"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, FishGeneratorExec, "S GENE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, FishGeneratorExec, "S GENE "},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, FishGeneratorExecB, "S BASS"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, FishGeneratorExecB, "S BASS "},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "O ROCKET H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "O R_H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHExec, "Rocket H"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "O ROCKET HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "O R_HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherHSExec, "Rocket HS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "O ROCKET V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "O R_V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVExec, "Rocket V"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "O ROCKET VS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "O R_VS"},
    {kLauncherWork, 2, 0, 0.0f, 0, RocketLauncherVSExec, "Rocket VS"},
    {kTaskFlagTaskWork, 2, 0, 0.0f, 0, LoadBreathingBubble, "O BUBBLE"},
    {kTaskFlagTaskWork, 4, 0, 0.0f, 0, LoadBubbleField, "O BUBBLES"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, LoadBubbleField, "BUBBLE1"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitParasol, "O PARASOL"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, SaruLoad, "E SARU"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 360000.0f, 0, LoadWaterStrider, "E AMEMB"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 160000.0f, 0, ChargingTankExec, "E SAITO"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitHangingBridge, "O TURI1"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitBreakingBridge, "O TURIBR"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitBreakingBridge2, "O TURIBR2"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitBreakableCube, "O BROCU"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, InitBreakableSpinner, "O BROOBJ"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 400.0f, 0, EventStarterExec, "TEST EVENT"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ObjectFieldEmblem, "O EMBLEM"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, LeonLoad, "E LEON"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, UniALoad, "E UNI A"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, UniBLoad, "E UNI B"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, UniCLoad, "E UNI C"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, SpinnaAExec, "SPINA A"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, SpinnaBExec, "SPINA B"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, SpinnaCExec, "SPINA C"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, FlyingSerpentExec, "E HEVY"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, LoadHintOrb, "O BU HINT"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, ClearObjectExec, "O CLROBJ"},
    {kTaskFlagTaskWork, 2, 0, 0.0f, 0, LoadSceneChanger, "C SCENECHANGER"},
    {kTaskFlagTaskWork, 2, 0, 0.0f, 0, LoadPursuerControlVolume, "KLONKET COLLI"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, RoboLoad, "E ROBO"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, RoboLoad, "E HIYOKO"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 360000.0f, 0, PoliceLoad, "E POLICE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, SnowmanLoad, "E SMAN"},
    {kTaskFlagTaskWork, 3, kObjectSpawnOwnDistance, 1440000.0f, 0, AcLiftLoad, "E ACLIFT"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, JellyBlobExec, "E PLOBBIT"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, TestStatueLoad, "TEST STATUE"},
    {kTaskFlagTaskWork, 3, 0, 0.0f, 0, TestSlabLoad, "TEST SLAB"},
};
const ObjectList kTestObjectList = {static_cast<int16_t>(sizeof kTestObjects / sizeof kTestObjects[0]),
                                    kTestObjects};

} // namespace

std::vector<uint8_t> BuildTestSetFile(int32_t act) {
    if (act < 0 || act >= kTestLevelActs) return {};
    std::vector<const Placement*> placed;
    for (const Placement& p : kActPlacements)
        if ((p.acts >> act & 1) != 0) placed.push_back(&p);
    const size_t n = placed.size();
    std::vector<uint8_t> b(32 + 32 * n, 0);
    Put32(b, 0, static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        const Placement& p = *placed[i];
        size_t at = 32 + 32 * i;
        Put16(b, at, p.type);
        Put16(b, at + 2, static_cast<uint16_t>(p.rotX));
        Put16(b, at + 4, static_cast<uint16_t>(p.rotY));
        Put16(b, at + 6, static_cast<uint16_t>(p.rotZ));
        PutF32(b, at + 8, p.x);
        PutF32(b, at + 12, p.y);
        PutF32(b, at + 16, p.z + ActOffset(act));
        PutF32(b, at + 20, p.params.x);
        PutF32(b, at + 24, p.params.y);
        PutF32(b, at + 28, p.params.z);
    }
    return b;
}

namespace {

// One camera area of the test level's layouts.
struct CamArea {
    int8_t mode;
    int8_t priority;
    uint8_t adjust;
    uint8_t shape; // 0 sphere, 1 gate, 2 box
    float x, y, z;
    float a, b, c; // gate half width and height; box half sizes; sphere radius and squared radius in a, c
};

// The default follow camera, a sphere around the first markers that switches to the fixed-limit follow
// (a level-1 row), a gate and a box further on that hand the base setting to other follow rows, and a
// level-4 sphere the camera is kept out of.
const CamArea kCamAreas[] = {
    {4, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {17, 1, 0, 0, 0.0f, 0.0f, 300.0f, 100.0f, 0.0f, 10000.0f},
    {8, 1, 0, 1, 0.0f, 20.0f, 1000.0f, 80.0f, 40.0f, 0.0f},
    {16, 1, 0, 2, 0.0f, 20.0f, 1300.0f, 60.0f, 40.0f, 60.0f},
    {7, 0, 0, 0, 7.0f, 8.0f, 520.0f, 9.0f, 0.0f, 81.0f},
};

} // namespace

std::vector<uint8_t> BuildTestCamFile(int32_t act) {
    if (act < 0 || act >= kTestLevelActs) return {};
    constexpr size_t n = sizeof kCamAreas / sizeof kCamAreas[0];
    std::vector<uint8_t> b(64 + 64 * n, 0);
    Put32(b, 0, static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        const CamArea& e = kCamAreas[i];
        const size_t at = 64 + 64 * i;
        b[at] = static_cast<uint8_t>(e.mode);
        b[at + 1] = static_cast<uint8_t>(e.priority);
        b[at + 2] = e.adjust;
        b[at + 3] = e.shape;
        PutF32(b, at + 8, e.x);
        PutF32(b, at + 12, e.y);
        PutF32(b, at + 16, e.z + ActOffset(act));
        PutF32(b, at + 20, e.a);
        PutF32(b, at + 24, e.b);
        PutF32(b, at + 28, e.c);
    }
    return b;
}

std::string TestSetFileName(int32_t act) {
    return "set" + std::to_string(kTestLevel) + "0" + std::to_string(act) + "TO.bin";
}
std::string TestCamFileName(int32_t act) {
    return "cam" + std::to_string(kTestLevel) + "0" + std::to_string(act) + "TO.bin";
}

bool WriteTestLevelFiles(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    for (int act = 0; act < kTestLevelActs; ++act) {
        std::vector<uint8_t> set = BuildTestSetFile(act);
        std::vector<uint8_t> cam = BuildTestCamFile(act);
        if (!host::WriteFileAtomic(folder + "/" + TestSetFileName(act), set.data(), set.size())) return false;
        if (!host::WriteFileAtomic(folder + "/" + TestCamFileName(act), cam.data(), cam.size())) return false;
    }
    return true;
}

const ObjectList* GetTestObjectList() {
    return &kTestObjectList;
}

// The event starter: once, 60 frames after it spawned (it does not range out before then); it stays
// until the event is over and then gives the pads back, since a scene may end with them off.
void EventStarterExec(Task* task) {
    constexpr int32_t kEventDelay = 60;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        if (++w->user0.i != kEventDelay) return;
        EV_Load(static_cast<int32_t>(w->scale.x));
        EV_Start();
        DisableObjectRespawn(task);
        w->mode = kTaskRunning;
        return;
    }
    if (EV_IsActive() != 0) return;
    EnableControl();
    DestroyTask(task);
}
