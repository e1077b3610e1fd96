// The garden's stage words (which place runs, which came before, which is asked for), player 1's entry
// placement and freezing, the list of open window tasks, the garden slot tables through which creatures
// find objects, link, pair and signal, and the garden's common task.
//
// The stage words live in static storage and survive the level restart of a place change; the slot
// tables and the task pointers are reset with every place. Game thread only; no clock, no random draw.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// Garden stage numbers.
enum : int32_t {
    kGardenStageNone = -1,
    kGardenStageRace = 1,
    kGardenStageEntrance = 2,
    kGardenStageOdekake = 3,
    kGardenStageQM = 4,
    kGardenStageFK = 5,
    kGardenStageJD = 6,
    kGardenStageMarket = 7,
    kGardenStageLeave = 8,
};

// The stage words. al_setnextstage(stage) returns the current stage; when stage differs from it the
// previous stage becomes the current one and the next one stage. al_commitstage makes the next current.
int32_t al_setnextstage(int32_t stage);
void al_commitstage();
int32_t al_getstage();
int32_t al_getprevstage();
int32_t al_getnextstage();
int32_t al_isstagechanging();
// All three words -1 (the garden epilog, tests).
void al_resetstagewords();

// Player 1's entry point for the current stage and the one it came from.
struct GardenEntryPoint {
    VECTOR position;
    uint32_t heading;
};
GardenEntryPoint al_entrypoint(int32_t current, int32_t previous);
// Creates the entry-placement task once (it writes player 1's position and heading in its first three
// frames), else re-arms it.
void al_placeplayer();
// The carried stage egg of an action stage becomes a held garden egg (story flags 79-81).
void al_takestageegg();
// Freezes player 1 once per stage (0 when already frozen or when a change is pending); resume undoes it.
int32_t al_freezeplayer();
void al_resumeplayer();

// The open window tasks (at most 15; a 16th is refused and logged).
inline constexpr int32_t kOpenTaskMax = 15;
void al_addopentask(Task* task);
void al_removeopentask(Task* task);
void al_clearopentasks();
int32_t al_getopentaskcount();

// A garden slot: an entry of the per-kind tables (11 kinds x 64 entries).
struct GardenSlot {
    uint16_t kind;
    uint16_t index;
    uint16_t value;
    uint16_t busy; // bit 1: busy
    void* data;
    int16_t pairNumber; // -1 none
    VECTOR holdPosition;
    uint32_t holdHeading;
    float slotValueB; // hold distance
    float slotValueA; // hold drop
    float cameraDistance;
    uint16_t signal;
    int16_t mark;
    uint32_t extra;
    Task* task; // null: free
    GardenSlot* partner;
    GardenSlot* link;
};
inline constexpr int32_t kGardenSlotKinds = 11;
inline constexpr int32_t kGardenSlotEntries = 64;

// The entry of a task (kept in its third work record), or null.
GardenSlot* al_getslotentry(const Task* task);
void al_resetslots();
// Takes the first free entry of the kind below its capacity (32, 16, 10, 48, 10, 16, 32, 16, 16, 32, 0);
// 0 when full or when the task has no third work record.
int32_t al_enterslot(int32_t kind, Task* task, int32_t value, void* data);
int32_t al_enterslotplain(int32_t kind, Task* task, int32_t value);
int32_t al_leaveslot(Task* task);
Task* al_getslottask(int32_t kind, int32_t n);
Task* al_getobject(int32_t kind, int32_t n);
GardenSlot* al_getobjectentry(int32_t kind, int32_t n);
int32_t al_getobjectcount(int32_t kind);
int32_t al_getobjectkind(const Task* task);
void* al_getobjectdata(const Task* task);
int32_t al_setslotbusy(GardenSlot* entry);
int32_t al_clearslotbusy(GardenSlot* entry);
int32_t al_isslotbusy(const Task* task);
int32_t al_setslotvalueA(Task* task, float f);
int32_t al_setslotvalueB(Task* task, float f);
int32_t al_linkobject(Task* task, Task* other);
Task* al_getlinkedtask(const Task* task);
// The distance to the linked task (-1 without one) and a turn toward it (-1 without one).
float al_getlinkeddist(const Task* task);
int32_t al_turntolinked(Task* task, int32_t step);
int32_t al_linkwithnumber(Task* task, Task* other);
GardenSlot* al_getpartnerentry(const Task* task);
void al_pair(Task* task, Task* other);
int32_t al_unpair(Task* task);
void al_clearlink(Task* task);
Task* al_getpartner(const Task* task);
Task* al_getpartnerkind(const Task* task, int32_t kind);
int32_t al_islinkedelsewhere(const Task* task, const Task* other);
int32_t al_sendsignal(Task* task, uint16_t code);
uint16_t al_takesignal(Task* task);

// The common task of every garden place's prolog: frees the previous one, makes a new one, resets the
// slot tables, the debug pages and the life ticks, and lets the creatures' logic run. Returns 1.
int32_t al_initstagecommon();
