// The OKKAVAN battle (level 22): the serpent machine over two floor strips hanging above a void. This
// module holds the battle's shared block and the record every battle task carries, the level master
// (opening event 36 once, then the boss, the music), the background task (view and clip), the sixteen
// floor tiles (moving land that breaks into four falling pieces), the battle manager (the fall-out death,
// the hit-recovery timer, the tail's pulse, the dying explosions, the scrolling energy rings) and the
// short player-control lock.
//
// Randomness comes from the game generator; nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"
#include "task.h"

struct SpriteRecord;

inline constexpr int32_t kOkkavanLevel = 22;
inline constexpr int32_t kOkkavanTiles = 16;
inline constexpr int32_t kOkkavanStripTiles = 8;
inline constexpr int32_t kOkkavanTailSegments = 13;
inline constexpr int32_t kOkkavanDiscs = 2;
inline constexpr int32_t kOkkavanBossNodes = 51;
inline constexpr int32_t kOkkavanTileNodes = 5;
inline constexpr int32_t kOkkavanRingUvWords = 12;
inline constexpr float kOkkavanGravity = 0.10888889f;
inline constexpr float kOkkavanFallY = -200.0f;
inline constexpr float kOkkavanNoFloor = 1000000.0f;
inline constexpr int32_t kOkkavanOpeningEvent = 36;

// The record in every battle task's fourth work slot (game heap, freed with the task).
struct OkkavanExtraWork {
    TaskWork4 head; // first, so the record is the task's fourth work record
    float size;     // or lifetime
    float lengthFactor;
    VECTOR velocity;
    VECTOR second; // the moving end of a laser
    VECTOR goal;   // also an offset
    int32_t targetAngle;
    int32_t targetAngle2;
    int32_t phase;
    int32_t spinStep;
    int32_t rollStep;
    int32_t side; // or corner index
    float t;      // path parameter or growth
    int32_t programPhase;
    int32_t programPosition;
    uint32_t flags;
    MOTION* motion;
    MOTION* shapeMotion;
    const SpriteRecord* sprite;
    float frame;
    float speed;
};

// The battle's shared block, cleared at every stage start (OkkavanResetGlobals).
struct OkkavanGlobals {
    Task* boss;
    Task* discs[kOkkavanDiscs];
    Task* tail[kOkkavanTailSegments]; // 0 nearest the boss
    const VECTOR* tailPositions[kOkkavanTailSegments];
    const ANGLE3* tailAngles[kOkkavanTailSegments];
    uint8_t tilePresent[kOkkavanTiles]; // left strip 0-7, right 8-15
    Task* tiles[kOkkavanTiles];
    int32_t lastStrip, lastIndex;
    int32_t recoveryTimer;
    int32_t bossVisible;
    int32_t burstRequest;
    int32_t hitPoints;
    int16_t scroll[4];
    uint32_t ringUv[kOkkavanRingUvWords];
    int32_t dyingCounter;
    int32_t pulse, pulseStep;
    MATRIX debris[kOkkavanTileNodes];
    MATRIX bossNodes[kOkkavanBossNodes];
    // Boss bookkeeping.
    int32_t startHeading;
    int32_t backExposure;
    int32_t phaseAdvance;
    int32_t cameraAdvance, cameraArrived;
    uint32_t voicesPlayed;
    int32_t voiceHold;
    int32_t rearBeamCount;
    // Weapons and lights.
    uint8_t beamActive;
    int32_t lightSlot;
    // Cutscene machine.
    VECTOR eventStart;
    int32_t eventMode;
    Task* eventCockpit;
    uint32_t signals;
};
extern OkkavanGlobals Okkavan;

// Clears the block (pulse 255 stepping -16); the level master's first frame calls it.
void OkkavanResetGlobals();

// The extra record of a task, or null.
OkkavanExtraWork* OkkavanExtra(const Task* task);
// Gives the task a cleared extra record; null (the task then deleted) when the heap is out.
OkkavanExtraWork* OkkavanAttachExtra(Task* task);

// The level master's modes (its work's mode byte): the floor, the opening scene unless seen, then the
// boss and the music; the release mode stops the music.
enum : uint8_t {
    kOkkavanMasterStart = 0,
    kOkkavanMasterFloor = 1,
    kOkkavanMasterEvent = 2,
    kOkkavanMasterEventWait = 4,
    kOkkavanMasterPause = 5,
    kOkkavanMasterBoss = 6,
    kOkkavanMasterMusic = 7,
    kOkkavanMasterIdle = 8,
    kOkkavanMasterRelease = 9,
};

// The modes (the work's mode byte) of the background, a floor tile, a tile's debris and the battle
// manager (which sees player 1's fall once).
enum : uint8_t { kOkkavanBackgroundStart = 0, kOkkavanBackgroundShown = 1, kOkkavanBackgroundReset = 2 };
enum : uint8_t {
    kOkkavanTileStart = 0,
    kOkkavanTileStanding = 1,
    kOkkavanTileBreak = 3,
    kOkkavanTileGone = 4
};
enum : uint8_t { kOkkavanDebrisStart = 0, kOkkavanDebrisFly = 1 };
enum : uint8_t { kOkkavanManagerStart = 0, kOkkavanManagerWatch = 1, kOkkavanManagerFallen = 2 };

// Level tasks (MasterTasks[22], BackgroundTasks[22]).
void OkkavanLevelMaster(Task* task);
void OkkavanBackground(Task* task);

// The floor.
void OkkavanCreateFloorTiles();
void OkkavanCreateBossTasks();
// The two discs and the thirteen tail segments (the battle and the cutscene machine).
void OkkavanCreateDiscsAndTail();
// The present flag of the tile under (x, z), remembering its strip and index; 0 off the strips.
int32_t OkkavanFloorTileAt(float x, float z);
// Breaks the tile at (x, z): strip x 8 + index when one was there, else 0.
int32_t OkkavanBreakFloorTile(float x, float z);
// The middle of the remaining tiles of the strip at x, or kOkkavanNoFloor when none is left.
float OkkavanFindFloorMiddle(float x);
void OkkavanFloorTile(Task* task);
void OkkavanTileDebris(Task* task);

void OkkavanBattleManager(Task* task);
// A level-1 task that keeps player control off for n frames.
Task* OkkavanControlLock(int32_t n);
