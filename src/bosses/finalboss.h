// The final boss's body: the task that animates, draws and times the water creature's final form, its
// 17 modes (each a small script of motions, sounds and attacks keyed to the motion frame), the hit
// sequence that breaks its nodes away, the knock-back of player 1 along the streets when an attack
// touches him, and the attacks themselves: the mouth glow, the ring chain and the beam, the water
// spears with the whirl rings, the orbs, and the three end effects of the won battle.
//
// Modes are requested (BossRequestMode); the body applies a request at the end of its own frame, after
// one exit call (step 255) of the mode it leaves. Game thread only; the game generator for randomness.
#pragma once
#include <cstdint>

#include "bosses/finalbattle.h"
#include "bosses/nyrubody.h"
#include "lib3d/types.h"

struct Task;
struct TaskWork;

// Body modes (the body TaskWork's mode byte).
enum : uint8_t {
    kNyru7ModeSetUp = 0,
    kNyru7ModeIdle = 1,
    kNyru7ModeStand = 2,
    kNyru7ModeBeam = 3,
    kNyru7ModeSpears = 4,
    kNyru7ModeOrbs = 5,
    kNyru7ModeLaunched = 7,
    kNyru7ModeHit = 8,
    kNyru7ModeBroken = 9,
    kNyru7ModeRise = 10,
    kNyru7ModeSink = 11,
    kNyru7ModeSunk = 12,
    kNyru7ModeRoar = 13,
    kNyru7ModeRoar2 = 14,
    kNyru7ModeCutsceneBeam = 16,
    kNyru7ModeHold = 17,
};
// The sub-mode a mode starts in; the exit step runs a mode's leaving work before the requested mode.
inline constexpr uint8_t kNyru7FirstStep = 0;
inline constexpr uint8_t kNyru7StepExit = 255;

// The steps of the body's modes (the TaskWork sub-mode byte); the idle and the stand share theirs.
enum : uint8_t { kNyru7PoseStart = 0, kNyru7PoseHeld = 1 };
enum : uint8_t {
    kNyru7BeamStart = 0,
    kNyru7BeamAwaitMotion = 1,
    kNyru7BeamGlow = 2,
    kNyru7BeamRing = 3,
    kNyru7BeamFire = 4,
    kNyru7BeamGrow = 5,
    kNyru7BeamEnd = 6,
};
enum : uint8_t { kNyru7SpearsStart = 0, kNyru7SpearsThrow = 1, kNyru7SpearsWait = 2, kNyru7SpearsBack = 3 };
enum : uint8_t { kNyru7OrbsStart = 0, kNyru7OrbsAwait = 1, kNyru7OrbsRelease = 2 };
enum : uint8_t { kNyru7LaunchedStart = 0, kNyru7LaunchedAwait = 1, kNyru7LaunchedRide = 2 };
enum : uint8_t { kNyru7HitStart = 0, kNyru7HitSequence = 2 };
enum : uint8_t { kNyru7RiseStart = 0, kNyru7RiseUp = 1, kNyru7RiseFade = 2 };
enum : uint8_t { kNyru7SinkStart = 0, kNyru7SinkFade = 1, kNyru7SinkDown = 2 };
enum : uint8_t { kNyru7RoarStart = 0, kNyru7RoarAwait = 1, kNyru7RoarPlay = 2 };
// The modes of the body's effect tasks (their work's mode byte): a spark of the hit sequence, a spear,
// an orb and a whirl.
enum : uint8_t { kNyru7SparkStart = 0, kNyru7SparkFly = 1 };
enum : uint8_t { kNyru7SpearStart = 0, kNyru7SpearRaise = 1, kNyru7SpearFly = 2, kNyru7SpearSpent = 3 };
enum : uint8_t { kNyru7OrbGrow = 0, kNyru7OrbHold = 1, kNyru7OrbShrink = 2 };
enum : uint8_t { kNyru7WhirlGrow = 0, kNyru7WhirlTurn = 1, kNyru7WhirlShrink = 2 };

// Draw flags of the body record.
enum : uint16_t {
    Nyru7DrawBody = 0x1,
    Nyru7DrawShape = 0x8,
};

// The body's control record: the shared body, then this form's own fields.
struct Nyru7Body {
    NyruBody body;
    int16_t attackCountdown;
    uint8_t frozen; // the motion is held
    uint8_t orbCount;
    float riseFrame;
    int32_t counter;   // the modes' frame counter
    int32_t waitCount; // the hit sequence's wait
    int32_t hitRow;    // the hit sequence's row
    Task* beam;
    Task* alphaFade;
    float bubbleAlpha;
    VECTOR head;   // node 21's origin
    VECTOR mouth;  // node 15's origin
    VECTOR mouthX; // node 15's x axis
    VECTOR glow;   // the mouth glow's place beside node 13
    VECTOR attach[7];
    void* savedSlots[4]; // the animated slots' own textures, given back when the body ends
};
inline constexpr int32_t kNyru7HitRows = 38;

// The body's exec; its record (null for another task).
void Nyru7BodyExec(Task* task);
Nyru7Body* GetNyru7Body(const Task* task);
// The tracked body task of the fight or the opening, null without one.
Task* GetNyru7BodyTask();
void Nyru7RunMode(Task* task);
// An attack touched player 1: knock-back along the streets, the white flash, the input lock.
void Nyru7PlayerHit();
// The knock-back angle of player 1 at position p for the arena index.
int32_t Nyru7KnockBackAngle(const VECTOR& p, int32_t index);
// The beam length limit of mode 16: the float in the boss's work value word, which the cutscene's
// mode-16 request (EventBossSetMode16) stores there; the setter writes the same word of the body task.
void Nyru7SetBeamLimit(float limit);
float Nyru7BeamLimit(const TaskWork* boss);
// The three end effects at the boss position, children of the parent; their tasks into out.
void Nyru7CreateEndEffects(Task* parent, Task* out[3]);

// The beam's work: state, length, width.
enum : uint8_t {
    Nyru7BeamWiden = 0,
    Nyru7BeamSteady = 1,
    Nyru7BeamDissolve = 2,
    Nyru7BeamShrink = 3,
    Nyru7BeamGone = 4
};
struct Nyru7Beam {
    uint8_t state;
    float length, width;
};
Nyru7Beam* GetNyru7Beam(const Task* task);
