// Scenery objects: the set objects that stand as decoration, a model tree at the placement's position and
// angles, some scaled, some with a collision record, some entered as dynamic land that characters walk on.
// A stage's loader stores the tree (land scenery: the template tree) in the work and calls one of the inits
// below; they install the exec, display and destructor. Game thread only; no random draws, no clock.
//
// TaskWork use: flags 0x2000 polygon-sorted draw, 0x8000 and 0x4000 material-sorted draws, 0x100 land
// active; user0.p the OBJECT* drawn (land scenery: its dynamic land node); user1.p the plain members' own
// TEXLIST* or null (land scenery: the template OBJECT*, the land-scenery chain's copy once one is made);
// angles, position; scale (the scaled members draw at 1 + value per axis); collision.
//
// The objects draw under the level's object texture list. A plain member whose loader gave a list of its
// own uses it only while the level's list is not loaded: the init loads it once and the destructor
// releases it (the init forgets it when the level's list is loaded). Without either list the object draws
// under the current one. The routines are installed either way, so nothing is loaded anew each frame.
// Land scenery has no word for a list of its own and draws under the level's list or the current one.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// The draw bits of the work's flags.
inline constexpr uint16_t kSceneryPolySorted = 0x2000;
inline constexpr uint16_t kScenerySortedOpaque = 0x8000;
inline constexpr uint16_t kScenerySorted = 0x4000;

// The inits, each run as the object's first exec: 1 when the range-out test deleted the object, else 0.
// InitSceneryObject: exec and display DrawSceneryObject; draws once.
int32_t InitSceneryObject(Task* task);
// InitSceneryObjectB: the same drawn with depth compare less-or-equal, white constant colour and draw
// control flag 16.
int32_t InitSceneryObjectB(Task* task);
// InitSceneryObjectLE: exec and display DrawSceneryObjectLE (the tree drawn with the less-or-equal depth
// compare); draws once.
int32_t InitSceneryObjectLE(Task* task);
// InitScaledSceneryObject: exec and display DrawScaledSceneryObject; draws once.
int32_t InitScaledSceneryObject(Task* task);
// InitScaledSceneryObjectHit: exec ScaledSceneryHitExec (the collision record registered each frame),
// display DrawScaledSceneryObject; draws once. The loader makes the collision record (ScaleCollisionShapes
// sizes it by the placement's scale).
int32_t InitScaledSceneryObjectHit(Task* task);
// InitSceneryObjectHit / InitSceneryObjectHitMin: exec SceneryHitExec / SceneryHitMinExec (the work's
// collision record registered each frame; the Min twin with the smaller range), display DrawSceneryObject;
// draws once. The loader makes the collision record.
int32_t InitSceneryObjectHit(Task* task);
int32_t InitSceneryObjectHitMin(Task* task);
// InitLandSceneryObject: a dynamic land node copying the template (user1.p) at the work's place, sized
// by the template model's radius, kept in user0.p; the land-scenery chain draws a copy of it where it can
// take one, else the object draws itself. Without a pool node the object stays, unseen and not solid.
int32_t InitLandSceneryObject(Task* task);

// The installed routines. The plain members' destructor is ReleaseSceneryTexList.
void DrawSceneryObject(Task* task);
void DrawSceneryObjectLE(Task* task);
void DrawScaledSceneryObject(Task* task);
void SceneryHitExec(Task* task);
void SceneryHitMinExec(Task* task);
void ScaledSceneryHitExec(Task* task);
void ReleaseSceneryTexList(Task* task);
void LandSceneryExec(Task* task);
void LandSceneryExecSorted(Task* task);
void DrawLandScenery(Task* task);
void DrawLandScenerySorted(Task* task);
void LandSceneryDestroy(Task* task);
void LandSceneryCopyDestroy(Task* task);

// Draws a tree by the work's draw bits (polygon-sorted, material-sorted or plain; plain without a work) at
// clip scale `s`.
void DrawSceneryObjectTree(const TaskWork* work, const OBJECT* tree, float s);
// Clamps each of the work's scale values to at least -1, then multiplies every shape's three sizes and centre
// offset of the work's collision record per axis by 1 + scale; returns the shape count (0 without a record).
int32_t ScaleCollisionShapes(TaskWork* work);
// The largest of |a|, |b|, |c|.
float GetMaxAbs(float a, float b, float c);
// The dynamic land size class of a template model's radius: above 20 0x1, above 10 0x20000001, above 3
// 0x40000001, else 0x60000001.
uint32_t LandScenerySizeClass(float radius);
