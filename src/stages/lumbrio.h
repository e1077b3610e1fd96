// Level 9, the gaming hall, as a whole: the level's state block (the warp request, the entry point,
// the gold heap's count, the pinball table state and the ball history), the master task that sets up its
// four acts (the hall, the lower area and the two pinball tables), the warps between them, the balls of the
// tables with their head-up display, the first table's blinking lamps, the second table's gravity flip,
// and the fog and draw distances of each act. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kLumbrioLevel = 9;

// Master task modes (its TaskWork mode byte).
enum : uint8_t {
    kLumbrioStart = 0,
    kLumbrioSetup = 1,
    kLumbrioHall = 2,
    kLumbrioLower = 3,
    kLumbrioTable1 = 4,
    kLumbrioTable2 = 5,
};

// The warp requests a hall object writes: back to the hall from the lower area, to table 1, to table 2.
enum : int32_t {
    LumbrioWarpNone = 0,
    LumbrioWarpToHall = 1,
    LumbrioWarpToTable1 = 3,
    LumbrioWarpToTable2 = 4,
};

// LumbrioEntryPoint's level start (any value other than it and 0 is the return from a table).
inline constexpr uint8_t kLumbrioEntryStart = 255;
inline constexpr uint8_t kLumbrioEntryFromLower = 0;
inline constexpr uint8_t kLumbrioEntryFromTable = 1;

// The table state the level control and the table objects share; kept across act changes.
struct PinballStateRecord {
    uint32_t flags;
    uint8_t ballsLeft;
    uint8_t cameraPreset; // bits 0-6 preset index, bit 7 ease toward it
    uint8_t cards[5];
    uint8_t cardCount;
    uint8_t specialCards;
    uint8_t vessipCount;
    uint8_t targetBonus;
    uint8_t laneStep;
    uint8_t rightLaneCount;
    uint8_t pathBonus;
    uint8_t spare;
};

// PinballState flags: the level's texture lists that are loaded, the captured table piece, the target
// bank's completion.
enum : uint32_t {
    PinballCaptured = 0x2000,
    PinballTargetDone = 0x4000000,
    PinballListsTable2 = 0x20000000, // OBJ_LUMBRIO2
    PinballListsTableE = 0x10000000, // OBJ_LUMBRIO_E with the ball-count list
    PinballListsHall9 = 0x40000000,  // OBJ_LUMBRIO9
    PinballListsHall8 = 0x80000000,  // OBJ_LUMBRIO8
};

// One state of player 0 kept for a later restore: own-frame speed, position, angles and three motion
// words (the second of them the wanted heading).
struct LumbrioHistoryRecord {
    VECTOR speed;
    VECTOR position;
    ANGLE3 angle;
    int32_t motion[3];
};
inline constexpr int32_t kLumbrioHistoryLength = 30;
struct LumbrioHistoryRing {
    LumbrioHistoryRecord records[kLumbrioHistoryLength];
    uint8_t index;
};

extern int32_t LumbrioWarpRequest;
extern uint8_t LumbrioEntryPoint;
extern int32_t LumbrioGoldCount;
extern PinballStateRecord PinballState;
extern LumbrioHistoryRing LumbrioPlayerHistory;

// The level loader's hook: the state block to its load values (no warp, the level start, no gold, three
// balls, Vessip level 1, every other table word 0, an empty history).
void InitLumbrioLevelState();

// The level master (the level table's master for level 9), with its act set-up and per-frame checks.
void LumbrioLevelTask(Task* task);
void SetUpLumbrioAct(Task* task);
void CheckWarpToFirstTable(Task* task);
void CheckWarpToSecondTable(Task* task);
void CheckWarpBackToHall(Task* task);
void CheckFirstTableBallLost(Task* task);
void CheckSecondTableBallLost(Task* task);
void LumbrioLevelDisplay(Task* task);
void LumbrioLevelDestructor(Task* task);

// The act's fog, land and far-land clip and sky scale at the current detail level.
void SetLumbrioFogAndClip();

// Releases the hall's lists (which 0) or the tables' (any other value), each only while loaded.
void ReleaseLumbrioTexLists(int32_t which);

// The ball-count display's value for the balls left: balls - 1, at most 3 (0 for none).
int32_t LumbrioBallDisplayValue(int32_t ballsLeft);

// The texture number the first table's lamp group (0-5) shows at a display frame.
uint32_t LumbrioLampTexture(int32_t group, uint32_t displayFrame);
inline constexpr int32_t kLumbrioLampGroups = 6;

// The short tasks the set-up makes: the music starter (mode = track, userByte = countdown 10) and the
// ball-action starter (userByte = countdown 2).
void LumbrioMusicStarter(Task* task);
void LumbrioBallActionStarter(Task* task);
