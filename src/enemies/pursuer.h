// The pursuing robot that hunts character 5: its chase and catch (the capture ray, the rocket hand on its
// chain), its effect tasks, its cutscene form, the burst sphere of character 6's homing shots and the
// control volume "KLONKET COLLI" of the stages.
//
// The robot is a singleton: the player core keeps its only task (CreatePursuerRobot, DestroyPursuerRobot,
// StopPursuerRobot in player/lirrasupport.h) and every routine here works on the one PursuerRobotState.
// Random numbers come from the game generator (host::rand), never the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"
#include "player/playerwork.h"

struct Task;
struct TaskWork;

// The pursuing robot's start record.
struct PursuerStartRecord {
    int32_t kind = 0; // PursuerSpawn* below
    VECTOR point = {};
    VECTOR point2 = {};
};

enum : int32_t {
    PursuerSpawnRunIn = 0,  // from the point toward point2, sliding
    PursuerSpawnAppear = 1, // dropped in at the point
    PursuerSpawnJumpIn = 2, // jumps from the point toward point2
};

// Modes of the robot's TaskWork.
enum : uint8_t {
    kPursuerAppear = 1,
    kPursuerStand = 2, // cutscene form
    kPursuerFall = 5,
    kPursuerLookAround = 6,
    kPursuerTurnUpper = 8,
    kPursuerTurnBody = 9,
    kPursuerChase = 10,
    kPursuerRunIn = 11,
    kPursuerKnockFront = 12,
    kPursuerKnockBack = 13,
    kPursuerSlam = 14,
    kPursuerLeave = 15,
    kPursuerRaiseArm = 16,
    kPursuerRay = 17,
    kPursuerWindUp = 18,
    kPursuerHandFly = 19,
    kPursuerHandReturn = 20,
    kPursuerScripted = 21, // cutscene form
};

// Capture states.
enum : int32_t {
    CaptureLaunched = 0,
    CaptureNoLaunch = 1,
    CaptureCaught = 2,
    CaptureFlying = 3,
    CaptureReached = 4,
    CapturePassed = 5,
    CaptureOutOfReach = 6, // also: returning
    CaptureHome = 7,
};

// TaskWork flags of the robot.
enum : uint16_t {
    PursuerOnGround = 0x0001,
    PursuerHit = 0x0004,
    PursuerWall = 0x0100,
};

inline constexpr int32_t kPursuerChainPoints = 16;

// The robot's state record, 0 at program start; the set-up resets what it relies on.
struct PursuerRobotState {
    VECTOR aim = {};
    int32_t captureState = 0;
    VECTOR rayEnd = {};
    VECTOR target = {}; // the caught player + 5 in y; where the hand flies
    VECTOR rayOrigin = {};
    VECTOR rayEndCopy = {};
    int32_t reaimTimer = 0;
    float damage = 0.0f; // 0 to 1, 0.2 a hit
    VECTOR hand = {};
    int32_t handPitch = 0;
    AnimCtrl anim = {};
    VECTOR handBase = {};
    VECTOR aimVelocity = {};
    VECTOR previousRayEnd = {};
    float rayLength = 0.0f; // 0 to 150
    VECTOR afterimage[4] = {};
    float knockSpeed = 0.0f;     // the frame speed of the knock-back motions
    int32_t scriptedCapture = 0; // 0 none, 1 requested, 2 taken
    int32_t sightConfirmed = 0;
    float ownerFrame = 0.0f;
    int32_t caught = 0;
    int32_t noCatch = 0;      // this frame's inputs, cleared at the end of every robot frame
    int32_t playerHidden = 0; // player 1's hide bit as the robot's last frame found it (sight not confirmed)
    VECTOR push = {};
    VECTOR chain[kPursuerChainPoints] = {};
    VECTOR handVelocity = {};
    VECTOR rayOriginCopy = {};
    MATRIX nodeMatrix = {};
    VECTOR scorch[2] = {};
    int32_t handYaw = 0;
    int32_t rayLandTestOff = 0; // 1 when made on level 3 act 1 or 2
    float frustration = 0.0f;   // 0 to 1
    VECTOR scriptedCapturePoint = {};
    int32_t sightProbeAlive = 0;
    VECTOR rayDirection = {};
    int32_t rayHitLastFrame = 0;
};

// The one record.
PursuerRobotState& GetPursuerRobotState();

// --- The robot ---------------------------------------------------------------------------------------

