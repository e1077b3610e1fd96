// The city field's per-area scenery: the time-of-day textures and the night glow of area 3's windows,
// the texture-hold tasks of areas 2 to 4, the sea-surface strips of areas 3 and 4 (drawn late by the
// backdrop draw), area 1's signs and lamp chase and area 5's light panels. Each task keeps the level and
// area it was made for and ends itself on the first frame they differ.
//
// Determinism: game thread only; the sea's sway follows the global frame counter.
#pragma once
#include <cstdint>

struct MESHSET_UV;
struct OBJECT;
struct Task;

// The unlit bit of a material's attribute flags: drawn without the lighting term.
inline constexpr uint32_t kMaterialUnlit = 0x02000000u;

// OR bits into / AND a mask into the attribute flags of every material of every model of a tree
// (children and siblings, recursively); a null tree does nothing.
void OrObjectTreeMaterialFlags(OBJECT* object, uint32_t bits);
void AndObjectTreeMaterialFlags(OBJECT* object, uint32_t mask);
// The unlit bit set / cleared on every material of the tree whose texture number is `texture`.
void SetTreeTextureUnlit(OBJECT* object, uint32_t texture);
void ClearTreeTextureUnlit(OBJECT* object, uint32_t texture);

// The time-of-day textures of the current area (1, 3 and 4) for the time of day (0-2; any other
// value does nothing), and in area 3 the windows lit at night only.
void QMFieldApplyTimeOfDay();

// Creates the texture-hold task of record 0-6 (areas 2, 3 and 4); nothing for another index.
void QMTextureHoldStart(int32_t index);

// A UV scroll record: lists of polygon-corner UVs moved together. Every (interval + 1)th call moves them
// by `step` along U (flag 2) or V (flag 4), toward plus with flag 8, else toward minus; the accumulated
// offset wraps at 256, taking the wrap back out of that call's move.
inline constexpr uint16_t kUvScrollU = 0x2, kUvScrollV = 0x4, kUvScrollPlus = 0x8;
struct UvScrollList {
    MESHSET_UV* pairs;
    int16_t count;
};
struct UvScrollRecord {
    UvScrollList* lists;
    int16_t listCount;
    uint16_t flags;
    uint16_t step, interval;
    uint16_t counter, offset;
};
void ScrollMeshUV(UvScrollRecord* record);

// Area 1's signs and lamps (first exec QMArea1LightsInit, made by the area set-up). At night the
// blinking sign blinks for 360 frames, then two signs scroll for 360, in turn, while a third scrolls
// always, the neon fronts glow and a child task chases the ten lamps of the lamp frame; by day the signs
// stand unlit. The task ends on a change of level or area.
void QMArea1LightsStart();
void QMArea1LightsInit(Task* task);
void QMArea1NightExec(Task* task);
void QMArea1DayDraw(Task* task);
// 1 while the night sign's blink shows it dark (the unlit bit forced off), else 0.
int32_t QMArea1BlinkFlag(const Task* task);
// The lamp chase (child of the night task): every third lamp stepping along for 800 frames, then one
// sweep of lamps on and off up the chain and back, over again.
void QMLampChaseInit(Task* task);
void QMLampChaseExec(Task* task);
inline constexpr int32_t kQMLamps = 10;
// The chase's lamps (1 on), for its draw and the checks.
const uint8_t* QMLampStates();

// Creates area 5's light panels task (first exec QMArea5PanelsInit: it ends itself outside area 5): the
// two panel models take turns every 70 frames at 29 places along the floor.
void QMArea5PanelsStart();
void QMArea5PanelsInit(Task* task);
void QMArea5PanelsExec(Task* task);
// The panels' state (0 or 1) for the task's counter.
int32_t QMArea5PanelState(const Task* task);

// Writes area 3's or 4's sea-strip headers and lays the strips out (other areas: nothing).
void QMFieldSetupSea();
// Queues both strips as late draws (areas 3 and 4 of level 26 only); the draw itself.
void QMFieldQueueSeaStrips();
void QMSeaStripDraw(void* header);
// The past field's twin (level 34, areas 1 and 2, textures 70/71 and 85/86 of the area's list, the
// upper layer raised by 1), queued by the past field's backdrop draw with the same bias.
void PastSeaStripDraw(void* header);
