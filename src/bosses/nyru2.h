// The second battle against the water creature (level 16): form 2 in the round hall, fought by Brudo.
// The level master starts the boss and the effects and sets the fog; the background task paints the
// hall's colours; a fader makes the wall pieces between the camera and the player see-through. The boss
// (four hit points) walks, leaps to the arena's edge, strikes with its brain and its arms, raises a
// barrier against a close attacker, rolls into a bouncing ball, floods the floor, and bursts into a rain
// of 24 blobs around its exposed brain. Each hit melts it for 60 frames; the last one clears the stage.
// Three spoken hints help a player who retries or takes long. The frame trace's battle word is the
// attack timer.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "bosses/nyrubody.h"
#include "content/nyru2art.h"
#include "lib3d/types.h"

struct CameraParam;
struct LANDENTRY;
struct MotionWork;
struct NyruDeform;
struct Task;
struct TaskWork;

inline constexpr uint8_t kNyru2SubEnding = 255;
inline constexpr float kNyru2BallHeight = 19.590952f;
inline constexpr float kNyru2Gravity = 0.027222222f;

// Boss modes (the boss TaskWork's mode byte).
enum : uint8_t {
    kNyru2ModeSetUp = 0,
    kNyru2ModeCameraCircle = 1,
    kNyru2ModeWalk = 2,
    kNyru2ModeHit = 3,
    kNyru2ModeGather = 4,
    kNyru2ModeIdle = 5,
    kNyru2ModeBusy = 6,
    kNyru2ModeLeap = 7,
    kNyru2ModeSink = 8,
    kNyru2ModeRise = 9,
    kNyru2ModeIntoBall = 10,
    kNyru2ModeOutOfBall = 11,
    kNyru2ModeBrainStrike = 12,
    kNyru2ModeArmStrike = 13,
    kNyru2ModeBounce = 14,
    kNyru2ModeFlood = 15,
    kNyru2ModeBlobRain = 16,
    kNyru2ModeBarrier = 17,
    kNyru2ModeOpening = 18,
    kNyru2ModeHold = 19,
    kNyru2ModeDebug = 20,
};

// Form 2's body flags and display flags.
enum : uint16_t {
    Nyru2BodyBarrier = 0x8,
    Nyru2BodyWasHit = 0x100,
    Nyru2BodyStrikeSound = 0x200,
    Nyru2DisplayBody = 0x1,
    Nyru2DisplayPuddle = 0x2,
    Nyru2DisplayBrain = 0x8,
    Nyru2DisplayBall = 0x10,
    Nyru2DisplayMorph = 0x40,
    Nyru2DisplayMelt = 0x8000,
};

// Collision shapes and sets.
inline constexpr int32_t kNyru2Shapes = 14;
enum : int32_t {
    Nyru2ShapeLeftHand = 6,
    Nyru2ShapeBrainTip = 10,
    Nyru2ShapeBarrier = 11,
    Nyru2ShapePuddle = 12,
    Nyru2ShapeBall = 13,
};
enum : int32_t {
    Nyru2SetNone = 0,
    Nyru2SetBody = 1,
    Nyru2SetPuddle = 2,
    Nyru2SetBall = 3,
    Nyru2SetPuddleAndBall = 4,
    Nyru2SetBarrier = 5,
};

// The boss's body record: the shared body, then form 2's own fields.
struct Nyru2Body {
    NyruBody body;
    float brainStretchDistance; // from the brain to the remembered target (brain strike)
    int32_t pitchOffset;        // pitch of the brain aim
    int16_t attackTimer;        // frames until the next attack choice
    uint8_t barrierCounter;     // frames since the barrier last pushed the player, up to 11
    float barrierFade;          // 0 to 0.5
    float ballFloor;            // the height the ball bounces on
    int32_t traceWord;          // the attack timer as the trace reads it
};

