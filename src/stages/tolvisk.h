// Level 1, the seaside stage of three acts: the level master task (the per-act set-up and the act 0 to
// act 1 change), the background task (sky, fog, clip and background colour per act and detail level),
// the water texture tasks and the level work block the stage's objects share. Game thread only; no
// random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kTolviskRipples = 30;
inline constexpr int32_t kBridgePlanks = 25;

// The stage's shared record.
struct TolviskLevelWork {
    Task* seaTask = nullptr;    // the sea overlay task of acts 1 and 2
    Task* rippleTask = nullptr; // the sea-ripple task of act 0
    int32_t pierSoundCountdown = 0;
    VECTOR chaserHeading = {};
    int32_t chaserLeave = 0;
    VECTOR chaserPosition = {};
    Task* chaserTask = nullptr; // the one sea creature alive, or null
    uint8_t dolphinGroup = 0;
    float dolphinCount = 0.0f;
    void* bands[20] = {};
    void* heldBands[2] = {};
    int32_t bandCount = 0;
    float ripples[kTolviskRipples][6] = {};
    // The ripple task's mesh origin as last moved, and the mesh points it rewrote in all.
    float meshOriginX = 0.0f, meshOriginZ = 0.0f;
    int32_t meshUpdates = 0;
    Task* bridgeTask = nullptr; // act 0's floating bridge
    float plankHeights[kBridgePlanks] = {};
    int32_t plankTilts[kBridgePlanks] = {};
    float firstSample = 0.0f, lastSample = 0.0f;
};
// Level 1's view of the stages' level work storage (stages/levelstate.h).
extern TolviskLevelWork& TolviskWork;

// The master task's exec (the level table's entry for level 1), by its mode: 0 sets up the act, 1 watches
// act 0's end point, 2 and 3 (acts 1 and 2) do nothing, 4 releases act 0's sea or ends act 2's stage.
void TolviskMasterExec(Task* task);
// The act set-up: held sounds 946 and 948, the act's water texture tasks and its music (28, 29, 30 after
// 10 frames); character 2 entering act 1 requests the stage end at once.
void TolviskActSetup(Task* task);
// Act 0: player 0 closer than 22 to (5746, 406, 655) changes to act 1 (master mode back to 0).
void CheckTolviskActEnd(Task* task);

// The background task's set-up routine (the level table's entry): installs the exec, the display (the
// same draw, so the sky draws while logic is frozen) and the destructor.
void InitTolviskBackground(Task* task);
void TolviskBackgroundExec(Task* task);
void TolviskBackgroundDraw(Task* task);
void ReleaseTolviskBackground(Task* task);
// Copies the view row of the current act and detail level (ClipLevel, 0-2) into the level's fog record
// and StageViewSettings; the sky's far clip is the row's minus 1000.
void SetTolviskActView();

// The words of a texture task's fourth work record that AnimateLandTextures reads and advances (the
// task's TaskWork user0 holds the table): the current texture, the table's rows, the textures in the
// cycle and the frame counter.
enum : int32_t { LandTexWordTexture = 0, LandTexWordRows = 1, LandTexWordFrames = 2, LandTexWordCounter = 3 };
// One step of a water texture task (its display, and its exec in mode 1): nothing while the game is
// paused; else every `period` frames the next texture of the cycle, written into the listed materials.
void AnimateLandTextures(Task* task);
// The act set-up's water texture tasks of `act` (0-2; nothing for another): act 0's two at task level 3,
// the later acts' three at level 1. Each frees itself on any frame its level and act are not current.
void CreateTolviskWaterTasks(int32_t act);

// Act 0: empties the chaser slot, creates the floating bridge and the ripple task. The release destroys
// the bridge, the chaser and the ripple task.
void InitChaserAndRipples();
void ReleaseChaserAndRipples();

// The chaser slot: one sea creature at a time. SummonChaser replaces whatever is there with a chasing
// creature at the point facing the angle (1; 0 when no task could be had); SummonPathCreature starts the
// path creature only into an empty slot (1, else 0); RequestChaserLeave sets the leave flag when the slot
// holds a creature (1, else 0). The creatures' destructors let go of the slot: ReleaseChaserSlot also
// puts the chaser position back to 0; both return the slot's former task when it was this one, else null.
int32_t SummonChaser(float x, float y, float z, int32_t angle);
int32_t SummonPathCreature();
int32_t RequestChaserLeave();
Task* ReleaseChaserSlot(Task* task);
Task* ClearChaserSlot(Task* task);

// The squared distance from the camera to a point.
float CameraDistanceSquared(const VECTOR* point);
