// The VASKOR battle (level 20): the hover-craft with the antagonist at the controls over the open sea.
// The level master starts the boss, the title, the music and the sea; the background task draws the sky
// and queues the sea. The boss task runs the intro orbit, the fight (the flight machine of
// vaskorflight.h: arcs between three stations, missile volleys, the dive, the crash and the lift-off),
// three hits with a blinking invulnerability, and the defeat: the craft falls, breaks apart and the
// stage clears. The effects (jets, glow, smoke, debris, the break-apart) are vaskoreffects.h.
//
// Also the jet record of the craft's five flame models and three glow sprites and its flicker step,
// which the cutscene engine runs on its own copy of the craft.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator; nothing reads
// the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

struct Task;
struct TaskWork;

inline constexpr int kVaskorFlameModels = 5;
inline constexpr int kVaskorGlowSprites = 3;

struct VaskorJet {
    int32_t modelCounters[kVaskorFlameModels];
    int32_t modelPeriods[kVaskorFlameModels]; // frames per texture step; 0 steps every frame
    int32_t modelFrames[kVaskorFlameModels];  // texture frame 0 to 2
    int32_t spriteCounters[kVaskorGlowSprites];
    int32_t spritePeriods[kVaskorGlowSprites];
    int16_t spriteFrames[kVaskorGlowSprites]; // animation frame 0 to 2
    VECTOR* smallShapes[kVaskorFlameModels];  // vertex copies of the small flames
    VECTOR* largeShapes[kVaskorFlameModels];  // vertex copies of the large flames
    uint32_t vertexCounts[kVaskorFlameModels];
    Task* owner;    // the boss task; null makes the jet do nothing
    float size;     // flame size 0..1
    float morph;    // 0 small flame .. 1 large flame
    uint32_t steps; // frames spent at the end of the current ramp
    int32_t mode;   // 0 die out, 1 burn, 2 ignite, 3 hold
};

// The flicker step: each of the five model slots and then each of the three sprite slots counts one
// frame; when its counter reaches its period the counter restarts at 0 and its frame steps on, 0, 1, 2,
// 0. Nothing for a null record.
void VaskorJetFlicker(VaskorJet* jet);

// The glow shell that lights up before a dive (inside the boss record).
struct VaskorGlow {
    Task* owner;
    float alphaOffset;
    float unused;
    float level; // 0..1
    int32_t frameCounter;
    int32_t period;       // 2
    int32_t textureFrame; // 0..7
    uint8_t state;        // VaskorGlowOff...
    uint8_t request;      // 0 none, VaskorGlowOn or VaskorGlowOffRequest
};
enum : uint8_t { VaskorGlowOff = 0, VaskorGlowFadingIn = 1, VaskorGlowLit = 2, VaskorGlowFadingOut = 3 };
enum : uint8_t { VaskorGlowOn = 1, VaskorGlowOffRequest = 2 };

// Boss modes (the TaskWork mode byte).
enum : uint8_t {
    kVaskorModeIntro = 0,
    kVaskorModeFight = 1,
    kVaskorModeDefeated = 2, // the flight machine finishes its state
    kVaskorModeFalling = 3,
    kVaskorModeClear = 4,
    kVaskorModeEnd = 5,
};

// The flight machine's states (vaskorflight.h).
enum : int32_t {
    VaskorSetStart = 0,
    VaskorVolley = 1,
    VaskorVolleyPause = 2,
    VaskorChoose = 3,
    VaskorTurn = 4,
    VaskorIgnite = 5,
    VaskorArc = 6,
    VaskorSettle = 7,
    VaskorDiveWait = 8,
    VaskorDivePose = 9,
    VaskorDiveCall = 10,
    VaskorAim = 11,
    VaskorDiveGlow = 12,
    VaskorDive = 13,
    VaskorCrash = 14,
    VaskorStuck = 15,
    VaskorLiftOffSetUp = 16,
    VaskorLiftOff = 17,
};

// The craft's motions.
enum : uint16_t {
    VaskorMotionHover = 0,
    VaskorMotionTurnA = 1,
    VaskorMotionTurnB = 2,
    VaskorMotionDive = 5,
    VaskorMotionLiftOff = 6,
    VaskorMotionArcA = 7,
    VaskorMotionArcAEnd = 8,
    VaskorMotionArcB = 9,
    VaskorMotionArcBEnd = 10,
    VaskorMotionCrash = 11,
};
inline constexpr int32_t kVaskorMotions = 12;
inline constexpr int32_t kVaskorNodes = 15;

