// Item boxes and items: the nine items (0 speed-up, 1 invincibility, 2 five rings, 3 ten rings, 4 random
// rings, 5 barrier, 6 extra life, 7 explosion, 8 thunder barrier) with their grant functions and the
// rule of who may take them, the standing item box ("O ITEMBOX") that breaks when a player lands on its
// top or hits it with damage and stays as its base, the row of item icons at the bottom of the screen,
// and the item explosion that item 7 sets off. Random amounts use the game generator, never the clock.
// Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct CollisionInfo;

inline constexpr int32_t ItemCount = 9;
inline constexpr int32_t kItemRandomRings = 4;
inline constexpr int32_t kItemExtraLife = 6;
inline constexpr int32_t kItemIconRowCapacity = 20;

// Loaders and execs of "O ITEMBOX": the plain row and the late-drawn one (its parts sorted with the bias
// -17952). Mode 0 set-up, 1 growing in, 2 waiting, 3 breaking, 4 broken, 6 reset.
void ItemBoxExec(Task* task);
void ItemBoxLateExec(Task* task);
// Destructor: a tracked box (status id 1..7) that was broken stores 4 in the current character's
// item-box memory slot, so the status table rebuilds it broken; frees its EnemyWork.
void ItemBoxDestruct(Task* task);
// A ready box outside the object list at the position, growing in from 0; item clamped as placed items
// are. Null when no task can be made. The game core calls it for the drops of type 4 and 6.
Task* SpawnItemBox(const VECTOR* position, int32_t item);

// The whole part of a placed item number: below 0 becomes 8, above 8 becomes 0.
int32_t ClampItemNumber(float value);
// 1 when a partner record of kind 0 or 1 owned by `breaker` may take a box's item: the breaker is player
// 0, the current character is 0, 6 or 7, player 1 is character 2 with player 0 character 0, or player 0
// is character 2 and player 1's character (the current one without a player 1) is not 0.
int32_t ItemGrantAllowed(const Task* breaker);
// Grants the item (0..8) for the box, whose collision's last partner names the breaker: the item's
// effect, then voice 1307 (item 0) or 1306 for character 6, then sound 11. Nothing for other numbers.
void GrantItem(TaskWork* box, int32_t item);
// The icon texture of the item (item 6 follows the current character); -1 for other numbers.
int32_t GetItemIcon(int32_t item);

// The icon row: appends an icon (ignored once 20 are showing) that slides in from the left; the row
// holds two seconds and shrinks away. The boxes and the fishing game call it.
void AddItemIcon(int32_t item);
// Creates the row task (level 3; exec ItemBoxIconRowExec, display DrawItemIcons) and empties the row
// and the explosion. Called by the stage start's dynamic-land set-up.
void CreateItemIconRow();
void ItemBoxIconRowExec(Task* task);
void DrawItemIcons(Task* task);
// The icons showing and the row's state (0 idle, 1 sliding in, 2 holding, 3 shrinking); icon i's x
// (virtual-screen) and scale, 0 past the count. For the display checks.
int32_t GetItemIconCount();
int32_t GetItemIconRowState();
float GetItemIconX(int32_t i);
float GetItemIconScale(int32_t i);
// The overlay frame (0..3) of a random-ring icon showing the amount: 15, 20, 40, any other.
int32_t ItemIconOverlayQuarter(int32_t amount);
// The item explosion: centre := point, radius 10; it grows by 10 a frame and ends above 500.
void StartItemExplosion(const VECTOR* point);
// 1 while the explosion is active and the point lies closer to its centre than its radius.
int32_t IsInItemExplosion(const VECTOR* point);
// The radius, -1 while inactive.
float GetItemExplosionRadius();
