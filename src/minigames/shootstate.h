// The aerial shooting game's shared record and its rules (levels 36 and 37, the game's two acts).
//
// ShootState is one process-wide record written by the level masters, the plane, the cursor and shots, the
// display and the enemies; every field is set again when an act starts and nothing of it is saved. The rule
// functions below keep the score, its chain multiplier, the boss time bonus and the destruction count, and
// publish the result screen's values (the stage score and ResultPercentValue).
//
// Determinism: everything advances by logic frames; nothing here reads a clock. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>
#include <string>

struct Task;
struct TaskWork;

// One wave of the act's wave table: the enemy's own point array (one point per frame of its window) and
// its window [first, last) of path frames. The table ends at the first entry with null points.
struct ShootWaveEntry {
    uint32_t kind; // 2 the second wave-enemy family, any other the first
    const VECTOR* points;
    const int32_t* first;
    const int32_t* last;
};

// A wave enemy's slot: its task (null when it could not be made) and 1 while it is on its window and drawn.
struct ShootWaveSlot {
    Task* task;
    int32_t active;
};
inline constexpr int32_t kShootMaxWaves = 96;
inline constexpr int32_t kShootLockSlots = 6;

// Master modes (the master's mode byte, copied into ShootState.mode at the end of every master frame).
enum ShootMasterMode : uint8_t {
    kShootMasterStart = 0,
    kShootMasterFlight = 1,
    kShootMasterStopped = 2,
    kShootMasterFortress = 3,
    kShootMasterResults = 4,
    kShootMasterEndingScene = 5,
    kShootMasterTransferScene = 6,
    kShootMasterResume = 7,
    kShootMasterSecondFlight = 8,
    kShootMasterPlaneLost = 9,
};

// The closing orbit camera's state (camera mode 46).
struct ShootOrbitCamera {
    float height;
    float finalDistance;
    float distance;
    float distanceStep;
    VECTOR lookAt;
    int32_t yaw;
    int32_t turnRate;
    int32_t turned;
    uint8_t phase;
    uint8_t done;
    const TaskWork* target;
};

struct ShootStateRecord {
    // Rules and the path clock.
    const VECTOR* path;
    int32_t pathLength;
    int32_t pathFrame;
    int32_t mode;
    int32_t modelSet; // 0 act 1, 1 act 2, 2 act 2 after the transfer scene
    int32_t skyVariant;
    float hitPoints;
    int32_t score;
    int32_t chain;
    int32_t chainTimer;
    float destroyed;
    float destroyTotal;
    int32_t fortressPhase;
    const ShootWaveEntry* waveTable;
    ShootWaveSlot waveSlots[kShootMaxWaves + 1];
    Task* lockTargets[kShootLockSlots];
    int32_t bossTime;
    // The plane and its cameras.
    VECTOR planeOffset;
    VECTOR prevPathPoint;
    float planeSpeed;
    float flashAlpha;
    ANGLE3 bank;
    float limitX, limitY;
    float steerRate;
    float planeFrame;
    int32_t cameraRoll;
    int32_t lookBack, lookAhead;
    ShootOrbitCamera orbit;
    int32_t crashFrame; // the path frame the crash camera keeps its eye at
    // Aiming and shots.
    Task* candidates[kShootLockSlots];
    Task* cursorTarget;
    float cursorSpeed;
    int32_t burstLeft;
    int32_t firePhase;
    int32_t holdFrames;
    int32_t gunSide;
    // The display.
    uint8_t gaugeMax;
    uint8_t gaugeHp;
    float gaugeTarget;
    float gaugeFill;
    float gaugeFrameLength;
    // The fortress battle.
    int32_t cannonReady;
    float weakPointHits;
};
extern ShootStateRecord ShootState;

inline constexpr float kShootFullHitPoints = 5.0f;
inline constexpr float kShootHitLoss = 0.5f;
inline constexpr int32_t kShootScoreCap = 99999;
inline constexpr int32_t kShootChainMax = 10;
inline constexpr int32_t kShootChainFrames = 60;
inline constexpr float kShootTwoPi = 6.283184f; // the game's 2 pi throughout the shooting game

// 1 while the master is in mode 4, 5 or 6 (results or an ending scene): enemies, the fortress's
// children, the cursor and the lock markers return at once from their exec then.
int32_t IsShootGameClosing();

// A kill worth `points`: when the victim's last hit came from a shot (the attacker's exec is the shot
// exec) the score gains points x chain and the chain grows (at most 10, renewed for 60 frames); in every
// case the score is capped at 99999 and copied to the stage score the result screen shows.
void ShootAddKillScore(int32_t points, const Task* victim);
// One more target destroyed.
void ShootCountDestroyed();
// The fortress time bonus by battle frames: +2000 below 1800, +1000 below 3600, +500 below 5400; the sum
// goes to the stage score (not capped).
void ShootAddTimeBonus(int32_t frames);
// The rules' start values (the display task calls it once when it starts) and the hit-point gauge.
void ShootHudInit();
// 1 when the task is one of the game's shots (a kill by it scores).
int32_t IsShootShotTask(const Task* task);

// The frame trace's field of the shooting levels: "shoot=MODE,PATHFRAME,SCORE,HITPOINTS,DESTROYED,CHAIN".
std::string FormatShootTraceField();

// Clears the whole record (an act starts; tests).
void ResetShootState();
