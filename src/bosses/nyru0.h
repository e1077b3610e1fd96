// The first battle against the water creature (level 15): form 0 on a rainy city square at night. The
// level master starts the boss, the effects, the rain (four drops a frame over a sector in front of the
// camera) and the fog; the background task paints the sky black. The boss walks after player 1,
// punches with a stretching arm, spins its arms, jumps onto roofs and punches from there, sinks into a
// puddle to reappear, and melts at each of its three hits; the third melt clears the stage. Two spoken
// hints help a player who retries or takes long. The boss's cameras are 50 on the ground and 51 while it
// stands above player 1; the frame trace's battle word is the camera in use.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "bosses/nyrubody.h"
#include "lib3d/types.h"

struct NyruDeform;
struct Task;
struct TaskWork;

inline constexpr int32_t kNyru0Level = 15;
inline constexpr uint8_t kNyru0SubExit = 255;

// Boss modes (the boss TaskWork's mode byte).
enum : uint8_t {
    kNyru0ModeSetUp = 0,
    kNyru0ModeWait = 1,
    kNyru0ModeWalk = 2,
    kNyru0ModeJump = 4,
    kNyru0ModePunch = 6,
    kNyru0ModeDamage = 7,
    kNyru0ModeSink = 9,
    kNyru0ModeSpin = 11,
    kNyru0ModeRoof = 12,
    kNyru0ModeMoveToPlayer = 15,
    kNyru0ModeMoveAway = 16,
    kNyru0ModeKnockDown = 19,
    kNyru0ModeIntro = 20,
    kNyru0ModeIntro2 = 21,
};

// Form 0's body flags and display flags.
enum : uint16_t {
    Nyru0BodyMayAttack = 0x1,
    Nyru0BodyPunchOut = 0x2,
    Nyru0BodyDrawPass = 0x4,
    Nyru0DisplayBody = 0x1,
    Nyru0DisplayPuddle = 0x2,
    Nyru0DisplayArm = 0x8,
    Nyru0DisplayMelt = 0x8000,
};

// Collision shapes and shape sets.
enum : int32_t {
    Nyru0ShapeHead = 0,
    Nyru0ShapeBody = 1,
    Nyru0ShapeBulk = 2,
    Nyru0ShapeArmTip = 3,
    Nyru0ShapeSweep = 4
};
enum : int32_t {
    Nyru0ShapesWalk = 0,
    Nyru0ShapesPunch = 1,
    Nyru0ShapesSpin = 2,
    Nyru0ShapesBulk = 3,
    Nyru0ShapesJump = 4,
    Nyru0ShapesSink = 5,
    Nyru0ShapesNone = 6,
};

// The boss's body record: the shared body, then form 0's own fields.
struct Nyru0Body {
    NyruBody body;
    int32_t cameraMode; // the camera in use (the trace's battle word)
    float jumpStart[3];
    float jumpTarget[3];
    float punchDistance;
    int32_t punchPitch;
    float shadow;
};

// The battle block: globals that live for the level.
struct Nyru0Block {
    int32_t hintShown[3]; // hint 0 and hint 1 shown
    Task* rain;
    NyruDeform* deform;
    Task* headTwist;
    uint8_t cameraAuto;
    Task* arenaLimit;
    OBJECT* armNodes[10]; // the nodes the punch and the spin scale, null-terminated
    OBJECT* bodyNodes[72];
    // Scratch of the modes.
    int32_t footsteps;
    float stepTarget;
    float punchSpeed;
    int32_t spinSpeed;
    int32_t roofChain;
    uint8_t spinCount;
    float meltSum;
    uint8_t meltSoundPending;
    float sinkSum;
    VECTOR armA, armB, armAPrevious, armBPrevious;
    float twistAmplitude;
    int32_t twistPhase;
    int32_t headBlend;
};
extern Nyru0Block Nyru0BattleBlock;

// Level tasks.
// Modes of the level's master task and of its background task.
enum Nyru0MasterMode : uint8_t { kNyru0MasterSetUp = 0, kNyru0MasterRun = 1, kNyru0MasterFog = 2 };
enum Nyru0BackgroundMode : uint8_t {
    kNyru0BackgroundSetUp = 0,
    kNyru0BackgroundDraw = 1,
    kNyru0BackgroundReset = 2
};
void Nyru0MasterExec(Task* task);
void Nyru0MasterInit(Task* task);
void Nyru0BackgroundExec(Task* task);
void Nyru0SetFogAndClip();
void Nyru0CreateRainSpawner();
void Nyru0RainSpawnerExec(Task* task);
void Nyru0RaindropExec(Task* task);
void Nyru0HintExec(Task* task);
// The level clip (near, far) and background clip of the detail setting (0 to 2).
struct Nyru0Clip {
    float nearClip, farClip;
};
Nyru0Clip Nyru0LevelClip(int32_t detail);
Nyru0Clip Nyru0BackgroundClip(int32_t detail);

// The boss task.
Task* Nyru0CreateBoss();
void Nyru0BossExec(Task* task);
void Nyru0BossDisplay(Task* task);
void Nyru0BossDestroy(Task* task);
// The live boss task and its record, null without one.
Task* GetNyru0Boss();
Nyru0Body* GetNyru0Body(const Task* task);

// Mode machinery.
void Nyru0ModeDispatch(Task* task);
// The exit step of the current mode (the protocol's sub-mode -1 pass).
void Nyru0ModeExit(Task* task);
// Requests mode m when the boss is not in it (the current mode becomes the previous).
void Nyru0Request(TaskWork* work, uint8_t m);
// As Nyru0Request, with the follow-up mode.
void Nyru0RequestWithFollowUp(TaskWork* work, uint8_t m, uint8_t followUp);
void Nyru0SetShapeSet(TaskWork* work, int32_t set);
int32_t Nyru0AttackTrigger(TaskWork* work, NyruBody* body, float range);
void Nyru0ChooseAttack(TaskWork* work, NyruBody* body);
void Nyru0CheckHit(TaskWork* work);
void Nyru0AddHeadWobble(float v);
// The head's flicker: a non-zero value makes the flagged nodes blink white on odd frames.
void Nyru0SetHeadBlend(int32_t v);
void Nyru0ResetPartScales();
// The ground under the boss (sampled 4 above it at x, z), 0 when below 0 or none.
float Nyru0Ground(const TaskWork* work, float x, float z);
// The point 60 from the arena centre on the side away from player 1, and its bearing from the centre.
VECTOR Nyru0PointOppositePlayer(int32_t* angle);
// The nearest roof landing point (the first on ties).
int32_t Nyru0NearestRoofPoint(const VECTOR& from);
// The flight frames of a jump of peak height `peak` from start height to target height.
int32_t Nyru0JumpFrames(float peak, float startHeight, float targetHeight);
