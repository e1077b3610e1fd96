// The city field's per-area scenery: the time-of-day textures and the night glow of area 3's windows,
// the texture-hold tasks of areas 2 to 4 and the sea-surface strips of areas 3 and 4 (drawn late by
// the backdrop draw). Each task keeps the level and area it was made for and ends itself on the first
// frame they differ.
//
// Determinism: game thread only; the sea's sway follows the global frame counter.
#pragma once
#include <cstdint>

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
