// The water creature's swimming form in the lake of level 17 (form index 2 of the body's form table: 5
// hit points, 4 for character 2). The boss opens the battle by dropping into the lake, swims between the
// leaf platforms in legs of 90 frames, attacks after every third leg and, every second decision (every
// fourth at its last hit point), lifts its head out of the water: only then can player 1 hit it. Each hit
// bursts the body into 25 fragments that fly out for 120 frames and come back to re-form it; the last hit
// clears the stage. The trace's battle word is the exposure flag.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "bosses/nyrubody.h"
#include "lib3d/types.h"

struct Task;
struct TaskWork;

inline constexpr uint8_t kNyru4SubExit = 255;
// The sub-mode every mode starts at (the first step of each sub-mode enum below).
inline constexpr uint8_t kNyru4SubStart = 0;
// Sub-modes of the boss's own modes (each starts at 0).
enum Nyru4OpeningSub : uint8_t {
    kNyru4OpeningStart = 0,
    kNyru4OpeningDrop = 2,
    kNyru4OpeningOrbit = 3,
    kNyru4OpeningCircle = 4,
    kNyru4OpeningDive = 5,
    kNyru4OpeningDone = 6,
};
enum Nyru4StartSub : uint8_t { kNyru4StartWait = 0 };
enum Nyru4SwimSub : uint8_t { kNyru4SwimStart = 0, kNyru4SwimPickLeg = 1, kNyru4SwimLeg = 2 };
enum Nyru4ExposedSub : uint8_t {
    kNyru4ExposedStart = 0,
    kNyru4ExposedRise = 1,
    kNyru4ExposedOpen = 2,
    kNyru4ExposedSink = 3
};
enum Nyru4DamageSub : uint8_t {
    kNyru4DamageStart = 0,
    kNyru4DamageBurst = 1,
    kNyru4DamageReform = 2,
    kNyru4DamageDefeated = 3
};
// Modes of a body fragment: set-up, flying, fading.
enum Nyru4FragmentMode : uint8_t {
    kNyru4FragmentSetUp = 0,
    kNyru4FragmentFlying = 1,
    kNyru4FragmentFading = 2
};
inline constexpr float kNyru4Surface = 20.0f;
inline constexpr float kNyru4Lowest = -30.0f;
inline constexpr float kNyru4Gravity = 0.16333334f;
inline constexpr int32_t kNyru4ShapeCount = 7;
inline constexpr int32_t kNyru4Fragments = 25;
inline constexpr int32_t kNyru4FragmentFlight = 120;

// Boss modes (the boss TaskWork's mode byte).
enum : uint8_t {
    kNyru4ModeSetUp = 0,
    kNyru4ModeStart = 1,
    kNyru4ModeSwim = 2,
    kNyru4ModeLeap = 3,
    kNyru4ModeSlam = 4,
    kNyru4ModeWhip = 5,
    kNyru4ModeSplit = 6,
    kNyru4ModeExposed = 7,
    kNyru4ModeOpening = 8,
    kNyru4ModeDamage = 9,
};

// Movement kinds (bits 0-1) and the buoyancy bit; turn kinds.
enum : uint8_t {
    Nyru4MoveHold = 0,
    Nyru4MoveFree = 1,
    Nyru4MoveSteerFlat = 2,
    Nyru4MoveSteer = 3,
    Nyru4MoveKindMask = 0x3,
    Nyru4MoveBuoyant = 0x4,
};
enum : uint8_t { Nyru4TurnNone = 0, Nyru4TurnHeading = 1, Nyru4TurnPlayer = 2 };

// Drawing flags.
enum : uint8_t { Nyru4DrawBody = 0x1, Nyru4DrawReform = 0x2, Nyru4DrawTailOut = 0x4 };

// Shape sets.
enum : int32_t { Nyru4ShapesOff = 0, Nyru4ShapesOn = 1 };

// Boss motions.
enum : uint16_t {
    Nyru4MotionStand = 0,
    Nyru4MotionSwim = 3,
    Nyru4MotionSlam = 4,
    Nyru4MotionLeap = 5,
    Nyru4MotionWhip = 6,
    Nyru4MotionWhipEnd = 7,
    Nyru4MotionOpening = 8,
};

inline constexpr int32_t kNyru4TailSegments = 5;
struct Nyru4TailSegment {
    int32_t angle[3];
    int32_t speed[3];
};

// The boss's own record beside the body (cleared at creation).
struct Nyru4BossExtra {
    VECTOR velocity;
    uint8_t movement; // Nyru4Move* kind and buoyancy bit
    uint8_t turn;     // Nyru4Turn*
    int32_t heading;  // the stored heading of turn kind 1
    int8_t legsLeft;
    int8_t attackCounter;
    uint8_t drawing; // Nyru4Draw* bits
    Nyru4TailSegment tail[kNyru4TailSegments];
    float tailLength;
    float tailSpring, tailDamping;
    int16_t kickIndex, kickTimer;
    int32_t timer;
    uint8_t splashPending;
    int8_t extraWaves;
    Task* flare;
};

// The boss task's record: the shared body, then the battle's trace word.
struct Nyru4Body {
    NyruBody body;
    int32_t exposed; // 1 while the head can be hit (the trace's battle word)
};

Task* Nyru4CreateBoss();
void Nyru4BossExec(Task* task);
// The live boss task and its records, null without one.
Task* GetNyru4Boss();
Nyru4Body* GetNyru4Body(const Task* task);
Nyru4BossExtra* GetNyru4Extra(const Task* task);

// A fragment of the burst body at the boss; none when no task or record can be had.
void Nyru4SpawnFragment(const TaskWork* boss);
// A fragment's exec: mode 1 while it flies out, 2 while it returns to the boss.
void Nyru4FragmentExec(Task* task);

// Requests mode m when the boss is not in it (the current mode becomes the previous).
void Nyru4Request(TaskWork* work, uint8_t m);
// Set 0 turns all seven shapes off, set 1 all on.
void Nyru4SetShapeSet(TaskWork* work, int32_t set);
// The gems of slots 0 to 3 start at body points 0 to 3.
void Nyru4StartOrbs();
// The hide bit of the node and of the sub-tree below it.
void Nyru4SetTreeHidden(OBJECT* node, int32_t hidden);
// The body's tail node (hidden while the sprung tail is out).
OBJECT* Nyru4BodyTailNode();
