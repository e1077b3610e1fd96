// Character 6's lock-on weapon: the weapon record its main task owns, the lock control (a sweep of the
// targeting laser that locks the best target in its cone every 8 frames, up to 32, for at most 180
// frames), the fire control (one homing shot per locked target, nearest first, one every 14 frames once
// the button is let go), the scanner and laser sight tasks, and the wire cubes the lock-on markers draw.
//
// The character's main task calls Q408LockOnControl and then Q408FireControl once per frame, after it
// published its weapon record with SetCurrentQ408Weapon; markers (level 5) and shots (level 6) run after
// it and append themselves to the record's lists, which the fire control empties at the end of its frame,
// so the controls always read the lists of the previous frame. Records come from the game heap and die
// with the stage. Random numbers come from the game generator; nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct PlayerWork;
struct ACTION;

// A wire model of index pairs over a template: the built arrays hold two vertices per pair.
struct LineModel {
    const VECTOR* sourcePoints = nullptr;
    const uint32_t* sourceColours = nullptr;
    const int16_t* pairs = nullptr;
    int16_t pairCount = 0;
    int16_t spare = 0;
    VECTOR* points = nullptr;    // built, game heap
    uint32_t* colours = nullptr; // built, game heap; the marker rewrites them before each draw
    int32_t word = 0;
    int32_t vertexCount = 0;
};

inline constexpr int32_t kQ408ListCapacity = 32;
inline constexpr int32_t kQ408StickHistory = 8;

// One stick sample: the player's camera-relative heading and strength.
struct StickSample {
    int32_t angle = 0;
    float magnitude = 0.0f;
};

// Lock control states.
enum : uint8_t {
    LockStart = 0,
    LockIdle = 1,
    LockOpen = 2,
    LockSweeping = 3,
    LockDrop = 4,
    LockClosed = 5,
    LockClosedDropped = 6,
};

// Fire control states.
enum : uint8_t {
    FireReset = 0,
    FireWait = 1,
    FireVolley = 2,
    FireNext = 3,
    FireAim = 4,
    FireRecover = 5,
};

// The weapon record, cleared at creation; its pointer is the first word of the player's charScratch.
struct Q408WeaponWork {
    uint8_t lockState = 0;
    uint8_t fireState = 0;
    uint8_t searchCount = 0; // markers that passed the latest nearest-target search
    uint8_t markerCount = 0; // entries of markerList this frame
    uint8_t shotCount = 0;   // entries of shotList this frame
    uint8_t aimClass = 0;    // 0..5, the aim direction of the nearest locked target
    int16_t lockNumber = 0;  // numbered locks of the sweep, at most 99
    int16_t lockSpare = 0;
    int16_t lockWindow = 0;   // frames left in the sweep
    int16_t lockInterval = 0; // frames until the next lock; the display counts it down
    float driveSine = 0.0f;
    int32_t driveAngle = 0;
    int32_t leanAngle = 0;
    Task* lastMarker = nullptr;
    VECTOR aimOrigin = {}; // written by the display every frame
    VECTOR aimDir = {};
    float sightRange = 0.0f;
    float sightRangeSq = 0.0f;
    VECTOR muzzlePos = {};
    VECTOR muzzleDir = {};
    Task* scanner = nullptr;
    float shotTimer = 0.0f;
    ACTION* aimAction = nullptr;
    float buttonRamp = 0.0f; // 0..19
    float recoil = 0.0f;     // 0..1
    VECTOR ventPos[2] = {};
    LineModel markerModels[2] = {};
    Task* markerList[kQ408ListCapacity] = {};
    Task* shotList[kQ408ListCapacity] = {};
    StickSample stickHistory[kQ408StickHistory] = {}; // oldest first
    float groundHeight = 0.0f;
    float heightAboveGround = 0.0f;
    uint32_t groundFlags = 0;
    uint32_t stageWord = 0;
};

// The record a lock makes, hung on the marker (its fourth work record's first word).
struct LockRecord {
    uint8_t fired = 0;
    uint8_t lockNumber = 0; // shown on the marker; 0 for a target that does not count
    uint8_t spare[2] = {};
    uint16_t upgrades = 0; // the shooter's upgrade bits
    uint8_t spare2[2] = {};
    Task* target = nullptr;
    TaskWork* shooter = nullptr;
    Q408WeaponWork* weapon = nullptr;
    Task* shot = nullptr; // the homing shot sent at this target
    int32_t word = 0;
    float size = 0.0f;
    int32_t word2 = 0;
    int32_t spin[2] = {};
    Task* combo = nullptr;               // the volley's combo task
    void (*targetExec)(Task*) = nullptr; // the target's exec at lock time
};

// Upgrade bit of the stronger shots (look, sound, trail, explosion after a hit).
inline constexpr uint16_t kQ408UpgradeBeam = 0x0200;
// Marker and shot flag: the target was hit.
inline constexpr uint16_t kLockMarkedHit = 0x0100;

// The weapon record that player's charScratch names, or null (no player record, or none allocated).
Q408WeaponWork* GetQ408Weapon(const PlayerWork* player);
// Allocates a cleared record into the first word of charScratch; null when the heap is full.
Q408WeaponWork* AllocQ408Weapon(PlayerWork* player);

// The record markers and shots append to this frame; the character's main sets it every frame.
void SetCurrentQ408Weapon(Q408WeaponWork* weapon);
Q408WeaponWork* GetCurrentQ408Weapon();
// Markers and shots enter themselves; nothing beyond 32 entries or without a current record.
void AppendQ408Marker(Task* marker);
void AppendQ408Shot(Task* shot);

// The marker's record (its fourth work record's first word), or null.
LockRecord* GetLockRecord(const Task* marker);

// One frame of the lock control and of the fire control (the character's main, in this order).
void Q408LockOnControl(TaskWork* work, PlayerWork* player, Q408WeaponWork* weapon);
void Q408FireControl(Task* task, PlayerWork* player, Q408WeaponWork* weapon);

// 1 when the task has a TaskWork with collision and its first shape lacks flag 0x800000 (the lock counts).
int32_t IsLockTargetNumbered(const Task* task);

// The two wire cubes (red and yellow) built into the record, and freed again; the destructor frees them.
void BuildLockOnMarkerModels(LineModel* models);
void FreeLockOnMarkerModels(LineModel* models);
// Draws the built segments at the current matrix through the late-draw queue.
void DrawLineModel(const LineModel* model, int32_t lineFlags);

// The aim class 0..5 of a target around the character (4 in the character's modes 31 and 33).
int32_t GetQ408AimClass(const TaskWork* work, const TaskWork* target);

// Execs of the sweep's tasks, for the tests that walk the lists.
void Q408LockOnScannerExec(Task* task);
void Q408LaserSightExec(Task* task);
