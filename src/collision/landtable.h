// Land tables: a level's static geometry as a list of model trees with bounding spheres, group masks and
// surface flags, plus animated entries, and the per-level/act table of them. The tables are linked content;
// the land code only changes a table's load count.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Table flags: how the table's textures are loaded (only the first set bit of 2, 8, 1 applies).
enum : int16_t {
    kLandLoadAnimatedLists = 0x1, // every animated entry's own list, uncounted
    kLandLoadTexList = 0x2,       // the list at texList, counted
    kLandLinked = 0x4,            // set in the linked tables, not tested
    kLandLoadArchive = 0x8,       // the archive named by archiveName into texList, counted
};

// Attribute flags of a land entry (carried into every land list entry and probe result).
enum : uint32_t {
    kLandSolid = 0x1,
    kLandWater = 0x2,
    kLandSecondClip = 0x20,
    kLandNoWaterBias = 0x400,
    kLandStrongBias = 0x40000,
    kLandWaterB = 0x400000,
    kLandDoubleSided = 0x800000, // read from the material's attribute flags by the land queries
    kLandLateFlag = 0x1000000,
    kLandSortNear = 0x2000000,
    kLandNoBuffers = 0x4000000,
    kLandRebuild = 0x8000000,
    kLandRotated = 0x10000000,
    kLandSizeClassMask = 0x60000000,
    kLandDrawn = 0x80000000,
    kLandCollidable = kLandSolid | kLandWater | kLandWaterB,
};

// One static land model.
struct LANDENTRY {
    VECTOR centre; // bounding sphere, world space
    float radius;
    uint32_t reserved0;
    uint32_t reserved1;
    OBJECT* object;     // placed by its own position, angles and scale
    uint32_t groupMask; // 0: always eligible for drawing
    uint32_t attributes;
};

// One animated land model.
struct LANDANIMENTRY {
    float frame;
    float frameStep;
    float frameCount;
    OBJECT* object;   // the tree whose buffers are prepared
    ACTION* action;   // tree and motion drawn
    TEXLIST* texList; // may be null
};

struct LANDTABLE {
    int16_t entryCount;
    int16_t animCount;
    int16_t flags;
    int16_t loadCount;  // bits 0-1 used
    float drawDistance; // as authored; not read by the land code
    LANDENTRY* entries;
    LANDANIMENTRY* animEntries;
    const char* archiveName; // or null
    TEXLIST* texList;
    uint32_t reserved0;
    uint32_t reserved1;
};

inline constexpr int kLandTableLevels = 43;
inline constexpr int kLandTableActs = 8;

// The land table of each level and act (null where the act has no geometry). Filled by the start-up
// tables before the main sequence; garden places install their own tables at run time instead.
extern LANDTABLE* LevelLandTables[kLandTableLevels * kLandTableActs];

struct Task;

// The land table of the current slot, or null (no table: only dynamic land is found).
LANDTABLE* GetCurrentLandTable();
// 1 while table entries take part in the land lists / while the table is drawn.
int32_t IsLandCollisionOn();
int32_t IsLandDrawOn();
// The land-table task, or null.
Task* GetLandTableTask();

// Group bits of the entries drawn (an entry with group mask 0 is always drawn). Stage code writes it.
extern uint32_t LandGroupMask;

// Prepares the drawn entries' model buffers (and, below detail 2, the animated entries') and loads the
// table's textures by its flags (2: its list, counted; 8: the named archive, counted; 1: every animated
// entry's list). Nothing for an empty slot.
void LoadLandTable(int32_t level, int32_t act);
// The mirror of LoadLandTable; always ends by blacking out the frame, also for an empty slot.
void ReleaseLandTable(int32_t level, int32_t act);
// Makes the slot of the game's level and act current and loads it (the task's first frame).
void SelectLandTable();
// Installs a table in the current slot; the task reselects next frame and no query sees the old
// table's entries meanwhile. The land-table task must exist.
void SetCurrentLandTable(LANDTABLE* table);
// While the stage mode allows act changes: releases the current slot and moves the land act by n.
void ChangeLandTableAct(int32_t n);
void ClearLandTableSlot(int32_t level, int32_t act);
void EnableLandDraw();
void DisableLandDraw();
void EnableLandCollision();
void DisableLandCollision();
// Every land list empty, no table, drawing and collision on.
void ResetLandState();
// Creates the land-table task (stage start).
void CreateLandTableTask();