// The battle block: globals that live for the level.
struct Nyru2Block {
    int32_t hintShown[3];
    Task* hint;
    uint8_t fadeEnable;
    float fadeAlpha[kNyru2HallPieces];
    LANDENTRY* hallPieces[kNyru2HallPieces];
    Task* arenaLimit;
    VECTOR cameraOffset;
    NyruDeform* deform;
    uint8_t tearingDown; // the boss's destructor runs: exit passes skip stage-level actions
    // Walking, hits and strikes.
    int32_t footsteps;
    uint8_t strikeSide;
    VECTOR target;
    int32_t brainYaw, brainPitch;
    float lengthScale, crossScale, headScale;
    float hitRamp;
    float sinkRamp;
    uint8_t soundPending;
    int16_t strikeTimer;
    VECTOR brainBase; // motion node 69 of the frame, in the body's own space
    // The ball and the flood.
    VECTOR* morphStart; // captured once per level (game heap)
    VECTOR* morphTarget;
    uint8_t morphState; // 0 capture, 1 blend, 2 idle
    uint8_t morphCaptured;
    float ballRatio, ballStep;
    float squashAmplitude;
    int32_t squashPhase;
    float floodRamp, floodRatio;
    int16_t floodFlashes;
    int16_t holdTimer;
    // The blob rain.
    int8_t blobsLeft;
    uint8_t merged;
    uint8_t coreHit;
    TaskWork* core;
    int16_t flashTimer, flashesLeft;
    int16_t ringTimer, ringsLeft;
    float puddleAmplitude;
    int32_t puddlePhase;
};
extern Nyru2Block Nyru2BattleBlock;

// The body's melt (the battle's deform record; nothing without one): its amount, its start and its
// restoring run.
void Nyru2SetMelt(float amount);
void Nyru2StartMelt();
void Nyru2RestoreMelt();

// Level tasks.
// Modes of the level's master task and of its background task.
enum Nyru2MasterMode : uint8_t { kNyru2MasterSetUp = 0, kNyru2MasterRun = 1, kNyru2MasterEnding = 2 };
enum Nyru2BackgroundMode : uint8_t {
    kNyru2BackgroundSetUp = 0,
    kNyru2BackgroundDraw = 1,
    kNyru2BackgroundReset = 2
};
void Nyru2MasterExec(Task* task);
void Nyru2MasterInit(Task* task);
void Nyru2BackgroundExec(Task* task);
void Nyru2SetFogAndClip();
void Nyru2StartFight(Task* boss);
void Nyru2HintExec(Task* task);
void Nyru2HallFadeInit(Task* task);
void Nyru2HallFadeExec(Task* task);
void Nyru2HallFadeDraw(Task* task);
void Nyru2CameraFunc(CameraParam* param);
// The hint due now (0 to 2) for the retry count, the frames of the fight and the hit points, or -1.
int32_t Nyru2DueHint(int32_t retries, int32_t frames, float hitPoints);

// The boss task.
Task* Nyru2CreateBoss();
void Nyru2BossExec(Task* task);
void Nyru2BossDisplay(Task* task);
void Nyru2BossDestroy(Task* task);
// The live boss task and its record, null without one.
Task* GetNyru2Boss();
Nyru2Body* GetNyru2Body(const Task* task);

// Mode machinery.
void Nyru2RunMode(Task* task);
// Requests mode m when the boss is not in it (the current mode becomes the previous); with a follow-up.
void Nyru2Request(TaskWork* work, uint8_t m);
void Nyru2RequestWithFollowUp(TaskWork* work, uint8_t m, uint8_t followUp);
// Ends the current mode: sub-state 255 and one run of its handler.
void Nyru2EndMode(Task* task);
void Nyru2SetCollisionSet(TaskWork* work, int32_t set);
void Nyru2UpdateShapes(TaskWork* work);
// Shape helpers of the states.
void Nyru2SetShapeAttack(TaskWork* work, int32_t shape, uint8_t level);
void Nyru2SetShapeDefence(TaskWork* work, int32_t shape, bool on);
void Nyru2SetShapeSize(TaskWork* work, int32_t shape, float radius, float height);
void Nyru2ChooseAttack(NyruBody* body, TaskWork* work);
bool Nyru2AttackTimer(TaskWork* work, NyruBody* body);
bool Nyru2GuardCheck(NyruBody* body, TaskWork* work);
void Nyru2CheckHits(TaskWork* work);
// Pushes player 1 back and up, away from the boss (the contact and barrier push).
void Nyru2PushPlayerAway(const TaskWork* work);
void Nyru2SetBodyAlpha(int32_t percent, OBJECT** list);
void Nyru2SetBodyAlphaAll();

// Small services of the states.
TaskWork* Nyru2Player1();
float Nyru2Random();
float Nyru2DistanceToPlayer(const TaskWork* work);
// The body's form-2 record, null without a boss.
Nyru2Body* Nyru2Record();
// The boss task's motion work (the jumps' velocity), null without a boss.
MotionWork* Nyru2BossMotion();
