// The rival robots that fight character 6 at the end of levels 2 ("E Q-409") and 5 ("E Q_410"): one
// design in two copies, picked by the level at load (level 5 the second copy, any other the first). The
// robot waits for player 0, plays its introduction (caption, orbit camera, music), then stands and fires
// homing missiles, jumps and flies on its jets between the arena's three waypoints and is knocked back by
// every landed hit; the fifth hit starts the defeat (collapse, destruction blast with a circling camera, a
// freed animal, the stage clear). Also its weapons and effects: the missiles, the blast, the defeat
// camera, jet dust, damage smoke and sparks, and the small helpers the modes use.
//
// Random numbers come from the game generator (host::rand), never the clock; the robot and its missiles
// share one live-missile count. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct CollisionInfo;

// Robot flags.
enum : uint32_t {
    RivalJetFlame = 0x01,
    RivalHeadFollows = 0x02,
    RivalGravity = 0x04,
    RivalInvulnerable = 0x08, // a hit is absorbed
    RivalSmoke = 0x10,
    RivalSparks = 0x20,
    RivalHidden = 0x40, // body and shadow not drawn
    RivalOnGround = 0x80,
};

// Fight modes (the TaskWork mode byte). The defeat is mode 8 in level 2, mode 9 in level 5, where mode 8
// fires from the other arm.
enum : uint8_t {
    kRivalModeIntro = 0,
    kRivalModeStand = 1,
    kRivalModeJump = 2,
    kRivalModeClimb = 3,
    kRivalModeFly = 4,
    kRivalModeLand = 5,
    kRivalModeDamaged = 6,
    kRivalModeFire = 7,
    kRivalModeDefeatL2 = 8,
    kRivalModeFire2L5 = 8,
    kRivalModeDefeatL5 = 9,
};
// The sub-mode a mode starts in, and the step in which it runs its exit work before the requested mode.
inline constexpr uint8_t kRivalFirstStep = 0;
inline constexpr uint8_t kRivalExitStep = 255;

// The steps of each mode (the TaskWork sub-mode byte); the climb and the flight share theirs.
enum : uint8_t { kRivalIntroStart = 0, kRivalIntroWait = 1, kRivalIntroOrbit = 2 };
enum : uint8_t { kRivalStandStart = 0, kRivalStandWatch = 1 };
enum : uint8_t { kRivalJumpStart = 0, kRivalJumpCrouch = 1, kRivalJumpLeap = 2, kRivalJumpRise = 3 };
enum : uint8_t { kRivalFlightStart = 0, kRivalFlightJets = 1 };
enum : uint8_t { kRivalLandStart = 0, kRivalLandFall = 1, kRivalLandTouch = 2, kRivalLandSettle = 3 };
enum : uint8_t { kRivalDamagedStart = 0, kRivalDamagedReel = 1, kRivalDamagedRecover = 2 };
enum : uint8_t { kRivalFireStart = 0, kRivalFireRaise = 1, kRivalFireAim = 2, kRivalFireFollowThrough = 3 };
enum : uint8_t {
    kRivalDefeatStart = 0,
    kRivalDefeatStand = 1,
    kRivalDefeatWait = 2,
    kRivalDefeatCollapse = 3,
    kRivalDefeatBlastStart = 4,
    kRivalDefeatBlast = 5,
    kRivalDefeatAfter = 6,
    kRivalDefeatClear = 7,
};

// The robot's record (TaskWork user0, game heap): the motion controller first.
struct RivalRobotWork {
    MotionCtrl ctrl;
    float health;          // 5 at load, minus 1 per landed hit
    int32_t frameCounter;  // the defeat steps use it as their timer
    int32_t decisionTimer; // mode 1's countdown
    uint32_t flags;        // Rival* flags
    int32_t requestedMode;
    int32_t previousMode;
    int32_t waypoint; // 0..2
    int32_t headAngle;
    int32_t pitchSpeed;
    float groundLevel;       // the highest floor below + 14
    float heightAboveGround; // y - ground level
    float targetDistance;    // squared, horizontal, to the point last turned toward
    VECTOR previousPosition;
    VECTOR velocity;
    VECTOR bodyPoint, damagePointA, damagePointB;
    VECTOR gunMuzzle[2], gunDirection[2];
    int32_t bobPhase;
    float bob;
    int32_t collisionOn; // first copy only: 0 keeps the collision out of this frame's pass
    int32_t copy;        // 0 level 2's robot, 1 level 5's
};