// Collision shape sets.
enum : int32_t { VaskorShapesNone = 0, VaskorShapesFlight = 1, VaskorShapesCrashed = 2 };

// The boss's record (TaskWork user0, game heap): the motion controller first.
struct VaskorWork {
    MotionCtrl ctrl;
    int32_t flightState;   // VaskorSetStart.. (the defeat reuses 0..5 as its steps); the trace's word
    int32_t targetRegion;  // 0: x above 1008, 1: middle, 2: x below 752
    int32_t currentRegion; // where the craft was when it chose
    VECTOR path[3];        // start, middle (the arc centre) and end point of the current path
    float pathStep;        // distance moved in the last frame (arc) or speed being damped
    float pathT;           // progress 0..1
    float pathDt;          // progress per frame
    float hoverBase;       // height about which the craft bobs
    int32_t hoverAngle;    // bob phase, 16 bits
    int32_t savedPitch;    // pitch before a dive
    int32_t savedPitch2;   // pitch at the start of a lift-off
    int32_t savedHeading;  // heading at the start of a turn or path
    float arcRadius;
    int32_t arcStartAngle;
    int32_t arcAngle;
    int32_t arcAngleStep; // +273 or -273
    int32_t shakePhase;   // 0 none, else 1..0x8000
    int32_t shakeAngle;
    int32_t pitchShake;
    int32_t bank; // +10922, -10922 or 0
    int32_t roll;
    VaskorGlow glow;
    int32_t defeatTimer;
    int16_t frameTimer;
    int8_t setCount; // -1: a new cycle begins
    int8_t volleysFired;
    int8_t volleysPerSet; // 1 at the start, +1 per hit
    uint8_t broken;       // only the pod is drawn
    uint8_t engineSound;  // renew the engine sound this frame
    int8_t hitPoints;
    uint8_t playerKilled;
    uint8_t hintShown;
    uint16_t fightFrames; // stops at 65535
    uint8_t engineFrames; // counts frames for the engine sound
    int32_t invulnerable; // frames left
};

// The battle's shared words.
struct VaskorHints {
    int32_t notWanted; // 1 once a hint was started or any hit contact happened; kept over a retry
    int32_t speaking;  // 1 while the hint's timer task lives
};
extern VaskorHints VaskorHintBlock;

struct VaskorCamera {
    float k; // distance factor
    VECTOR offset;
};
extern VaskorCamera VaskorCamPreset;
enum : int32_t { VaskorCamStart, VaskorCamTurn, VaskorCamDive, VaskorCamCrash };
void VaskorSetCamPreset(int32_t preset);

// Level tasks, and their modes (the work's mode byte).
enum : uint8_t { kVaskorMasterStart = 0, kVaskorMasterRun = 1, kVaskorMasterFog = 2 };
enum : uint8_t { kVaskorBackgroundStart = 0, kVaskorBackgroundShown = 1, kVaskorBackgroundReset = 2 };
void VaskorMaster(Task* task);
void VaskorBgExec(Task* task);

// The boss task (level 1); null when no task could be had. A task whose record could not be had stays
// and does nothing.
Task* VaskorBossCreate();
void VaskorBossExec(Task* task);
void VaskorBossDisplay(Task* task);
void VaskorBossDestroy(Task* task);
// The boss's record, or null for a task that is not the boss.
VaskorWork* GetVaskorWork(const Task* task);
// The live boss task, or null.
Task* GetVaskorBoss();

// The current matrix times the craft's transform (position, rotation, pitch shake, roll, scale 2).
void VaskorSetMatrix(const Task* task);
// 1 in modes 1 and 2 above flight state 11 (dive, crash, lift-off): the rotation is Y-X-Z.
int32_t VaskorIsYXZ(const Task* task);
// Node n's matrix of the craft's current motion at its frame, from the current matrix.
void VaskorNodeMatrix(const Task* task, int32_t n, MATRIX* out);
// PlayVoice unless the hint speaks.
void VaskorPlayVoice(int32_t n);
void VaskorShapesSetMode(Task* task, int32_t set);
void VaskorFlightStop(Task* task);

// The voice after a hit that leaves `hitPoints`: 176 at one point left, else 172.
int32_t VaskorHitVoice(int32_t hitPoints);
