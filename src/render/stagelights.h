// Stage lights: the light records of each level, act and slot (four light slots), the light sets of each
// level, act and kind (a whole directional light with diffuse, ambient and specular parts), and the set-up
// that hands either to the renderer before lit draws (SetupLighting). Hub-field acts follow the time of
// day. The tables are game data, installed at start-up; each has room for 255 records and an end marker.
// Game thread only; nothing here reads the clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Modes of a light override task (applied, held while the act lasts, ended) and of the stage light task.
enum LightOverrideMode : uint8_t { kLightOverrideApply = 0, kLightOverrideHeld = 1, kLightOverrideEnd = 2 };
enum StageLightMode : uint8_t { kStageLightSetUp = 0, kStageLightIdle = 1, kStageLightEnd = 2 };

inline constexpr int32_t kLightTableRecords = 256; // 255 records and the end marker
inline constexpr uint8_t kLightTableEnd = 255;

// A record of the stage-light table and of the four light slots.
struct StageLight {
    uint8_t level, act, slot, flags; // flags bit 0: on
    VECTOR direction;
    float specularLevel;
    float intensity; // scales the colour
    float colour[3];
    float ambient[3];
};

// A record of the light-set table: kind 0 normal, 6 and 8 variants; flags bit 0 enabled, bit 1 own
// direction, bit 2 negate the direction, bit 3 back light. groups[0] holds the diffuse level and the
// ambient colour, groups[2] the specular colour.
struct LightSetGroup {
    float level, red, green, blue;
};
struct LightSet {
    uint8_t level, act;
    int8_t kind;
    uint8_t flags;
    VECTOR direction;
    LightSetGroup groups[5];
};

// A light override a stage object applies to slot 3: flags, specular level, intensity, ambient grey, one
// word, colour, the offset from its parent, and the direction (applied with flags bit 1 or 3).
struct LightOverride {
    uint32_t flags;
    float specularLevel, intensity, ambientGrey;
    uint32_t word;
    float colour[3];
    VECTOR offset;
    VECTOR direction;
};

// Installs the two tables (kLightTableRecords records each, writable: PrepareLightTable marks them).
void InstallLightTables(StageLight* lights, LightSet* sets);

// The hub fields' place query (2: the place where act 4 of level 26 lights as act 0); the field code
// installs it, and without it no place matches.
void SetLightPlaceQuery(int32_t (*query)());

// Lighting for the following lit draws, modes 0-6: 0 the four slots, 2/4/6 the light set of kind 0/6/8,
// 1/3/5 nothing beyond the common part (ramp mode / 2, the slots refilled).
void SetupLighting(int32_t mode);

// Light slot 0 from a direction, a colour (0..255 each) and three intensities: the colour's, the specular
// level and the ambient grey (the movie player's white light).
void SetStageLight(const VECTOR* direction, int32_t red, int32_t green, int32_t blue, float intensity1,
                   float intensity2, float intensity3);

// The stage light task (level 0 task, created at stage start): prepares the table and sets the stage's
// lights once, then idles.
void CreateLightTask();

// The stage lights of the current level and act, and of a given pair (remapped first), with the light
// block's angles cleared (SetStageLightsCleared) or kept (SetStageLightsFor).
void SetStageLights();
void SetStageLightsFor(int32_t level, int32_t act);
void SetStageLightsCleared(int32_t level, int32_t act);

// Game re-initialisation: level 0 act 1, the table prepared, the lights of level 0 act 0.
void ResetStageLights();
// The default light becomes the table's first record when it is for level 0; the end marker is written.
void PrepareLightTable();

// The current level and act as the lights see them, and the remapping of a pair (levels 26, 29 and 33).
void GetLightLevelAct(int32_t* level, int32_t* act);
void RemapLightLevelAct(int32_t* level, int32_t* act);

// The slots of a pair from the table (act records over act 0 records), the light set of a triple
// (falling back to act 0, then level 0 act 0; a negative kind accepts kind 0), and the sets of a stage.
void FillLightSlots(int32_t level, int32_t act);
void SelectLightSet(int32_t level, int32_t act, int32_t kind);
const LightSet* FindLightSetEntry(int32_t level, int32_t act, int32_t kind);
void SelectStageLightSets(int32_t level, int32_t act);
// Sends the current light set as renderer light 0 (and light 3 as its back light where it has one).
void ApplyLightSet();
// The first table record with those three bytes, or null.
const StageLight* FindLightRecord(int32_t level, int32_t act, int32_t slot);

// Slot overrides of slots 1-3 (slot 0 changes nothing): the override flags byte (bit 1 also switches the
// slot on), cleared (the slot off), the intensity (the specular level with bit 4, the ambient grey with
// bit 0), the colour and the direction.
void SetLightFlags(int32_t n, uint32_t flags);
void ClearLightFlags(int32_t n);
void SetLightIntensity(int32_t n, float specularLevel, float intensity, float ambientGrey);
void SetLightColor(int32_t n, float red, float green, float blue);
void SetLightDirection(int32_t n, float x, float y, float z);
// The override flags byte of slot n (0 when none is set or n is out of range; for checks).
uint32_t GetLightFlags(int32_t n);

// The light block's two angles (about Y, then Z) that level code turns the level-9 light by.
void SetLightBlockAngles(int32_t y, int32_t z);
// Its Y angle alone (LightTurnY): the turn a level-9 object gives the light; the light set-up clears it.
int32_t GetLightTurnY();
void SetLightTurnY(int32_t y);

// A slot (0-3) as it stands, the current light set; for the drawing code and its checks.
const StageLight& GetLightSlot(int32_t n);
const LightSet& GetCurrentLightSet();

// A child task of `parent` placed at the parent's position plus the record's offset turned by the
// parent's angles; it applies the record to slot 3 once and ends when the level or act changes.
Task* CreateLightOverrideTask(Task* parent, int32_t value, const LightOverride* record);