// The live-missile count: 0 from the introduction, plus 1 per missile made, minus 1 (not below 0) per
// missile freed, -1 from the defeat on (every missile still flying then explodes).
extern int32_t RivalLiveMissiles;

// The object-list loader ("E Q-409", "E Q_410"): collision, enemy work, robot work (the robot is left
// out when the heap has no room), motion 0, health 5 (also the boss gauge's value), waypoint 1, the
// duel camera's object and rail; then exec RivalRobotExec, display RivalRobotDisplay and destructor
// RivalRobotDestructor.
void LoadRivalRobot(Task* task);
void RivalRobotExec(Task* task);
void RivalRobotDisplay(Task* task);
void RivalRobotDestructor(Task* task);
// The robot's record, or null for a task that is not a loaded robot.
RivalRobotWork* GetRivalRobotWork(const Task* task);
// The robots' action table (built once from their art's motions); Q-407 shares the model and its rows.
ActionEntry* RivalRobotActionTable();

// The robot's frame on the current matrix: its position, then its angle z about X, y about Y, x about Z.
void RivalRobotMatrix(const TaskWork* w);
// The points a display takes from the posed model: both guns' muzzles (3 along the gun's x) and
// directions (its -x), and the origins of the body and of both damage nodes.
struct RivalRobotPoints {
    VECTOR muzzles[2], directions[2];
    VECTOR body, damageA, damageB;
};
// Poses the action at the frame in the robot's frame and reads the points; the matrix stack is left as
// it was.
RivalRobotPoints PoseRivalRobot(const TaskWork* w, ACTION* action, float frame);
// Where the lock-on shot that hit the task struck and how fast it flew: the shot's position and, where a
// motion record moves it, its speed; without a shot the task's own position and no speed.
void RivalRobotShotHit(Task* task, VECTOR* point, VECTOR* speed);

// The missile (flags 2, level 3) at the muzzle along the direction; the launcher's collision never sets
// it off. Returns its heading, or 0 when no task could be made.
int32_t CreateRivalMissile(const VECTOR* muzzle, const VECTOR* direction, const CollisionInfo* launcher);
void RivalMissileExec(Task* task);
// The missile's frames left and its blink flag; -1 for a task that is not a missile.
int32_t GetRivalMissileLife(const Task* task);
int32_t GetRivalMissileBlink(const Task* task);
// The blast that swallows a defeated robot (flags 2, level 4); 0 when its task or work could not be had.
int32_t StartRivalDestructionBlast(Task* robot);
void DestructionBlastExec(Task* task);
// The defeat camera: circles the point for `frames` frames from `startAngle` - 50 degrees over about 100
// degrees, its distance the blast's radius + 50.
void StartBlastCamera(const VECTOR* point, int32_t startAngle, int32_t frames);
void SetBlastCameraRadius(float radius);

// Effects of the robot.
void EmitJetDust(const TaskWork* robot, float floor);
void EmitRivalDamageSmoke(Task* robot);
void CreateRivalSparks(const VECTOR* point);

// Helpers of the modes. TurnTowardsPointXZ turns the heading toward the point by at most `step` and
// stores the squared horizontal distance as the target distance (of a robot) and returns it;
// AddForwardVelocity adds (-speed, 0, 0) turned by the heading (the robots face local -x); IsPlayerWithinXZ
// is 1 when player 0 exists and lies horizontally closer than the squared distance; ClampVectorLength
// shortens a longer vector to the length; ProbeLandSides writes the push-out from the first wall closer than
// the radius on the -x, +x, -z or +z side and returns 1 (0 without one), and gives the highest floor below in
// `floor` (-1000000 when none; `floor` may be null).
float TurnTowardsPointXZ(const VECTOR* point, Task* robot, int32_t step);
void AddForwardVelocity(VECTOR* velocity, int32_t heading, float speed);
int32_t IsPlayerWithinXZ(const TaskWork* work, float distanceSq);
void ClampVectorLength(VECTOR* v, float length);
int32_t ProbeLandSides(const VECTOR* point, float radius, float* floor, VECTOR* push);
