// The mission layout of an act: a placement file "SetMi<level><act><suffix>.bin" (s16 count, 30 unread
// bytes, 32-byte entries), a parallel file "PrmMi..." of 12-byte parameter entries after a 32-byte header,
// and a camera file "CamMi....". Its status table (512 entries) mirrors the game core's SET status, so a
// spawned object's task points at its entry and the core's range-out and delete calls work unchanged.
//
// Parameter bytes: 0 mission, 1 appear kind (bit 0: the running bit the object needs; 3 also needs the
// referenced entry spawnable and triggered, 5 also needs switch byte 10 + 32 on), 2 object list (0 the
// level's, 1 the mission list), 3 respawn delay, 4-7 the object's own, 8-9 the reference (high byte
// first; bit 15 this table, else the stage table; 0xFFFF none), 10 the switch.
//
// The files are outside input: the count is clamped to what both files hold and to 512, and entries
// whose object index or reference lies outside its table never spawn. Order is the file's; no clock.
#pragma once
#include <cstddef>
#include <cstdint>

struct Task;
struct SetStatus;
struct ObjectList;
struct VECTOR;

inline constexpr int32_t kMissionSetCapacity = 512;
inline constexpr int32_t kMissionParamSize = 12;
inline constexpr uint16_t kNoMissionReference = 0xFFFF;
// Status flag set by some objects for appear kind 3's reference test.
inline constexpr int16_t kMissionStatusTriggered = 0x20;

// Parameter byte indexes.
enum : int32_t {
    MissionParamMission = 0,
    MissionParamAppear = 1,
    MissionParamList = 2,
    MissionParamDelay = 3,
    MissionParamKind = 4,
    MissionParamCount = 5,
    MissionParamLast = 6,
    MissionParamByte7 = 7,
    MissionParamByte8 = 8,
    MissionParamRefLow = 9,
    MissionParamSwitch = 10,
};

// Loads the three files of the current level and act (the garden levels by the garden's place); a
// missing placement or parameter file gives an empty layout, a missing camera file no mission camera.
void LoadMissionFiles();
// The same from images in memory (copied; null for a missing file). Tests and the fuzz target use it.
void LoadMissionFileImages(const uint8_t* set, size_t setSize, const uint8_t* prm, size_t prmSize);
// Frees every live mission object at once and empties the table.
void FreeMissionObjects();
// FreeMissionObjects, then the file buffers and the camera file.
void ReleaseMissionLayout();
// One spawn pass (once per logic step).
void SpawnMissionObjects();
// The entries in use.
int32_t GetMissionSetCount();
// Entry i's status, or null past the count.
SetStatus* GetMissionSetStatus(int32_t i);

// For the objects: true for a task outside the layout, else when its mission's running bit equals its
// appear kind's bit 0.
bool IsMissionObjectActive(const Task* task);
// True when the object may appear now (switch, reference and respawn delay); true outside the layout.
bool MissionObjectCanAppear(Task* task);
// Every entry of the mission becomes spawnable again (done and triggered bits cleared); with deleteLive
// its live tasks free themselves on their next turn.
void ResetMissionSet(int32_t mission, bool deleteLive);
// The task of a reference (bit 15 this table, else the stage table); null for none or out of range.
Task* GetReferencedTask(uint16_t reference);
// A task's parameter bytes; null outside the layout.
const uint8_t* GetMissionParams(const Task* task);
// An entry's parameter bytes; null for a status outside the table.
const uint8_t* GetMissionEntryParams(const SetStatus* entry);
// (a - b) squared summed axis by axis, returning false as soon as the sum passes d.
bool IsWithinSquaredDistance(const VECTOR& a, const VECTOR& b, float d);

// The 13-entry mission object list and the "Mission" texture list its objects and the timer label draw
// with (null while not loaded).
struct TEXLIST;
const ObjectList* GetMissionObjectList();
TEXLIST* GetMissionObjectTexList();
