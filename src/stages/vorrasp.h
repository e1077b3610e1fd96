// Level 6, the flying ship's deck, as a whole: the level master task (the per-act set-up of music, the
// ambient loop and the act's children; the draw rows per act and detail level) and the background task
// (the ship's climb, dive and pitch in acts 0 and 1 and the hull's roll in act 2, both fed to the player
// physics as a tilted gravity; the deck wind on player 0; the sky, the two scrolling cloud sheets and the
// drifting cloud puffs; the wind streaks three times a frame), and act 0's cloud-wave field. The level
// keeps its cross-object state in VorraspState. Game thread only; random values come from the game's
// generator (StageRandomUnit), never the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kVorraspLevel = 6;
// Acts 0 to 2 are the deck's; act 3 has the default object list and no deck.
inline constexpr int32_t kVorraspActs = 3;

// The music of the acts and the stage's ambient loop.
inline constexpr int32_t kVorraspMusicDeck = 81, kVorraspMusicHull = 82;
inline constexpr int32_t kVorraspAmbience = 980;

// The ship state: 0 the ship sinks toward height 0, 1 it climbs toward 700.
enum : uint32_t { VorraspShipLow = 0, VorraspShipHigh = 1 };
inline constexpr float kVorraspShipTop = 700.0f;
inline constexpr int32_t kVorraspPitchSwing = 384;
// The cloud layer lies this far below its base height; the sky and the signals read it.
inline constexpr float kVorraspCloudDrop = 1400.0f;
// Tilt limits: X (the roll) -3641..3640, Z (the pitch) -16202..16201.
inline constexpr int32_t kVorraspTiltXMax = 3640, kVorraspTiltXMin = -3641;
inline constexpr int32_t kVorraspTiltZMax = 16201, kVorraspTiltZMin = -16202;
// Act 2: player 0 past this x falls to defeat.
inline constexpr float kVorraspFallX = -1600.0f;
// No collapse front.
inline constexpr float kVorraspNoFront = -9999.0f;

inline constexpr int32_t kCloudWaves = 10, kCloudBumps = 32, kCloudPuffsMax = 32;
inline constexpr float kCloudSurfaceMax = 256.0f;

struct CloudWave {
    int32_t life; // frames; 0 idle
    float position, speed, width, height;
};
struct CloudBump {
    Task* owner; // null: free
    float x, z, radius;
};

// One UV pair of a cloud sheet's strip.
struct VorraspUV {
    uint16_t u;
    int16_t v;
};

// The level's globals: cleared at the level's start and in every act set-up (VorraspResetGlobals).
struct VorraspStateBlock {
    Task* master; // the master task, stored on its first run
    uint8_t currentAct, previousAct;
    int32_t tiltX, tiltZ;
    float cloudOffset;
    VECTOR cloudBase;
    uint32_t shipState;
    float shipHeight;
    int32_t pitchPhase;
    int32_t scheduleClock;
    int32_t bobClock;
    uint32_t rollState;
    int32_t fellFlag;
    float skyBlend;
    int32_t scrollA, scrollB;
    VorraspUV uvA[4], uvB[4];
    int32_t puffCount, puffCountdown;
    int32_t windCounter;
    int32_t windCover;
    int32_t hangRailLock;
    float collapseFrontX, collapseFrontY;
    CloudWave waves[kCloudWaves];
    CloudBump bumps[kCloudBumps];
};
extern VorraspStateBlock VorraspState;

// The master exec (the level table's entry for level 6).
void VorraspLevelTask(Task* task);
// The background exec (the level table's entry); installs VorraspBgDisplay.
void VorraspBgTask(Task* task);
void VorraspBgDisplay(Task* task);
// Copies the current act's rows at the current detail level (ClipLevel) into LevelFog and
// StageViewSettings (the background far clip 1000 nearer than stored).
void VorraspLoadDrawSettings();
// The per-act set-up: the previous act's children, streaks and obstacles freed, globals reset, then the
// act's music, ambient loop and children (act 0 the cloud waves, act 1 the collapse, act 2 switch 0 off).
void VorraspSetupAct(Task* master);
// Clears the motion globals (cloud offset back to 120).
void VorraspResetGlobals();
// Clamps both tilts (16-bit ranges) and sets the gravity from them.
void VorraspApplyTilt();
// One frame of the ship's motion for the act (the schedule, climb and dive, pitch, the act-2 roll).
void VorraspShipMotion(int32_t act);
// One step of the act-2 roll machine for player 0 at x (tilts turned by the state held before the tests).
void VorraspRollStep(float x);
// Act 1's deck wind on player 0.
void VorraspWindPush(int32_t act);
// The sky blend for a camera height (1 at the cloud layer, 0 at 150 or more off it).
float VorraspSkyBlend(float cameraY);

// The cloud-wave field of act 0 (a child of the master) and its query: the surface height at a point,
// 0..256.
void CloudWaveTask(Task* task);
float GetCloudSurfaceHeight(float x, float z);
// Enters or moves the task's bump (its x and z, radius 150), or frees it; a 33rd bump is not entered.
void SetCloudBump(Task* task);
void ClearCloudBump(Task* task);

// A cloud puff (a child of the background task), its display and destructor (the count drops).
void CloudPuffExec(Task* task);
void CloudPuffDisplay(Task* task);
void CloudPuffDestroy(Task* task);

// Late-draws a copy of the object whose first polygon set takes the given UVs (copies from the late-draw
// arena; nothing when the arena is full or the object has no such set).
void LateDrawWithUVs(const OBJECT* object, const VorraspUV* uvs, int32_t count);
