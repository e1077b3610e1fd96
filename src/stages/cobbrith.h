// Level 12, the water tanks and cargo holds of the flying ship, as a whole: the level master task (the
// per-act set-up of music, switches and the act's controllers; character 7's scripted start of act 0,
// whose progress survives restarts), the background task (view angle and the draw rows per act and
// detail level), the level's globals (CobbrithState) with the hook the stage loader calls, act 0's drain
// controller and act 2's cargo-start controller. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kCobbrithLevel = 12;
inline constexpr int32_t kCobbrithActs = 4;
inline constexpr int32_t kCobbrithMusicTank = 79, kCobbrithMusicHold = 80;
inline constexpr int32_t kCobbrithBoxSlots = 8;

// The master's modes (its TaskWork mode byte).
enum : uint8_t {
    kCobbrithMasterSetup = 0,
    kCobbrithMasterRunning = 1,    // the act-change test every frame
    kCobbrithMasterWaitSwitch = 2, // act 0, character 7: waiting for switch 20 (or the remembered progress)
    kCobbrithMasterEvent = 3,      // the act-0 event plays
    kCobbrithMasterTrack = 4,      // character 7's act-0 progress is remembered
};

// The drain controller's modes.
enum : uint8_t { kTankDrainWaiting = 0, kTankDrainRunning = 1, kTankDrainDone = 2 };
// The water states of act 0.
enum : int32_t {
    CobbrithWaterIdle = 0,
    CobbrithWaterLowering = 1, // switch 0 is on: the lower pool drains into the tank
    CobbrithWaterLowerFull = 2,
    CobbrithWaterDrained = 4
};
inline constexpr uint32_t kCobbrithDrainPulled = 0x1;
inline constexpr float kCobbrithUpperPoolFull = 155.0f, kCobbrithUpperPoolEmpty = 82.5f;
inline constexpr float kCobbrithWaterStart = -80.0f;

// The cargo-start controller's modes, its point and radii, and the hold's far end for player 0.
enum : uint8_t { kCargoStartArming = 0, kCargoStartArmed = 1, kCargoStartRumble = 2, kCargoStartRide = 3 };
inline constexpr VECTOR kCargoHoldPoint{0.0f, 10000.0f, 1720.0f};
inline constexpr float kCargoArmRadius = 3000.0f, kCargoDisarmRadius = 2500.0f;
inline constexpr float kCargoHoldEnd = 3440.0f;
inline constexpr int32_t kCargoLiftSwitch = 16;
inline constexpr VECTOR kCargoRideEnd{-850.0f, 3030.0f, -3183.0f};

// A rotary key's turn record (one per key id 0..7): the current quadrant 1..4 (0 none yet), the last four
// quadrants entered round-robin (0 a break), the next ring slot, and the completed turns each way.
inline constexpr int32_t kCobbrithKeys = 8;
struct KeyTurnRecord {
    int32_t quadrant;
    int32_t ring[4];
    int32_t ringIndex;
    int32_t rightTurns;
    int32_t leftTurns;
};

// The level's globals: static; the two remembered words are cleared only by CobbrithLoadHook, the rest
// by the act set-ups as each field says.
struct CobbrithStateBlock {
    uint8_t currentAct, previousAct;
    int32_t rememberedSwitch0; // 1 once switch 0 was on in act 0 while character 7 played
    int32_t rememberedDrain;   // 1 once the drain flags were not 0 then
    float upperPoolLevel;
    uint32_t drainFlags; // kCobbrithDrainPulled
    int32_t waterState;
    float waterLevel;
    int32_t boxSlots[kCobbrithBoxSlots];
    int32_t cargoActive;      // 1 while the cargo-start controller is armed
    int32_t cargoLiftStarted; // 1 once switch 16 was pressed in act 2
    Task* q411Task;
    Task* screenTask;
    uint32_t lowerFlowFlags;
    float lowerPoolLevel;
    float cargoLineSpeed; // the z step of the cargo line this frame
    int32_t liveMissiles;
    KeyTurnRecord keyTurns[kCobbrithKeys]; // owned by the rotary keys
};
extern CobbrithStateBlock CobbrithState;

// The level table's master and background execs.
void CobbrithLevelTask(Task* task);
void CobbrithBgTask(Task* task);

// Called by the stage loader each time it loads level 12: clears the two remembered words and forgets
// which act's view rows were copied (a later act entered first then takes act 1's).
void CobbrithLoadHook();

// The first-run set-up of the master (the act's set-up; master mode 1) and the per-act set-ups.
void CobbrithInitAct(Task* master);
void CobbrithSetupAct0();
void CobbrithSetupAct1();
void CobbrithSetupAct2();
void CobbrithSetupAct3();

// Copies the current act's rows at the current clip level into the fog and view records (acts 0-2).
void CobbrithLoadDrawSettings();
// View angle 70 degrees, black background.
void CobbrithSetView();

// Act 0: water level -80, water state 0, then the act's tank tasks (level 3).
void CobbrithTankSetup();

// The drain controller: init (children, upper pool 155) and exec.
void TankDrainInit(Task* task);
void TankDrainExec(Task* task);

// Act 2: clears cargo active and cargo lift started, sets switch 16 off and creates the controller.
void CargoStartSetup();
void CargoStartInit(Task* task);
// The controller's exec, and its destructor as well.
void CargoStartExec(Task* task);

// The box slots of act 1: all cleared, and slot n (colour 0..7; others read 0).
void ClearBoxSlots();
int32_t IsBoxSlotFilled(int32_t n);

// The level/act key of the moment: level x 256 + act, as 16 bits.
int16_t CobbrithLevelActKey();

// A moving-ground record of the node's model and flags at the task's position plus the node's offset,
// turned by the angles at scale 1, entered for the task with the attribute bits and kept in the work's
// user0. Null (nothing entered) for a null node or an empty pool.
OBJECT* CobbrithEnterLand(Task* task, const OBJECT* node, uint32_t attr, ANGLE3 ang);