// The robot (task level 3), only while the current character is 5 and player 0 exists; null otherwise or
// when no task is free. Called only by the player core's CreatePursuerRobot. Its stop bit is bit 0 of
// its TaskWork userByte.
Task* SpawnPursuerRobotTask(const PursuerStartRecord* record);
// This frame's inputs of the control volumes: no catch, and a push added to the robot's move.
void SetPursuerRobotNoCatch();
void SetPursuerRobotPush(const VECTOR* v);
void ClearPursuerRobotFrameInputs();
// The robot's first exec, its per-frame exec, destructor and display.
void SetUpPursuerRobot(Task* task);
void PursuerRobotExec(Task* task);
void PursuerRobotDestructor(Task* task);
void PursuerRobotDisplay(Task* task);
// The body draw both forms share (the cutscene form's scripted action in its place), with its shadow.
void DrawPursuerRobot(Task* task);
// The controller and the driven nodes back to standing; nothing without player 0.
void ResetPursuerRobotState(Task* task);
// Stop bit cleared, opaque, hand shape off, not caught, the driven nodes reset and the arm shown.
void ResetPursuerRobotModel(Task* task);
// The owner-driven frame: set (requesting the motion), or stepped; the step answers 1 when it ran past
// the motion's end (or its start for a negative step).
void SetPursuerRobotMotionFrame(int32_t motion, float frame);
int32_t StepPursuerRobotMotionFrame(float step);
// Squared distance from the point to player 0's position raised by 5; a large value without player 0.
float PursuerRobotPlayerDistSq(const VECTOR* p);
// y speed -0.1 a call, not below -3.
void PursuerRobotGravity(TaskWork* work);
// Moves by the forward and y speeds (the sideways one is never applied) plus the push.
void PursuerRobotMove(TaskWork* work);
// Keeps the robot 12 off the land around it; sets or clears the wall and ground bits.
void PursuerRobotLandCollision(TaskWork* work);
// The nearest land crossing in each of the six directions within the radius: 1 when any was kept.
int32_t ProbeLandForRobot(LandSixQuery* results, const VECTOR* point, float radius);
// 1 when the robot may start a catch; starts the sight probe when none is alive.
int32_t PursuerRobotCanCatch(Task* task);
void SightProbeExec(Task* task);

// --- The capture ray, rocket hand and effects --------------------------------------------------------

void ResetCaptureRay();
// One frame of the ray: grows it, aims it and catches player 0 when a point of it comes within 4.
void UpdateCaptureRay(Task* task);
float PointDistSq(const VECTOR* a, const VECTOR* b);
void CalcHandBasePoint(Task* task);
// 0 launched, 1 not (the target is at the hand base); stored as the capture state.
int32_t LaunchRobotHand(Task* task);
// 3 flying, 4 reached player 0, 5 passed the target, 6 out of reach.
int32_t RobotHandFly(Task* task);
// 6 returning, 7 home.
int32_t RobotHandReturn(Task* task);
void KeepPointOffLand(VECTOR* p, float radius);
void DrawHandChain();
void DrawChainLink(const VECTOR* a, const VECTOR* b);
void DrawRobotHand();
// The effect tasks, each created by the robot (level 6).
void RayAfterimageExec(Task* task);
void RayScorchExec(Task* task);
void CaptureBubbleExec(Task* task);
void HandGroundExec(Task* task);
void AlertIconExec(Task* task);
void SearchIconExec(Task* task);
void SlamWaveExec(Task* task);
Task* CreateAlertIcon(const TaskWork* robot);
Task* CreateSearchIcon(const VECTOR* at);
Task* CreateSlamWave(const VECTOR* at);
// The burst sphere of character 6's homing shots (level 2) at the point; null when no task is free.
Task* CreateBurstSphere(const VECTOR* at);
void BurstSphereExec(Task* task);

// --- The cutscene form -------------------------------------------------------------------------------

// A cutscene character's main (EV_CreateCharacter): the robot as a scripted actor of the player slot in
// the work's value.
void InitPursuerRobot(Task* task);
// 1 when the catch of the point is accepted, 0 while one is pending or after one was taken.
int32_t RequestScriptedRobotCapture(const VECTOR* point);
// The cutscenes' name for the same request: hands the robot the point to go for, once (1 taken, 0 while
// one is pending or after one was taken, or for a null point).
int32_t PursuerRobotSetTarget(const VECTOR* point);
void ScriptedRobotDestructor(Task* task);
void ScriptedRobotExec(Task* task);
void ScriptedRobotCaptureStart(Task* task);
void ScriptedRobotCaptureExec(Task* task);

// --- The control volume "KLONKET COLLI" --------------------------------------------------------------

// Types of the volume (the first angle's low byte; above 6 acts as 7, which does nothing).
enum : uint8_t {
    PursuerVolumePlayerRemove = 0,
    PursuerVolumePlayerStop = 1,
    PursuerVolumePlayerAppear = 2,
    PursuerVolumePlayerHide = 3,
    PursuerVolumeRobotRemove = 4,
    PursuerVolumeRobotStop = 5,
    PursuerVolumeRobotNoEntry = 6,
    PursuerVolumeInert = 7,
};
// The object list's loader; the per-frame exec; the parameter clamp (each to 1..40); the exec of a volume
// whose one-shot action is done.
void LoadPursuerControlVolume(Task* task);
void PursuerControlVolumeExec(Task* task);
void ClampPursuerVolumeParams(TaskWork* work);
void InertPlacedObjectExec(Task* task);
