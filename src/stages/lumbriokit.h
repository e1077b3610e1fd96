// The gaming hall's object kit: the scenery families that its object-list rows reuse with their own
// models, shapes and animation tables (plain, light-switch, scaled, light fitting, land, spinning,
// touch-animated, scrolling, four flip-book variants and the texture-swap turntable), the texture
// animation tools over linked model data (flip-books share one shifted copy per table entry among all
// their users), the moving land a player can stand on with its rider carry, two knock-backs, smoke
// toward the camera, the height test and the sphere cull. Work layout of a kit object: mode = picture,
// subMode = pictures (or entries), userByte = entries per picture, userWord = counter or tick or land
// reach, user0 = land node (or the spin halves, or the motion frame), user1 = range or table, work4
// words 0-2 = model, table, action or sound. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct CollisionShape;
struct UvFrameEntry;
struct UvScrollEntry;
struct TexSwapEntry;

// The work records a kit object's list row creates.
inline constexpr uint16_t kLumbrioKitWork = 0x2 | 0x8; // TaskWork and the fourth work record

// The range every fixed-range family uses: 600 squared plus 10.
inline constexpr float kLumbrioKitRange = 360010.0f;

// The scroll draw's buffer: the entries of one object move at most this many texture points; entries
// past it are drawn with their own points.
inline constexpr int32_t kLumbrioScrollPoints = 200;
// The light-switch family saves the attribute words of at most this many materials; further materials
// keep theirs.
inline constexpr int32_t kLumbrioLightMaterials = 10;

// Family loaders. Each runs the range-out test first and returns at once when the object went; a
// collision record that cannot be made leaves the object without one.
void InitLumbrioScenery(Task* task, float range, OBJECT* model, const CollisionShape* shapes, int32_t count);
void InitLumbrioLightIgnore(Task* task, float range, OBJECT* model, const CollisionShape* shapes,
                            int32_t count);
void InitLumbrioScaledScenery(Task* task, float range, OBJECT* model, const CollisionShape* shapes,
                              int32_t count);
void InitLumbrioLight(Task* task, OBJECT* model);
void InitLumbrioLandScenery(Task* task, OBJECT* model);
void InitLumbrioSpin(Task* task, OBJECT* model, int32_t step);
void InitLumbrioTouchAnim(Task* task, OBJECT* model, const CollisionShape* shapes, ACTION* action);
void InitLumbrioScroll(Task* task, OBJECT* model, UvScrollEntry* entries, int32_t count, int32_t sound);
void InitLumbrioUvAnim(Task* task, OBJECT* model, UvFrameEntry* entries, int32_t perPicture,
                       int32_t pictures);
void InitLumbrioUvAnimHit(Task* task, OBJECT* model, const CollisionShape* shapes, int32_t count,
                          UvFrameEntry* entries, int32_t perPicture, int32_t pictures);
void InitLumbrioUvAnimLate(Task* task, OBJECT* model, UvFrameEntry* entries, int32_t perPicture,
                           int32_t pictures);
void InitLumbrioUvAnimLand(Task* task, OBJECT* model, UvFrameEntry* entries, int32_t perPicture,
                           int32_t pictures);
void InitLumbrioTexSpin(Task* task, OBJECT* model, TexSwapEntry* entries, int32_t pictures,
                        int32_t perPicture);

// Flip-book tools. CreateUvFrames adds a user to each entry; the first user builds the shifted copy
// (sized from the polygon set's own corner count) and returns false when the game heap refuses it, in
// which case no entry keeps a user and the object shows no flip-book. ReleaseUvFrames drops a user and
// frees the copy with the last one.
bool CreateUvFrames(UvFrameEntry* entries, int32_t count);
// Set in a work's flags when its flip-book's copies were refused: the object stays on the model's own
// texture points and has no users to release.
inline constexpr uint16_t kNoFlipBook = 0x8000;
// False once the heap refused an object's flip-book copies: it stays on picture 0 and releases nothing.
bool FlipBookLive(const TaskWork* w);
void ApplyUvFrame(UvFrameEntry* entries, int32_t count);
void RestoreUvFrame(UvFrameEntry* entries, int32_t count);
void ReleaseUvFrames(UvFrameEntry* entries, int32_t count);
// Scroll tools: the base points are taken (and put back), and the tick's points written into a buffer
// of `capacity` points (t = tick & 0x3ff; each point base + ((t x step) & 0xfff) in 16 bits).
void SaveScrollUvs(UvScrollEntry* entries, int32_t count);
void RestoreScrollUvs(UvScrollEntry* entries, int32_t count);
void ScrollUvs(UvScrollEntry* entries, int32_t count, MESHSET_UV* buffer, int32_t capacity, int32_t tick);
// Texture swaps.
void SaveSwapTextures(TexSwapEntry* entries, int32_t count);
void ApplySwapTextures(TexSwapEntry* entries, int32_t count);
void RestoreSwapTextures(TexSwapEntry* entries, int32_t count);

// The flip-book picture advance: the counter counts up; when it was above the pitch the picture moves
// on (back to 0 after `last`) and the counter restarts. Returns the new picture.
int32_t AdvanceUvPicture(int32_t picture, int16_t* counter, int32_t pitch, int32_t last);

// Moving land: the model entered from the dynamic land pool at the object (none when the pool is
// empty), placed each frame and switched on while a player is within reach + 16; the turn carries the
// rider.
void AddLumbrioDynamicLand(Task* task, OBJECT* model, int32_t reach, uint32_t attributes);
void UpdateLumbrioDynamicLand(Task* task, int32_t reach);
void SetLumbrioDynamicLand(Task* task, int32_t reach, OBJECT* model);
void TurnLumbrioDynamicLand(Task* task, const VECTOR* shift, int32_t newAngle);
// The land reach of a model: |centre| + radius + 20, truncated.
int32_t LumbrioLandReach(const OBJECT* model);
// The destructor of the land families: the land node leaves the land list.
void ReleaseLumbrioLand(Task* task);

// Small services.
void KnockPlayerAwayStrong(TaskWork* work);
void KnockPlayerAway(TaskWork* work);
void CreateSmokeTowardCamera(const VECTOR* point, const VECTOR* velocity, float size, float distance);
int32_t IsAnyoneAtOrAbove(float height);
bool IsSphereCulled(const VECTOR* position, float radius);
